// SPDX-License-Identifier: GPL-3.0-or-later
// Where a window opens beside another so that both stay in sight.
#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

class QWidget;

// Where the two windows go: the top-left corners of their frames, and the
// size of the frame of the one placed beside.
struct TPlacement {
    QPoint Main;
    QPoint Beside;
    QSize Size;

    friend bool operator==(const TPlacement&, const TPlacement&) = default;
};

// Places a window beside the window whose frame is main, inside room (the
// screen's available area), gap pixels apart. wanted is the frame size that
// shows all it holds, least the smallest it may take (what it holds then
// scrolls). On the right, on the left, below or above main, the first where
// wanted covers nothing of main; when none has room but the screen has room
// for both, main moves as little as that needs. Else the window is made
// smaller, no smaller than least, on the side where it shows most without
// covering main, main moving to make that room. Only when not even least
// fits beside main does the window go where it covers the least of main, and
// main stays.
TPlacement PlaceBeside(const QRect& main, const QSize& wanted, const QSize& least, const QRect& room, int gap);

// Sizes window for its size hint, no smaller than its minimum size hint, and
// places it beside main on main's screen as PlaceBeside says, frames
// included. A frame not drawn yet is taken to be like main's, and the window
// placed again by its own frame once the window manager has drawn it.
void OpenBesideWindow(QWidget& main, QWidget& window);
