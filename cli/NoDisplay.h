// SPDX-License-Identifier: GPL-3.0-or-later
// What the program says, instead of Qt's abort, when it has no display to show its window on.
#pragma once

#include <QByteArray>
#include <QString>

// The exit status when no window can be shown.
inline constexpr int ExitNoDisplay = 1;

// The Spanish and English lines that tell no graphical display was found,
// naming the display the environment gave (if any), how to start the program,
// and what works without a display.
QString NoDisplayMessage(const QByteArray& x11Display, const QByteArray& waylandDisplay);

// Held while the application object is made. Should Qt find no platform to
// show windows on, the program prints NoDisplayMessage to stderr and ends at
// once with ExitNoDisplay: no abort, no core dump. Qt's other messages in the
// meantime are held back and passed on when the guard ends.
class TNoDisplayGuard {
public:
    TNoDisplayGuard();
    ~TNoDisplayGuard();
    TNoDisplayGuard(const TNoDisplayGuard&) = delete;
    TNoDisplayGuard& operator=(const TNoDisplayGuard&) = delete;
};
