// SPDX-License-Identifier: GPL-3.0-or-later
#include "board/BoardImages.h"
#include "board/Canvas.h"
#include "tests/support/PixelArt.h"

#include <gtest/gtest.h>

namespace {

// Checks the ready-made pictures of the board: node numbers cut from a digit strip, the two node
// balls and the composed background. Expected values come either from fixed sizes or from the
// source strip itself, so a wrong cut shows up pixel by pixel. Pixels are read back from the
// pictures, and where transparency matters the picture is first drawn through a canvas onto a
// white board.
TEST(NumberBitmap, WidthFollowsTheGlyphs)
{
    struct Case {
        int n;
        int width;
    };
    // The glyph of 1 is 4 pixels wide and the other digits here are 6, so 14 gives 4 + 6 = 10 and
    // 11 gives 4 + 4 = 8.
    const Case cases[] = {{7, 6}, {1, 4}, {10, 10}, {11, 8}, {14, 10}, {30, 12}, {99, 12}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.n);
        const TBitmap number = NumberBitmap(c.n);
        EXPECT_EQ(number.Width(), c.width);
        EXPECT_EQ(number.Height(), 9);
        EXPECT_TRUE(number.IsTwoColour());
        EXPECT_TRUE(number.IsTransparent());
    }
}

// The strokes of a number are the strip's blue pixels of the glyphs it uses.
TEST(NumberBitmap, StrokesAreTheBlueOfTheDigitStrip)
{
    const QImage strip = TBitmap::FromResource(QStringLiteral(":/BMPNUM")).Image();
    struct Case {
        int n;
        // Digits 1 to 9 start at 6 * (digit - 1) and 0 comes last at 54; the 1 drops the first two
        // columns of its cell, hence x = 2 and width 4.
        QRect cells[2];  // where each glyph comes from in the strip
    };
    const Case cases[] = {
        {7, {QRect(36, 0, 6, 9), {}}},
        {1, {QRect(2, 0, 4, 9), {}}},
        {10, {QRect(2, 0, 4, 9), QRect(54, 0, 6, 9)}},
        {23, {QRect(6, 0, 6, 9), QRect(12, 0, 6, 9)}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.n);
        const TBitmap number = NumberBitmap(c.n);
        std::string expected;
        for (int y = 0; y < 9; ++y) {
            expected += '\n';
            for (const QRect& cell : c.cells) {
                // A one-digit number leaves its second cell as a default QRect, which is invalid
                // and adds no columns.
                for (int x = cell.left(); cell.isValid() && x <= cell.right(); ++x)
                    expected += (strip.pixel(x, y) | 0xff000000u) == qRgb(0, 0, 255) ? '#' : '.';
            }
        }
        EXPECT_EQ(PixelArt(number.Image()), expected);
        // Without this, a blank number would match a blank expectation and pass.
        EXPECT_NE(expected.find('#'), std::string::npos) << "the glyph has strokes";
    }
}

TEST(NumberBitmap, OverABallChangesOnlyStrokePixels)
{
    TBitmap board(20, 19);
    TCanvas canvas(board);
    canvas.Draw({0, 0}, LoadBallBitmap());
    // Taken before the number is drawn, so it stays the picture of the ball alone.
    const QImage ball = board.Image();
    const TBitmap number = NumberBitmap(5);
    canvas.Draw({6, 4}, number);

    for (int y = 0; y < 19; ++y) {
        for (int x = 0; x < 20; ++x) {
            const QPoint inNumber = QPoint(x, y) - QPoint(6, 4);
            // The rectangle test must come first, since pixel() may only be asked for points
            // inside the picture. Board point (8, 7), for example, is (2, 3) in the number.
            const bool stroke = number.Image().rect().contains(inNumber)
                                && (number.Image().pixel(inNumber) | 0xff000000u) == BoardColours::Black;
            const QRgb expected = stroke ? BoardColours::Black : ball.pixel(x, y);
            ASSERT_EQ(board.Image().pixel(x, y), expected) << x << "," << y;
        }
    }
}

TEST(NodeBalls, DrawWithoutTheirBlackCorners)
{
    for (const TBitmap& ball : {LoadBallBitmap(), LoadRouteBallBitmap()}) {
        EXPECT_EQ(ball.Width(), 20);
        EXPECT_EQ(ball.Height(), 19);
        EXPECT_TRUE(ball.IsTransparent());
        EXPECT_EQ(ball.TransparentColor(), BoardColours::Black);

        TBitmap board(20, 19);
        TCanvas(board).Draw({0, 0}, ball);
        // Black is the key colour, so the white of the empty board must show through at the
        // corners.
        for (QPoint corner : {QPoint(0, 0), QPoint(19, 0), QPoint(0, 18), QPoint(19, 18)})
            EXPECT_EQ(board.Image().pixel(corner), BoardColours::White);
        EXPECT_NE(board.Image().pixel(10, 9), BoardColours::White);
    }
}

TEST(Background, WhiteExceptThePaleLogoAndTheGreyCredit)
{
    const TBitmap background = ComposeBackground();
    const QImage& image = background.Image();
    ASSERT_EQ(image.size(), QSize(BoardSize, BoardSize));

    // As large as the logo resource, 237 by 70: x runs from 45 to 281 and y from 110 to 179.
    const QRect logo(45, 110, 237, 70);
    const QRect creditLine(180, 300, 140, 20);
    for (int y = 0; y < BoardSize; ++y) {
        for (int x = 0; x < BoardSize; ++x) {
            const QRgb pixel = image.pixel(x, y);
            if (logo.contains(x, y)) {
                ASSERT_GE(qRed(pixel), 231);
                ASSERT_GE(qGreen(pixel), 231);
                ASSERT_GE(qBlue(pixel), 231);
            } else if (creditLine.contains(x, y)) {
                // Text without blended edges: its grey or white, nothing between.
                ASSERT_TRUE(pixel == BoardColours::CreditGrey || pixel == BoardColours::White) << x << "," << y;
            } else {
                ASSERT_EQ(pixel, BoardColours::White) << x << "," << y;
            }
        }
    }
    // An all-white area would also pass the brightness limits above, so a second colour is
    // required.
    const auto logoColours = ColourCounts(image, logo);
    EXPECT_GT(logoColours.size(), 1u) << "the logo is there";
    EXPECT_GT(ColourCounts(image, creditLine).count(BoardColours::CreditGrey), 0u) << "the credit text is there";
}

TEST(CreditText, NamesTheProgram) { EXPECT_EQ(CreditText(), QStringLiteral("by Nodalia")); }

}  // namespace
