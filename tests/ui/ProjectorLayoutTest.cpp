// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/ProjectorLayout.h"

#include <gtest/gtest.h>

namespace {

// A table whose size grows with its text like a real one: ems across and
// lines down.
TTableMeasure TableOf(int ems, int lines)
{
    // Captures by value, because the measure is called after TableOf has returned. With 20 ems and
    // 12 lines, 36 pixels of text give a table of 720 x 432.
    return [=](int pixels) { return QSize(ems * pixels, lines * pixels); };
}

TEST(ProjectorLayoutTest, TheBoardsNumbersAndTheTableReadFromAsFarBackAsCanBe)
{
    struct Case {
        const char* name;
        QSize room;
        int ems, lines;
        TProjectorLayout expected;
    };
    // The sizes can be worked out by hand, with the 24 passed below taken off the room. In the
    // second case text of 27 makes the table 40 * 27 = 1080 wide, and 1920 - 1080 - 24 = 816 is
    // left for the board. In the third the table is 12 * 25 = 300 high, and 1080 - 300 - 24 = 756.
    // In the one that scrolls, 466 is the smallest board whose own numbers reach 16 pixels.
    const Case cases[] = {
        {"a small table: the largest text, the board the screen's height", {1920, 1080}, 20, 12, {1080, true, 36}},
        {"a wider one: the board's numbers and the text meet", {1920, 1080}, 40, 12, {816, true, 27}},
        {"wider still: the short table below", {1920, 1080}, 50, 12, {756, false, 25}},
        {"4:3: the table below the board", {1024, 768}, 40, 16, {488, false, 16}},
        {"4:3, a narrow table: beside the board", {1024, 768}, 20, 16, {600, true, 20}},
        {"portrait: the table below", {1080, 1920}, 20, 12, {1080, false, 36}},
        {"too wide to read from the back: smaller text, whole", {1920, 1080}, 90, 30, {546, false, 17}},
        {"too large even at the legible size: that size, and it scrolls beside a legible board",
         {1920, 1080}, 100, 50, {466, true, 16}},
        {"a room too small still shows the board", {300, 200}, 40, 10, {200, true, 12}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const TProjectorLayout chosen = ProjectorLayout(c.room, TableOf(c.ems, c.lines), 24);
        EXPECT_EQ(chosen, c.expected) << chosen.Board << (chosen.TableBeside ? " beside " : " below ")
                                      << chosen.TextPixels;
    }
}

TEST(ProjectorLayoutTest, TheBoardsTypeGrowsWithTheBoard)
{
    // The three values fit 11 pixels for a board of 320, in proportion and rounded down: 488 * 11
    // / 320 = 16.8 gives 16.
    EXPECT_EQ(BoardTextPixels(320), 11);
    EXPECT_EQ(BoardTextPixels(640), 22);
    EXPECT_EQ(BoardTextPixels(488), 16);
}

TEST(ProjectorLayoutTest, TextKeepsItsShareOfTheScreen)
{
    struct Case {
        QSize room;
        int largest, comfortable, legible;
    };
    // The shorter side decides, so 1920 x 1080 and 1080 x 1920 read alike. The largest text is a
    // thirtieth of it, rounded down: 768 / 30 gives 25. No size goes below 12, which is why all
    // three meet there on 400 x 300.
    const Case cases[] = {
        {{1920, 1080}, 36, 22, 16}, {{1080, 1920}, 36, 22, 16}, {{3840, 2160}, 72, 45, 33},
        {{1024, 768}, 25, 16, 12},  {{1280, 720}, 24, 15, 12},  {{400, 300}, 12, 12, 12},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.room.width() << "x" << c.room.height());
        const TProjectorText text = ProjectorText(c.room);
        EXPECT_EQ(text.Largest, c.largest);
        EXPECT_EQ(text.Comfortable, c.comfortable);
        EXPECT_EQ(text.Legible, c.legible);
    }
}

}  // namespace
