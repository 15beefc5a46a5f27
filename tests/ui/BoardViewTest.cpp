// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/BoardView.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QPainter>

namespace {

// Where pointer positions land on the board, as the screen's device pixel
// ratio makes them: whole at 1, halves at 2, thirds at 1.5.
TEST(BoardView, PointerPositionsMapToTheBoardPixelUnderThem)
{
    struct Case {
        const char* name;
        QPointF position;
        TPoint expected;
    };
    const Case cases[] = {
        {"ratio 1", {10, 20}, {10, 20}},
        {"ratio 2, second half of a pixel", {10.5, 20.5}, {10, 20}},
        {"ratio 1.5, two thirds into a pixel", {10 + 2.0 / 3, 20 + 2.0 / 3}, {10, 20}},
        {"ratio 1.5, one third into a pixel", {11 + 1.0 / 3, 19 + 1.0 / 3}, {11, 19}},
        {"left of the board", {-0.5, 3}, {-1, 3}},
        {"last pixel", {319.9, 319.5}, {319, 319}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(TBoardView::BoardPoint(c.position), c.expected);
    }
}

// Lines of the board stay even at a fractional ratio, and crisp at a whole one.
TEST(BoardView, ShowsTheBoardCrispAtWholeRatiosAndEvenAtFractionalOnes)
{
    QImage picture(BoardSize, BoardSize, QImage::Format_RGB32);
    picture.fill(Qt::white);
    for (int y = 0; y < BoardSize; ++y) {
        picture.setPixel(100, y, qRgb(0, 0, 0));
        picture.setPixel(101 + 2, y, qRgb(0, 0, 0));
    }
    TBoardView view(picture);
    view.resize(BoardSize, BoardSize);
    for (const qreal ratio : {1.0, 1.5, 2.0}) {
        SCOPED_TRACE(ratio);
        QImage screen(qRound(BoardSize * ratio), qRound(BoardSize * ratio), QImage::Format_RGB32);
        screen.setDevicePixelRatio(ratio);
        view.render(&screen);
        // Each one-pixel line as its run of screen pixels that are not white,
        // and the ink in it: how much darker than white, added up.
        const int row = qRound(160 * ratio);
        std::vector<int> widths;
        std::vector<int> inks;
        for (int x = 0; x < screen.width(); ++x) {
            const int ink = 255 - qRed(screen.pixel(x, row));
            if (ink == 0)
                continue;
            if (x == 0 || qRed(screen.pixel(x - 1, row)) == 255) {
                widths.push_back(0);
                inks.push_back(0);
            }
            ++widths.back();
            inks.back() += ink;
        }
        ASSERT_EQ(inks.size(), 2u);
        EXPECT_NEAR(inks[0], 255 * ratio, 255 * 0.1) << "as much ink as the line is wide on screen";
        EXPECT_NEAR(inks[1], inks[0], 255 * 0.1) << "both lines alike";
        if (ratio == std::floor(ratio)) {
            EXPECT_EQ(widths[0], int(ratio)) << "crisp";
            EXPECT_EQ(widths[1], int(ratio)) << "crisp";
        }
    }
}

}  // namespace
