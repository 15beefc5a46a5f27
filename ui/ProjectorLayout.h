// SPDX-License-Identifier: GPL-3.0-or-later
// How the projector view shares the screen between the enlarged board and the labelling table.
#pragma once

#include <QSize>

struct TProjectorLayout {
    // The board is shown BoardSize * Scale pixels square.
    int Scale = 1;
    // Beside the board on a screen wider than tall, else below it.
    bool TableBeside = true;

    friend bool operator==(const TProjectorLayout&, const TProjectorLayout&) = default;
};

// The largest whole scale at which the board, gap pixels and a table of at
// least tableMinimum fit in room, in one row or one column as TableBeside
// says; never below 1, where a room too small for even that cuts them off.
TProjectorLayout ProjectorLayout(QSize room, QSize tableMinimum, int gap);

// The projector's text height in pixels for a room: a share of the screen
// that reads from the back of a classroom, 30 pixels at 1920 × 1080.
int ProjectorTextPixels(QSize room);
