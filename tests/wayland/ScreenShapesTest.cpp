// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/wayland/ScreenShapes.h"

#include "tests/support/PixelArt.h"

#include <gtest/gtest.h>

namespace {

// The name becomes part of the test's name, so it must be letters and digits without spaces.
// Copies share the rows, which live as long as the static table.
struct TBoxCase {
    const char* name;
    std::initializer_list<const char*> rows;
    int boxes;
};

// Title-bar glyphs: black ink on white.
const TBoxCase BoxCases[] = {
    {"MaximiseBox",
     {"..........", ".########.", ".########.", ".#......#.", ".#......#.", ".#......#.", ".#......#.", ".########.",
      ".........."},
     1},
    {"BoxedDash",
     {"..........", ".########.", ".#......#.", ".#......#.", ".#.####.#.", ".#......#.", ".#......#.", ".########.",
      ".........."},
     0},
    {"Cross",
     {"..........", ".#......#.", "..#....#..", "...#..#...", "....##....", "...#..#...", "..#....#..", ".#......#.",
      ".........."},
     0},
    {"RoundedHollowBox",
     {"..........", "..######..", ".#......#.", ".#......#.", ".#......#.", ".#......#.", ".#......#.", "..######..",
      ".........."},
     1},
    {"OpenBox",
     {"..........", ".########.", ".#........", ".#........", ".#........", ".#........", ".#......#.", ".########.",
      ".........."},
     0},
    {"Dash",
     {"..........", "..........", "..........", "..........", ".########.", ".########.", "..........", "..........",
      ".........."},
     0},
    {"SmallSquare",
     {"..........", "..........", "...####...", "...#..#...", "...#..#...", "...####...", "..........", "..........",
      ".........."},
     0},
};

// GoogleTest finds this by argument-dependent lookup and prints the name instead of the raw bytes
// of the struct.
void PrintTo(const TBoxCase& glyph, std::ostream* out) { *out << glyph.name; }

class HollowBoxesTest : public testing::TestWithParam<TBoxCase> { };

TEST_P(HollowBoxesTest, CountsOnlyEmptyOutlines)
{
    const QImage glyph = FromPixelArt(GetParam().rows);
    // OpenBox fails on its right side, with 1 of 5 inner pixels inked; SmallSquare is 4 by 4,
    // under the minimum of 6; RoundedHollowBox passes because corners are not examined.
    EXPECT_EQ(HollowBoxes(glyph, glyph.rect()), GetParam().boxes);
}

INSTANTIATE_TEST_SUITE_P(Glyphs, HollowBoxesTest, testing::ValuesIn(BoxCases),
                         [](const testing::TestParamInfo<TBoxCase>& info) { return std::string(info.param.name); });

TEST(HollowBoxes, CountsEachBoxInARow)
{
    const QImage bar = FromPixelArt({
        "......................",
        ".#######....#######...",
        ".#.....#....#.....#...",
        ".#.....#....#.....#...",
        ".#.....#....#.....#...",
        ".#.....#....#.....#...",
        ".#######....#######...",
        "......................",
    });
    EXPECT_EQ(HollowBoxes(bar, bar.rect()), 2);
    // The crop covers columns 0 to 9. The first box spans 1 to 7 and the second starts at 12, so
    // one remains.
    EXPECT_EQ(HollowBoxes(bar, QRect(0, 0, 10, 8)), 1);
}

TEST(LargestWindow, BoundsTheBiggestShapeOffTheBackground)
{
    const QImage screen = FromPixelArt({
        "..........",
        ".#.......#",
        "...####...",
        "...####...",
        "...###....",
        "..........",
    });
    // The block has 4 + 4 + 3 = 11 pixels against two single ones. Its short last row does not
    // shrink the bounds, which stay 4 by 3.
    EXPECT_EQ(LargestWindow(screen, qRgb(255, 255, 255)), QRect(3, 2, 4, 3));
}

}  // namespace
