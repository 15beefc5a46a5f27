// SPDX-License-Identifier: GPL-3.0-or-later
#include "export/ProjectedBoard.h"

#include <cassert>
#include <cmath>

// Paints the drawing, then any marks over it, into one square image under a single scale from
// board units to side.
QImage ProjectedBoard(const TBoardDrawing& drawing, const TBoardModel& model, const std::optional<TStepMarks>& marks,
                      int side, qreal pixelRatio)
{
    assert(side >= 1);
    const int pixels = int(std::lround(side * pixelRatio));
    QImage board(pixels, pixels, QImage::Format_RGB32);
    // Set before the painter begins, so it works in logical units: side 400 at ratio 1.5 gives 600
    // pixels, yet the scale below uses only 400.
    board.setDevicePixelRatio(pixelRatio);
    QPainter painter(&board);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.scale(qreal(side) / BoardSize, qreal(side) / BoardSize);
    PaintBoardDrawing(painter, drawing);
    if (marks)
        PaintStepMarks(painter, model, *marks);
    return board;
}
