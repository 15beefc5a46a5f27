// SPDX-License-Identifier: GPL-3.0-or-later
#include "board/Bitmap.h"
#include "board/Canvas.h"
#include "tests/support/PixelArt.h"

#include <gtest/gtest.h>

namespace {

// Checks the bitmap and the canvas on pictures a few pixels wide, written as text with one
// character per pixel. This helper turns such text into a bitmap, a test resizes, masks or draws
// on it, and the result is turned back into text to compare. From the expected results, # is
// black, a dot white and B the route blue. Comparing whole pictures also catches pixels that
// should have been left alone.
TBitmap FromArt(std::initializer_list<const char*> rows)
{
    TBitmap bitmap(1, 1);
    bitmap.Image() = FromPixelArt(rows);
    return bitmap;
}

TEST(Bitmap, FreshPictureIsWhite32Bit)
{
    const TBitmap bitmap(4, 2);
    EXPECT_EQ(bitmap.Image().format(), QImage::Format_RGB32);
    EXPECT_EQ(PixelArt(bitmap.Image()), "\n....\n....");
}

TEST(Bitmap, ResourcesKeepTheirSizeAndDepth)
{
    struct Case {
        const char* name;
        int width, height;
        bool palette;
    };
    const Case cases[] = {
        {":/BMPBOLA", 20, 19, true}, {":/BMPBOLA2", 20, 19, true}, {":/BMPNUM", 60, 9, true},
        {":/BMPPAL", 10, 10, false}, {":/BMPLOGO", 237, 70, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const TBitmap bitmap = TBitmap::FromResource(QString::fromLatin1(c.name));
        EXPECT_EQ(bitmap.Width(), c.width);
        EXPECT_EQ(bitmap.Height(), c.height);
        // Checked both ways: a palette picture must be Indexed8 and the others must not be.
        EXPECT_EQ(bitmap.Image().format() == QImage::Format_Indexed8, c.palette);
    }
}

TEST(Bitmap, GrowingWhitensTheNewAreaAndShrinkingCrops)
{
    TBitmap bitmap = FromArt({"#B", "B#"});
    // The old pixels stay at the top left; the new column and row are white.
    bitmap.SetSize(3, 3);
    EXPECT_EQ(PixelArt(bitmap.Image()), "\n#B.\nB#.\n...");

    bitmap.SetSize(1, 2);
    EXPECT_EQ(PixelArt(bitmap.Image()), "\n#\nB");
}

TEST(Bitmap, GrowingAPalettePictureKeepsItsPixels)
{
    TBitmap ball = TBitmap::FromResource(QStringLiteral(":/BMPBOLA"));
    // QImage equality needs equal formats, so the palette picture is converted first; the grown
    // picture must be RGB32 to match.
    const QImage before = ball.Image().convertToFormat(QImage::Format_RGB32);
    ball.SetSize(30, 30);
    EXPECT_EQ(ball.Image().copy(0, 0, 20, 19), before);
    EXPECT_EQ(PixelArt(ball.Image(), QRect(20, 0, 10, 30)).find_first_not_of(".\n"), std::string::npos);
}

TEST(Bitmap, TransparentKeyIsTheBottomLeftPixelOrWhiteWhenTwoColour)
{
    TBitmap bitmap = FromArt({"..", "B."});
    EXPECT_EQ(bitmap.TransparentColor(), BoardColours::RouteBlue);
    // The blue bottom-left pixel turns black here, yet the key becomes white: once a picture is
    // two-colour, that pixel no longer decides.
    bitmap.Mask(BoardColours::White);
    EXPECT_TRUE(bitmap.IsTwoColour());
    EXPECT_EQ(bitmap.TransparentColor(), BoardColours::White);
}

TEST(Bitmap, MaskWhitensTheGivenColourAndBlackensTheRest)
{
    TBitmap bitmap = FromArt({"#b.", "bB#"});
    bitmap.Mask(BoardColours::Black);
    // White counts as one of the other colours and turns black, as at the end of the first row.
    EXPECT_EQ(PixelArt(bitmap.Image()), "\n.##\n##.");
}

struct LineCase {
    const char* name;
    QPoint from, to;
    const char* art;
};

TEST(Canvas, LinesAreOnePixelAndLeaveOutTheirEndPoint)
{
    // From x = 1 to 5 the pixels 1 to 4 are painted, and from 5 to 1 the pixels 5 to 2. The
    // diagonal ends below the picture, which is only 3 rows high.
    const LineCase cases[] = {
        {"rightwards", {1, 1}, {5, 1}, "\n.......\n.####..\n......."},
        {"leftwards", {5, 1}, {1, 1}, "\n.......\n..####.\n......."},
        {"downwards", {3, 0}, {3, 2}, "\n...#...\n...#...\n......."},
        {"diagonal", {0, 0}, {3, 3}, "\n#......\n.#.....\n..#...."},
        {"zero length", {2, 1}, {2, 1}, "\n.......\n.......\n......."},
    };
    for (const LineCase& c : cases) {
        SCOPED_TRACE(c.name);
        TBitmap bitmap(7, 3);
        TCanvas canvas(bitmap);
        canvas.MoveTo(c.from);
        canvas.LineTo(c.to);
        EXPECT_EQ(PixelArt(bitmap.Image()), c.art);
        // The pen rests on the end point although that pixel isn't painted, so a following line
        // starts there and paints the joint once.
        EXPECT_EQ(canvas.PenPos(), c.to);
    }
}

TEST(Canvas, LineReportsTheRectangleBetweenItsEnds)
{
    TBitmap bitmap(10, 10);
    TCanvas canvas(bitmap);
    canvas.MoveTo({8, 7});
    // Ordered from top left to bottom right whichever way the line runs, and it includes the
    // unpainted end point.
    EXPECT_EQ(canvas.LineTo({2, 3}), QRect(QPoint(2, 3), QPoint(8, 7)));
}

TEST(Canvas, NotXorInvertsAndASecondPassRestores)
{
    TBitmap bitmap = FromArt({"#.B.#.", "......"});
    const QImage before = bitmap.Image();
    TCanvas canvas(bitmap);
    canvas.PenMode = TPenMode::NotXor;
    canvas.MoveTo({0, 0});
    canvas.LineTo({5, 0});
    // The line stops before x = 5, so the last white pixel stays. The inverted blue has no letter
    // of its own and shows as a question mark.
    EXPECT_EQ(PixelArt(bitmap.Image(), QRect(0, 0, 6, 1)), "\n.#?#..");
    // Inverting takes each channel from 255, so the blue's 202 becomes 53 and its two zeros become
    // 255.
    EXPECT_EQ(bitmap.Image().pixel(2, 0) | 0xff000000u, qRgb(255, 255, 53));

    // The first line left the pen at its end, so it has to go back to cover the same pixels.
    canvas.MoveTo({0, 0});
    canvas.LineTo({5, 0});
    EXPECT_EQ(bitmap.Image(), before);
}

TEST(Canvas, CopyModePaintsThePenColour)
{
    TBitmap bitmap = FromArt({"#.B."});
    TCanvas canvas(bitmap);
    canvas.PenColor = BoardColours::RouteBlue;
    canvas.MoveTo({0, 0});
    // The end point lies just past the picture's right edge, so all four pixels are painted.
    canvas.LineTo({4, 0});
    EXPECT_EQ(PixelArt(bitmap.Image()), "\nBBBB");
}

TEST(Canvas, TransparentPictureSkipsItsKeyColour)
{
    TBitmap board = FromArt({"BBBB", "BBBB", "BBBB"});
    TBitmap sprite = FromArt({"#.#", "...", "#.#"});
    // Takes the key from the bottom-left pixel, black here, so the white cross is painted and the
    // black corners let the blue through.
    sprite.SetTransparentAuto();
    TCanvas canvas(board);
    EXPECT_EQ(canvas.Draw({1, 0}, sprite), QRect(1, 0, 3, 3));
    EXPECT_EQ(PixelArt(board.Image()), "\nBB.B\nB...\nBB.B");
}

TEST(Canvas, OpaquePictureCopiesEveryPixel)
{
    TBitmap board = FromArt({"BBB", "BBB"});
    TCanvas canvas(board);
    // The same kind of picture without the transparent setting: its black pixels are copied too.
    canvas.Draw({1, 0}, FromArt({"#.", "#."}));
    EXPECT_EQ(PixelArt(board.Image()), "\nB#.\nB#.");
}

TEST(Canvas, TwoColourPicturePaintsBlackInTheFontColour)
{
    TBitmap board = FromArt({"####", "####"});
    TBitmap digit = FromArt({"b#b", "#b#"});
    digit.SetTransparentAuto();
    // Black becomes white and the rest black, giving #.# over .#. for the digit. White is then the
    // key, so only the black pixels are painted, in the font colour.
    digit.Mask(BoardColours::Black);
    TCanvas canvas(board);
    canvas.FontColor = BoardColours::RouteBlue;
    canvas.Draw({0, 0}, digit);
    EXPECT_EQ(PixelArt(board.Image()), "\nB#B#\n#B##");
}

TEST(Canvas, TextSitsOnAnOpaqueBrushBox)
{
    TBitmap board(60, 30);
    // Any blue left inside the reported box would show that the text's background wasn't filled.
    board.Image().fill(BoardColours::RouteBlue);
    TCanvas canvas(board);
    const QRect box = canvas.TextOut({5, 4}, QStringLiteral("12"));

    EXPECT_EQ(box.topLeft(), QPoint(5, 4));
    EXPECT_GT(box.width(), 8);
    EXPECT_GE(box.height(), 11);
    const auto inside = ColourCounts(board.Image(), box);
    EXPECT_EQ(inside.count(BoardColours::RouteBlue), 0u) << "the box is opaque";
    EXPECT_GT(inside.at(BoardColours::White), 0);
    EXPECT_GT(inside.size(), 1u) << "some text was drawn";
    // The five columns left of the box must still have a single colour.
    const auto outside = ColourCounts(board.Image(), QRect(0, 0, 5, 30));
    EXPECT_EQ(outside.size(), 1u);
}

}  // namespace
