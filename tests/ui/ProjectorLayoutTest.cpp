// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/ProjectorLayout.h"

#include <gtest/gtest.h>

namespace {

TEST(ProjectorLayoutTest, TheLargestWholeScaleThatLeavesTheTableItsRoom)
{
    struct Case {
        const char* name;
        QSize room;
        QSize table;
        TProjectorLayout expected;
    };
    const Case cases[] = {
        {"full HD: three times, table beside", {1920, 1080}, {500, 400}, {3, true}},
        {"720 lines: twice", {1280, 720}, {500, 400}, {2, true}},
        {"4:3 projector: twice when the table is narrow", {1024, 768}, {340, 400}, {2, true}},
        {"4:3 projector: once when the table needs more", {1024, 768}, {400, 400}, {1, true}},
        {"exactly enough: 960 + 24 + 936", {1920, 1080}, {936, 400}, {3, true}},
        {"one pixel short of that", {1920, 1080}, {937, 400}, {2, true}},
        {"a wide table lowers the scale", {1920, 1080}, {1200, 400}, {2, true}},
        {"4K: six times", {3840, 2160}, {1000, 800}, {6, true}},
        {"portrait: table below", {1080, 1920}, {500, 400}, {3, false}},
        {"portrait: the table's height counts", {1080, 1920}, {500, 1000}, {2, false}},
        {"square: table below", {1000, 1000}, {500, 400}, {1, false}},
        {"a room too small still shows the board once", {300, 200}, {500, 400}, {1, true}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(ProjectorLayout(c.room, c.table, 24), c.expected);
    }
}

TEST(ProjectorLayoutTest, TextKeepsItsShareOfTheScreen)
{
    struct Case {
        QSize room;
        int pixels;
    };
    const Case cases[] = {
        {{1920, 1080}, 30}, {{1080, 1920}, 30}, {{3840, 2160}, 60},
        {{1024, 768}, 21},  {{1280, 720}, 20},  {{400, 300}, 14},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.room.width() << "x" << c.room.height());
        EXPECT_EQ(ProjectorTextPixels(c.room), c.pixels);
    }
}

}  // namespace
