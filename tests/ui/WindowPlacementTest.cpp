// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/WindowPlacement.h"

#include <gtest/gtest.h>

namespace {

TEST(WindowPlacementTest, BesideWhereThereIsRoomElseCoveringLeast)
{
    // A main window of 500 by 410 centred on a screen.
    const auto centred = [](QSize screen) {
        return QRect(QPoint((screen.width() - 500) / 2, (screen.height() - 410) / 2), QSize(500, 410));
    };
    struct Case {
        const char* name;
        QRect room;
        QRect main;
        QSize size;
        TPlacement expected;
    };
    const Case cases[] = {
        {"right, level with the top", QRect(0, 0, 1920, 1080), centred({1920, 1080}), {600, 500},
         {{710, 335}, {1218, 335}}},
        {"right, raised to stay on screen", QRect(0, 0, 1920, 1080), QRect(700, 800, 500, 200), {600, 500},
         {{700, 800}, {1208, 580}}},
        {"left when the right is short", QRect(0, 0, 1920, 1080), QRect(1300, 100, 500, 410), {600, 500},
         {{1300, 100}, {692, 100}}},
        {"below when neither side has room", QRect(0, 0, 1100, 1000), QRect(300, 10, 500, 410), {600, 500},
         {{300, 10}, {300, 428}}},
        {"above when only the top has room", QRect(0, 0, 1100, 1000), QRect(300, 580, 500, 410), {600, 500},
         {{300, 580}, {300, 72}}},
        {"a panel's room starts lower", QRect(0, 30, 1920, 1050), QRect(0, 30, 500, 410), {600, 500},
         {{0, 30}, {508, 30}}},
        {"room for both once the main window moves aside", QRect(0, 0, 1920, 1080), centred({1920, 1080}),
         {880, 480}, {{710, 182}, {710, 600}}},
        {"no room for both: the side that covers least", QRect(0, 0, 1280, 800), QRect(300, 195, 500, 410),
         {800, 560}, {{300, 195}, {480, 195}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const TPlacement placed = PlaceBeside(c.main, c.size, c.room, 8);
        EXPECT_EQ(placed.Main, c.expected.Main) << placed.Main.x() << "," << placed.Main.y();
        EXPECT_EQ(placed.Beside, c.expected.Beside) << placed.Beside.x() << "," << placed.Beside.y();
        EXPECT_TRUE(c.room.contains(QRect(placed.Beside, c.size))) << "off the screen";
        EXPECT_TRUE(c.room.contains(QRect(placed.Main, c.main.size()))) << "main window off the screen";
    }
}

}  // namespace
