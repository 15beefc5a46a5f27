// SPDX-License-Identifier: GPL-3.0-or-later
// The board drawn for documents: SVG and PDF pictures, sheets and printouts.
#pragma once

#include "board/BoardRecomposer.h"

#include <vector>

class QPainter;
class QRectF;

// What the drawings of a board are painted from: its story and the routes
// painted over it, as PaintBoard takes them.
struct TBoardDrawing {
    TBoardStory Story;
    std::vector<TPaintedRoute> Routes;
};

// The board as the window shows it, drawn to be read on paper at any size, in
// board pixels from painter's origin (any scale painter has is kept): the
// white board with its logo and credit, then every link's line in the order
// the story and the routes drew them (black, the routes' in blue), then each
// node once as a shaded ball with its number (blue where a route was painted
// over it last), and last every link's weight once, on its white box, so that
// no line, the route's included, crosses a weight. Numbers, weights and the
// credit are text. Nothing is drawn outside the board's square.
void PaintBoardDrawing(QPainter& painter, const TBoardDrawing& drawing);

// The same scaled into square, on paper: with a thin grey edge, which white
// paper would not show.
void PaintBoardOnPaper(QPainter& painter, const QRectF& square, const TBoardDrawing& drawing);
