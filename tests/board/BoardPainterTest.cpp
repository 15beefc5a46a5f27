// SPDX-License-Identifier: GPL-3.0-or-later
#include "board/BoardImages.h"
#include "board/BoardPainter.h"
#include "core/BoardGeometry.h"
#include "tests/support/PixelArt.h"

#include <gtest/gtest.h>

namespace {

// Checks how the painter turns model, tool mode and pictures into pixels on the board, and which
// rectangles it reports as changed. The fixture wires one painter to a model, a tool mode, a
// canvas and two ball pictures that the tests alter between calls, and the painter sees those
// changes. A test puts nodes and links into the model, calls the painter, then compares board
// pixels with positions worked out by hand. Adding nodes only changes the model; nothing appears
// until a paint call.
class BoardPainterTest : public ::testing::Test {
protected:
    TBoardModel model;
    TToolMode toolMode = tlConnect;
    // Members are built in the order they are declared, so the board must stand before the canvas
    // that draws on it, and both before the painter that is given them.
    TBitmap board{BoardSize, BoardSize};
    TCanvas canvas{board};
    TBitmap ball = LoadBallBitmap();
    TBitmap routeBall = LoadRouteBallBitmap();
    TBoardPainter painter{model, toolMode, canvas, ball, routeBall};

    void AddNodes(std::initializer_list<TPoint> points)
    {
        for (TPoint p : points)
            model.AddNode(p);
    }

    QRgb Pixel(int x, int y) const { return board.Image().pixel(x, y); }

    // Whether the ball's own (non-corner) pixels lie at top-left `at`, leaving
    // out those under the number's strokes.
    bool BallAt(const TBitmap& which, QPoint at, const TBitmap& number, QPoint numberAt) const
    {
        for (int y = 0; y < which.Height(); ++y) {
            for (int x = 0; x < which.Width(); ++x) {
                // The alpha byte is forced to opaque so that only the colour counts when comparing
                // with the key and with the board.
                const QRgb ballPixel = which.Image().pixel(x, y) | 0xff000000u;
                const QPoint p = at + QPoint(x, y);
                const QPoint inNumber = p - numberAt;
                const bool stroke = number.Image().rect().contains(inNumber)
                                    && (number.Image().pixel(inNumber) | 0xff000000u) == BoardColours::Black;
                // Pixels in the key colour are skipped because the ball doesn't paint them, and
                // strokes because the number covers them; NumberAt checks those strokes.
                if (ballPixel != which.TransparentColor() && !stroke && Pixel(p.x(), p.y()) != ballPixel)
                    return false;
            }
        }
        return true;
    }

    // Whether every stroke of the number lies black at top-left `at`.
    bool NumberAt(const TBitmap& number, QPoint at) const
    {
        for (int y = 0; y < number.Height(); ++y) {
            for (int x = 0; x < number.Width(); ++x) {
                const bool stroke = (number.Image().pixel(x, y) | 0xff000000u) == BoardColours::Black;
                if (stroke && Pixel(at.x() + x, at.y() + y) != BoardColours::Black)
                    return false;
            }
        }
        return true;
    }
};

TEST_F(BoardPainterTest, StampNodePutsBallAndNumberAroundTheCentre)
{
    struct Case {
        int n;
        QPoint numberAt;
    };
    // The ball starts 10 pixels left of and above the centre. A one-digit number starts 4 pixels
    // left of the centre, a two-digit one 6, and both start 6 above: 100 - 4 = 96, 100 - 6 = 94.
    const Case cases[] = {{5, {96, 94}}, {12, {94, 94}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.n);
        // The canvas stays bound to this bitmap object, so assigning a fresh picture clears what
        // it draws on.
        board = TBitmap(BoardSize, BoardSize);
        model.Reset();
        // Nodes are numbered from 1 in the order they are added, so n of them are needed before
        // node n can be stamped. They may share one position.
        for (int i = 1; i <= c.n; ++i)
            model.AddNode({100, 100});

        const QRect changed = painter.StampNode(c.n, ball);
        const TBitmap number = NumberBitmap(c.n);
        EXPECT_TRUE(BallAt(ball, {90, 90}, number, c.numberAt));
        EXPECT_TRUE(NumberAt(number, c.numberAt));
        // The number lies wholly within the ball, so the changed area is just the ball's 20 by 19
        // pixels.
        EXPECT_EQ(changed, QRect(90, 90, 20, 19));
        EXPECT_EQ(Pixel(90, 90), BoardColours::White) << "corners stay transparent";
        EXPECT_EQ(ColourCounts(board.Image(), QRect(0, 0, BoardSize, 90)).size(), 1u) << "nothing above the ball";
    }
}

TEST_F(BoardPainterTest, LinesArePaintedOnlyWithTheConnectTool)
{
    struct Case {
        TToolMode mode;
        bool painted;
    };
    const Case cases[]
        = {{tlInsertNode, false}, {tlConnect, true}, {tlPickStart, false}, {tlPickEnd, false}, {tlSelect, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(int(c.mode));
        board = TBitmap(BoardSize, BoardSize);
        toolMode = c.mode;
        // Set back for each case; otherwise the mode left by the case before would satisfy the
        // last check.
        canvas.PenMode = TPenMode::Copy;
        // With a black pen, NotXor inverts what is there, so on the white board the line comes out
        // black.
        const QRect changed = painter.DrawLinkLine({10, 10}, {50, 10}, TPenMode::NotXor);
        EXPECT_EQ(Pixel(30, 10) == BoardColours::Black, c.painted);
        EXPECT_EQ(changed.isEmpty(), !c.painted);
        EXPECT_EQ(canvas.PenMode, TPenMode::NotXor) << "the pen mode is set even when nothing is drawn";
    }
}

TEST_F(BoardPainterTest, PaintLinkDrawsTheLineUnderPlainBalls)
{
    AddNodes({{50, 50}, {150, 50}});
    // No node was stamped before, so the balls checked below come from this call. The line runs
    // through both centres, and the balls match only if they are painted after it.
    painter.PaintLink(1, 2);
    EXPECT_EQ(Pixel(100, 50), BoardColours::Black);
    EXPECT_TRUE(BallAt(ball, {40, 40}, NumberBitmap(1), {46, 44}));
    EXPECT_TRUE(BallAt(ball, {140, 40}, NumberBitmap(2), {146, 44}));
}

TEST_F(BoardPainterTest, WeightTextStartsAtTheMidpointOnAWhiteBox)
{
    // A blue ground makes the white text box stand out from the untouched board.
    board.Image().fill(BoardColours::RouteBlue);
    AddNodes({{50, 50}, {150, 90}});
    model.SetLink(1, 2, 12);
    const QRect changed = painter.PaintWeight(1, 2);

    // Half way between the nodes: (50 + 150) / 2 = 100 and (50 + 90) / 2 = 70.
    EXPECT_EQ(changed.topLeft(), QPoint(100, 70));
    EXPECT_EQ(Pixel(100, 70), BoardColours::White);
    EXPECT_EQ(Pixel(99, 70), BoardColours::RouteBlue);
    EXPECT_EQ(Pixel(100, 69), BoardColours::RouteBlue);
    const auto colours = ColourCounts(board.Image(), changed);
    EXPECT_EQ(colours.size(), 2u) << "black digits on white, no blended edges";
    EXPECT_GT(colours.count(BoardColours::Black), 0u) << "the digits are drawn";
    EXPECT_GT(colours.count(BoardColours::White), 0u);
}

TEST_F(BoardPainterTest, MidpointTruncates)
{
    board.Image().fill(BoardColours::RouteBlue);
    AddNodes({{51, 51}, {100, 100}});
    model.SetLink(1, 2, 3);
    // (51 + 100) / 2 is 75.5 in both directions, and the half is dropped.
    EXPECT_EQ(painter.PaintWeight(1, 2).topLeft(), QPoint(75, 75));
}

// Exercises are laid out by these boxes, without fonts or pictures, so what
// the painter touches must stay inside them.
TEST_F(BoardPainterTest, WeightsAndBallsStayInsideTheirBoxes)
{
    // The smallest rectangle around the pixels that are no longer the blue the board was filled
    // with. It relies on that fill before each paint, and on 32-bit pixels for reading rows as
    // QRgb.
    const auto painted = [this] {
        QRect touched;
        for (int y = 0; y < board.Height(); ++y) {
            const auto* row = reinterpret_cast<const QRgb*>(board.Image().constScanLine(y));
            for (int x = 0; x < board.Width(); ++x) {
                if ((row[x] | 0xff000000u) != BoardColours::RouteBlue)
                    touched |= QRect(x, y, 1, 1);
            }
        }
        return touched;
    };
    // The right and bottom of a box lie just outside it, while a QRect built from two points
    // includes both, hence the - 1: 90 to 110 becomes 90 to 109, 20 pixels.
    const auto asRect
        = [](const TBox& box) { return QRect(QPoint(box.Left, box.Top), QPoint(box.Right - 1, box.Bottom - 1)); };

    const TPoint a{40, 50};
    const TPoint b{201, 171};
    AddNodes({a, b});
    std::vector<std::int32_t> weights{100, 444, 999, 1000, 4444, 9999};
    // Covers the one- and two-digit weights completely; the longer ones are samples.
    for (std::int32_t w = 0; w < 100; ++w)
        weights.push_back(w);
    for (const std::int32_t weight : weights) {
        SCOPED_TRACE(weight);
        board.Image().fill(BoardColours::RouteBlue);
        model.SetLink(1, 2, weight);
        const QRect box = asRect(WeightBox(a, b, weight));
        EXPECT_TRUE(box.contains(painter.PaintWeight(1, 2))) << "the rectangle it reports";
        // Measured apart from the reported rectangle, since either could be right without the
        // other. If nothing was painted this is a null rectangle, which contains() rejects.
        const QRect touched = painted();
        EXPECT_TRUE(box.contains(touched)) << "the pixels it paints";
        EXPECT_EQ(touched.topLeft(), box.topLeft());
    }

    // Nodes 1 and 2 stand at the ends of the link; the rest fill up the numbering so that the node
    // numbers below exist.
    for (int n = 3; n <= MaxNodes; ++n)
        model.AddNode({160, 160});
    for (const int n : {1, 9, 10, 11, 19, 20, 30}) {
        SCOPED_TRACE(testing::Message() << "node " << n);
        board.Image().fill(BoardColours::RouteBlue);
        const QRect box = asRect(BallBox(model.NodePos[n]));
        EXPECT_TRUE(box.contains(painter.StampNode(n, ball)));
        EXPECT_EQ(painted(), box) << "a ball fills its box but for the corners";
    }
}

TEST_F(BoardPainterTest, RubberBandLeavesThePictureAsItWas)
{
    board = ComposeBackground();
    AddNodes({{60, 60}, {200, 150}, {120, 250}});
    for (int n = 1; n <= 3; ++n)
        painter.StampNode(n, ball);
    painter.PaintLink(1, 2);
    const QImage before = board.Image();

    const TPoint anchor{60, 60};
    // Starting at the anchor means that no band is showing yet. MoveBand moves this on to the
    // pointer, so the next call knows where the band now ends.
    TPoint current = anchor;
    bool moved = false;
    // The stops include the centre of node 2, where the band lies along the painted link, a point
    // off the board, and one a single pixel from the anchor.
    for (TPoint pointer : {TPoint{80, 70}, TPoint{200, 150}, TPoint{119, 250}, TPoint{-40, 400}, TPoint{60, 61}}) {
        const QRect changed = painter.MoveBand(anchor, current, pointer);
        EXPECT_EQ(current, pointer);
        EXPECT_TRUE(changed.contains(QPoint(pointer.X, pointer.Y))
                    || !board.Image().rect().contains(pointer.X, pointer.Y));
        moved = moved || board.Image() != before;
    }
    // If the band were never drawn, the final comparison would pass without proving anything.
    EXPECT_TRUE(moved) << "the band was visible while dragging";
    // Needs the ends of the band as last drawn, which is what current holds after the loop.
    painter.RemoveBand(anchor, current);
    EXPECT_EQ(board.Image(), before);
}

TEST_F(BoardPainterTest, NoBandOutsideTheConnectTool)
{
    toolMode = tlInsertNode;
    const QImage before = board.Image();
    TPoint current{10, 10};
    EXPECT_TRUE(painter.MoveBand({10, 10}, current, {200, 200}).isEmpty());
    EXPECT_EQ(board.Image(), before);
}

TEST_F(BoardPainterTest, RouteIsBlueAndALaterLinkTurnsItsBallPlain)
{
    AddNodes({{160, 60}, {40, 200}, {100, 60}, {250, 250}, {200, 30}, {30, 30}, {280, 180}});
    TPathRec route;
    route.Count = 3;
    // Route entries count from 1, so this route runs 3, 1, 7.
    route.Nodes[1] = 3;
    route.Nodes[2] = 1;
    route.Nodes[3] = 7;
    painter.PaintRoute(route);

    // These two points are the middles of the route's lines: (100 + 160) / 2 = 130 at y 60, and
    // (160 + 280) / 2 = 220 at y (60 + 180) / 2 = 120.
    EXPECT_EQ(Pixel(130, 60), BoardColours::RouteBlue) << "line 3-1";
    EXPECT_EQ(Pixel(220, 120), BoardColours::RouteBlue) << "line 1-7";
    EXPECT_TRUE(BallAt(routeBall, {150, 50}, NumberBitmap(1), {156, 54}));
    EXPECT_TRUE(BallAt(routeBall, {90, 50}, NumberBitmap(3), {96, 54}));
    EXPECT_TRUE(BallAt(routeBall, {270, 170}, NumberBitmap(7), {276, 174}));
    // The blue pen must not outlast the route, or the next link would be painted blue as well.
    EXPECT_EQ(canvas.PenColor, BoardColours::Black);

    painter.PaintLink(1, 2);
    EXPECT_TRUE(BallAt(ball, {150, 50}, NumberBitmap(1), {156, 54}));
    // Node 3 is no end of the new link, so it keeps its route ball.
    EXPECT_TRUE(BallAt(routeBall, {90, 50}, NumberBitmap(3), {96, 54}));
    EXPECT_EQ(Pixel(130, 60), BoardColours::RouteBlue);
    EXPECT_EQ(Pixel(220, 120), BoardColours::RouteBlue);
}

TEST_F(BoardPainterTest, SecondRouteLeavesTheFirstInPlace)
{
    AddNodes({{40, 40}, {140, 40}, {40, 200}, {140, 200}});
    TPathRec first;
    first.Count = 2;
    first.Nodes[1] = 1;
    first.Nodes[2] = 2;
    // Copies the count of 2 too, so only the node numbers need replacing.
    TPathRec second = first;
    second.Nodes[1] = 3;
    second.Nodes[2] = 4;
    painter.PaintRoute(first);
    painter.PaintRoute(second);

    EXPECT_EQ(Pixel(90, 40), BoardColours::RouteBlue);
    EXPECT_EQ(Pixel(90, 200), BoardColours::RouteBlue);
    EXPECT_TRUE(BallAt(routeBall, {30, 30}, NumberBitmap(1), {36, 34}));
    EXPECT_TRUE(BallAt(routeBall, {130, 190}, NumberBitmap(4), {136, 194}));
}

}  // namespace
