// SPDX-License-Identifier: GPL-3.0-or-later
// Paints the graph onto the board picture as it changes; nothing is ever redrawn
// from the model.
#pragma once

#include "board/Canvas.h"
#include "board/ToolMode.h"
#include "core/BoardModel.h"

#include <QRect>

// Where the painter puts the top-left of node n's number, for a node centred
// at centre, and of the weight of a link between nodes centred at a and b.
QPoint NumberPlace(TPoint centre, int n);
QPoint WeightPlace(TPoint a, TPoint b);

// The painter keeps no state: it reads the model, the current tool and the
// node balls owned by the main window, and draws through the board's canvas.
// Every operation returns the rectangle of the board it changed.
class TBoardPainter {
public:
    TBoardPainter(const TBoardModel& model, const TToolMode& toolMode, TCanvas& boardCanvas, const TBitmap& ballBitmap,
                  const TBitmap& routeBallBitmap);

    // Node n as ball with its number, centred on its position.
    QRect StampNode(int n, const TBitmap& ball);
    // Sets the pen mode, then draws only while the connect tool is active.
    QRect DrawLinkLine(TPoint from, TPoint to, TPenMode mode);
    // The link s-t as a line under the two plain balls.
    QRect PaintLink(int s, int t);
    // The weight of s-t at the link's midpoint, on a white box.
    QRect PaintWeight(int s, int t);
    // The route's links and balls in blue, over whatever is there.
    QRect PaintRoute(const TPathRec& route);

    // The rubber band from anchor to the pointer: MoveBand erases the band
    // ending at currentPt, moves currentPt to the pointer and draws it there;
    // RemoveBand erases it. Both paint in NotXor, so the picture is restored.
    QRect MoveBand(TPoint anchor, TPoint& currentPt, TPoint pointer);
    QRect RemoveBand(TPoint anchor, TPoint currentPt);

private:
    const TBoardModel& model;
    const TToolMode& toolMode;
    TCanvas& canvas;
    const TBitmap& ballBitmap;
    const TBitmap& routeBallBitmap;
};
