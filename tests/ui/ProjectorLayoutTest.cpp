// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/ProjectorLayout.h"

#include <gtest/gtest.h>

namespace {

// A table whose size grows with its text like a real one: ems across and
// lines down.
TTableMeasure TableOf(int ems, int lines)
{
    return [=](int pixels) { return QSize(ems * pixels, lines * pixels); };
}

TEST(ProjectorLayoutTest, TheLargestBoardWithAComfortableTableThenTheLargestText)
{
    struct Case {
        const char* name;
        QSize room;
        int ems, lines;
        TProjectorLayout expected;
    };
    const Case cases[] = {
        {"a small table: three times, the largest text", {1920, 1080}, 20, 12, {3, true, 36}},
        {"a wider one: the text gives way before the board", {1920, 1080}, 40, 12, {3, true, 23}},
        {"wider still: twice, the short table below where its text reads larger", {1920, 1080}, 50, 12, {2, false, 34}},
        {"4:3: the table below the board reads larger than beside it", {1024, 768}, 40, 16, {1, false, 25}},
        {"4:3, a narrow table: the board twice beside it", {1024, 768}, 20, 16, {2, true, 18}},
        {"portrait: the table below", {1080, 1920}, 20, 12, {3, false, 36}},
        {"too wide to read from the back: smaller text, whole", {1920, 1080}, 90, 30, {1, false, 21}},
        {"too large even at the legible size: that size, and it scrolls", {1920, 1080}, 100, 50, {1, true, 16}},
        {"a room too small still shows the board once", {300, 200}, 40, 10, {1, true, 12}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const TProjectorLayout chosen = ProjectorLayout(c.room, TableOf(c.ems, c.lines), 24);
        EXPECT_EQ(chosen, c.expected) << chosen.Scale << (chosen.TableBeside ? " beside " : " below ")
                                      << chosen.TextPixels;
    }
}

TEST(ProjectorLayoutTest, TextKeepsItsShareOfTheScreen)
{
    struct Case {
        QSize room;
        int largest, comfortable, legible;
    };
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
