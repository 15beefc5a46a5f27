// SPDX-License-Identifier: GPL-3.0-or-later
// How the projector view shares the screen between the enlarged board and the labelling table.
#pragma once

#include <QSize>

#include <functional>

struct TProjectorLayout {
    // The board's side on the screen, in pixels.
    int Board = 320;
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

// The height of the board's numbers and weights on a board shown board
// pixels square: the board's own 11-pixel type, enlarged with it.
int BoardTextPixels(int board);

// The layout for room, gap pixels between board and table: beside or below
// it, the whole table at a text height from Largest down to Legible, and the
// board as large as the rest of room allows. Of these, the one whose smaller
// text, the table's or the board's, is the largest: both read from as far
// back as can be; on a tie the larger board, then the screen's own shape
// (beside on a wide screen). When the whole table fits nowhere even at
// Legible, or only beside a board whose numbers read less, the table takes
// that size and scrolls, and the board is as large as its numbers need to
// read as well.
TProjectorLayout ProjectorLayout(QSize room, const TTableMeasure& tableAt, int gap);
