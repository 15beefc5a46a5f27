// SPDX-License-Identifier: GPL-3.0-or-later
// Where a window opens beside another so that both stay in sight.
#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

// Where the two windows go: the top-left corners of their frames.
struct TPlacement {
    QPoint Main;
    QPoint Beside;

    friend bool operator==(const TPlacement&, const TPlacement&) = default;
};

// Places a window of frame size beside the window whose frame is main, inside
// room (the screen's available area), gap pixels apart: on the right, on the
// left, below or above main, the first that covers nothing of it. When none
// has room but the screen has room for both, main moves as little as that
// needs; when the screen is too small for both, the window goes wherever
// covers the least of main, and main stays.
TPlacement PlaceBeside(const QRect& main, const QSize& size, const QRect& room, int gap);
