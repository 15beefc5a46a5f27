// SPDX-License-Identifier: GPL-3.0-or-later
#include "board/BoardPainter.h"

#include "board/BoardImages.h"

namespace {

// Offsets of a ball's and of a number's top-left from the node centre.
constexpr int BallOffset = 10;
constexpr int NumberOffsetY = 6;
constexpr int OneDigitOffsetX = 4;
constexpr int TwoDigitOffsetX = 6;

QPoint ToQPoint(TPoint p) { return {p.X, p.Y}; }

}  // namespace

QPoint NumberPlace(TPoint centre, int n)
{
    // With the centre at (100, 50), number 9 starts at (96, 44) and number 10 at (94, 44).
    return {centre.X - (n >= 10 ? TwoDigitOffsetX : OneDigitOffsetX), centre.Y - NumberOffsetY};
}

QPoint WeightPlace(TPoint a, TPoint b) { return {(a.X + b.X) / 2, (a.Y + b.Y) / 2}; }

// All five arguments are kept as references and must outlive the painter. A tool change therefore
// takes effect at the next line drawn.
TBoardPainter::TBoardPainter(const TBoardModel& model, const TToolMode& toolMode, TCanvas& boardCanvas,
                             const TBitmap& ballBitmap, const TBitmap& routeBallBitmap)
    : model(model)
    , toolMode(toolMode)
    , canvas(boardCanvas)
    , ballBitmap(ballBitmap)
    , routeBallBitmap(routeBallBitmap)
{
}

QRect TBoardPainter::StampNode(int n, const TBitmap& ball)
{
    const TPoint centre = model.NodePos[n];
    canvas.PenMode = TPenMode::Copy;
    QRect changed = canvas.Draw(QPoint(centre.X - BallOffset, centre.Y - BallOffset), ball);
    changed |= canvas.Draw(NumberPlace(centre, n), NumberBitmap(n));
    return changed;
}

QRect TBoardPainter::DrawLinkLine(TPoint from, TPoint to, TPenMode mode)
{
    // The mode is set even when no line follows, and it stays on the canvas for later calls.
    canvas.PenMode = mode;
    if (toolMode != tlConnect)
        return {};
    canvas.MoveTo(ToQPoint(from));
    return canvas.LineTo(ToQPoint(to));
}

QRect TBoardPainter::PaintLink(int s, int t)
{
    QRect changed = DrawLinkLine(model.NodePos[s], model.NodePos[t], TPenMode::Copy);
    // The balls go on after the line so that they cover its ends.
    changed |= StampNode(s, ballBitmap);
    changed |= StampNode(t, ballBitmap);
    return changed;
}

QRect TBoardPainter::PaintWeight(int s, int t)
{
    return canvas.TextOut(WeightPlace(model.NodePos[s], model.NodePos[t]), QString::number(model.Weights[s][t]));
}

QRect TBoardPainter::PaintRoute(const TPathRec& route)
{
    QRect changed;
    // Each ball goes on after the line leaving it, so lines end under balls.
    for (int i = 1; i < route.Count; ++i) {
        canvas.PenColor = BoardColours::RouteBlue;
        changed |= DrawLinkLine(model.NodePos[route.Nodes[i]], model.NodePos[route.Nodes[i + 1]], TPenMode::Copy);
        changed |= StampNode(route.Nodes[i], routeBallBitmap);
    }
    // A route of one node is just its ball; Count 0 paints nothing.
    if (route.Count >= 1)
        changed |= StampNode(route.Nodes[route.Count], routeBallBitmap);
    // The pen colour persists in the canvas, and PaintLink does not set it, so later links would
    // come out blue without this.
    canvas.PenColor = BoardColours::Black;
    return changed;
}

QRect TBoardPainter::MoveBand(TPoint anchor, TPoint& currentPt, TPoint pointer)
{
    // currentPt must still be the end last drawn. While it equals anchor the line is empty, so a
    // first move erases nothing.
    QRect changed = RemoveBand(anchor, currentPt);
    currentPt = pointer;
    changed |= DrawLinkLine(anchor, currentPt, TPenMode::NotXor);
    return changed;
}

QRect TBoardPainter::RemoveBand(TPoint anchor, TPoint currentPt)
{
    // Erasing is drawing the same line again: under the black pen a white pixel turns black, then
    // white. Calling this with no band on the picture would draw one.
    return DrawLinkLine(anchor, currentPt, TPenMode::NotXor);
}
