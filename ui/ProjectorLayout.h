// SPDX-License-Identifier: GPL-3.0-or-later
// How the projector view shares the screen between the enlarged board and the labelling table.
#pragma once

#include <QSize>

#include <functional>

struct TProjectorLayout {
    // The board is shown BoardSize * Scale pixels square.
    int Scale = 1;
    // Beside the board, else below it.
    bool TableBeside = true;
    // The table's text height in pixels.
    int TextPixels = 14;

    friend bool operator==(const TProjectorLayout&, const TProjectorLayout&) = default;
};

// The text heights the projector chooses among for a room, in pixels. A
// projected screen fills the same wall whatever its lines, so each is a share
// of the screen: Largest is the most the table is given, Comfortable reads
// from the back of a classroom, Legible from the middle.
struct TProjectorText {
    int Largest;
    int Comfortable;
    int Legible;
};
TProjectorText ProjectorText(QSize room);

// What goes beside or below the board at a text height: the whole table,
// every row and column, with what is written under it.
using TTableMeasure = std::function<QSize(int textPixels)>;

// The layout for room, gap pixels between board and table. The largest whole
// scale at which the whole table, at Comfortable text or more, shows beside
// or below the board; then the largest text at that scale. When no scale
// leaves a comfortable table its room (a board of many nodes), the board is
// shown once with the largest text down to Legible at which the whole table
// fits; failing that at Legible, and the table scrolls.
TProjectorLayout ProjectorLayout(QSize room, const TTableMeasure& tableAt, int gap);
