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
    // room is the usable screen area, main the main window's rectangle and size what the second
    // window asks for. expected holds both top-left corners and the size actually granted.
    struct Case {
        const char* name;
        QRect room;
        QRect main;
        QSize size;
        TPlacement expected;
    };
    // Below this the window's table would be all it could show.
    const QSize least(400, 300);
    // The gap is 8. In the first case the main window is at (1920 - 500) / 2 = 710, so its
    // neighbour starts at 710 + 500 + 8 = 1218. When narrowed, the width is what remains: 1280 -
    // 500 - 8 = 772. When shortened above, the height is 1000 - 410 - 8 = 582 and the main window
    // moves down to 590. In the last case neither way leaves the least size, so the full 800 by
    // 560 overlaps.
    const Case cases[] = {
        {"right, level with the top", QRect(0, 0, 1920, 1080), centred({1920, 1080}), {600, 500}, {{710, 335}, {1218, 335}, {600, 500}}},
        {"right, raised to stay on screen", QRect(0, 0, 1920, 1080), QRect(700, 800, 500, 200), {600, 500}, {{700, 800}, {1208, 580}, {600, 500}}},
        {"left when the right is short", QRect(0, 0, 1920, 1080), QRect(1300, 100, 500, 410), {600, 500}, {{1300, 100}, {692, 100}, {600, 500}}},
        {"below when neither side has room", QRect(0, 0, 1100, 1000), QRect(300, 10, 500, 410), {600, 500}, {{300, 10}, {300, 428}, {600, 500}}},
        {"above when only the top has room", QRect(0, 0, 1100, 1000), QRect(300, 580, 500, 410), {600, 500}, {{300, 580}, {300, 72}, {600, 500}}},
        {"a panel's room starts lower", QRect(0, 30, 1920, 1050), QRect(0, 30, 500, 410), {600, 500}, {{0, 30}, {508, 30}, {600, 500}}},
        {"room for both once the main window moves aside", QRect(0, 0, 1920, 1080), centred({1920, 1080}),
         {880, 480}, {{710, 182}, {710, 600}, {880, 480}}},
        {"no room for the whole window: narrower beside, the main window at the edge", QRect(0, 0, 1280, 800),
         QRect(300, 195, 500, 410), {800, 560}, {{0, 195}, {508, 195}, {772, 560}}},
        {"shorter, above, where the main window moves least", QRect(0, 0, 900, 1000), QRect(200, 300, 500, 410),
         {800, 700}, {{200, 590}, {100, 0}, {800, 582}}},
        {"taller than the screen: as tall as it", QRect(0, 0, 1366, 768), QRect(400, 100, 500, 410), {700, 900},
         {{158, 100}, {666, 0}, {700, 768}}},
        {"not even the least beside it: where it covers least", QRect(0, 0, 800, 600), QRect(150, 95, 500, 410),
         {800, 560}, {{150, 95}, {0, 40}, {800, 560}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const TPlacement placed = PlaceBeside(c.main, c.size, least, c.room, 8);
        EXPECT_EQ(placed.Main, c.expected.Main) << placed.Main.x() << "," << placed.Main.y();
        EXPECT_EQ(placed.Beside, c.expected.Beside) << placed.Beside.x() << "," << placed.Beside.y();
        EXPECT_EQ(placed.Size, c.expected.Size) << placed.Size.width() << "x" << placed.Size.height();
        EXPECT_TRUE(c.room.contains(QRect(placed.Beside, placed.Size))) << "off the screen";
        // Shrinking is justified only by avoiding overlap, so a window that was reduced yet still
        // meets the least size must not touch the main window. The last case keeps its full size
        // and is exempt.
        if (placed.Size != c.size && placed.Size.width() >= least.width() && placed.Size.height() >= least.height()) {
            EXPECT_FALSE(QRect(placed.Beside, placed.Size).intersects(QRect(placed.Main, c.main.size())))
                << "made smaller to cover nothing";
        }
        // The main window may be moved but not resized, hence its original size at the new
        // position.
        EXPECT_TRUE(c.room.contains(QRect(placed.Main, c.main.size()))) << "main window off the screen";
    }
}

}  // namespace
