// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/BoardGeometry.h"

#include <gtest/gtest.h>

namespace {

// Each row fixes two segments, a-b and c-d, and whether they share a point. Touching counts as
// meeting, so an end lying on the other segment is enough, and so is an overlap along one line.
TEST(BoardGeometry, SegmentsMeetWhereTheyCrossOrTouch)
{
    struct Case {
        const char* name;
        TPoint a, b, c, d;
        bool meet;
    };
    // The last two rows rule out shortcuts. The line through (0,0)-(4,4) crosses the other one at
    // (5,5), but the segment stops before it. The segment (1,0)-(10,8) stays below the diagonal
    // from x = 1 to x = 10, so the two never touch although their bounding boxes overlap.
    const Case cases[] = {
        {"crossing", {0, 0}, {10, 10}, {0, 10}, {10, 0}, true},
        {"parallel", {0, 0}, {10, 0}, {0, 5}, {10, 5}, false},
        {"an end on the other", {0, 0}, {10, 0}, {5, 0}, {5, 10}, true},
        {"in line, overlapping", {0, 0}, {10, 0}, {5, 0}, {15, 0}, true},
        {"in line, apart", {0, 0}, {10, 0}, {11, 0}, {20, 0}, false},
        {"lines cross past an end", {0, 0}, {4, 4}, {0, 10}, {10, 0}, false},
        {"spans overlap, segments do not", {0, 0}, {10, 10}, {1, 0}, {10, 8}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(SegmentsMeet(c.a, c.b, c.c, c.d), c.meet);
        // Swaps the two segments and also turns a-b round, so neither the order of the segments
        // nor the direction of one may matter.
        EXPECT_EQ(SegmentsMeet(c.c, c.d, c.b, c.a), c.meet) << "whatever the order";
    }
}

TEST(BoardGeometry, PassesWithinMeasuresToTheNearestPointOfTheSegment)
{
    struct Case {
        const char* name;
        TPoint a, b, p;
        bool within;
    };
    // The limit itself is outside: 12 px is not within 12, 11 px is. Off the diagonal the distance
    // is the difference of x and y over the root of 2, so (50,67) gives 17 / 1.414 = 12.02 and
    // (50,66) gives 11.3. Past an end the distance runs to that end: (130,5) is 5 px from the
    // endless line but about 30 px from (100,0).
    const Case cases[] = {
        {"12 px above the middle", {0, 0}, {100, 0}, {50, 12}, false},
        {"11 px above the middle", {0, 0}, {100, 0}, {50, 11}, true},
        {"12.02 px off a diagonal", {0, 0}, {100, 100}, {50, 67}, false},
        {"11.3 px off a diagonal", {0, 0}, {100, 100}, {50, 66}, true},
        {"10 px past the end", {0, 0}, {100, 0}, {110, 0}, true},
        {"12.04 px past the end", {0, 0}, {100, 0}, {112, 1}, false},
        {"beside the line, far past the end", {0, 0}, {100, 0}, {130, 5}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(PassesWithin(c.a, c.b, c.p, 12), c.within);
        EXPECT_EQ(PassesWithin(c.b, c.a, c.p, 12), c.within) << "whatever the direction";
    }
}

TEST(BoardGeometry, SegmentMeetsBoxWhenItPassesThroughAPixelOfIt)
{
    // Pixels 10..19 both ways.
    const TBox box{10, 10, 20, 20};
    struct Case {
        const char* name;
        TPoint a, b;
        bool meets;
    };
    // Right and Bottom lie one past the last pixel, so row 19 meets the box and row 20 does not.
    // At the corner, the points of the line from (0,19) to (19,0) add up to 19 while pixel (10,10)
    // adds up to 20, so that line just misses; the next one runs through (10,10).
    const Case cases[] = {
        {"across", {0, 15}, {30, 15}, true},
        {"along the row above", {0, 9}, {30, 9}, false},
        {"along the last row", {0, 19}, {30, 19}, true},
        {"along the row below", {0, 20}, {30, 20}, false},
        {"from inside out", {15, 15}, {100, 100}, true},
        {"past the corner", {0, 19}, {19, 0}, false},
        {"through the corner", {0, 20}, {20, 0}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(SegmentMeetsBox(c.a, c.b, box), c.meets);
    }
}

TEST(BoardGeometry, BoxesOfBallsAndWeights)
{
    // The ball is not centred evenly: it covers columns 90..109 and rows 90..108 around (100,100),
    // 20 pixels across and 19 down.
    EXPECT_EQ(BallBox({100, 100}), (TBox{90, 90, 110, 109}));
    // The painter writes 12 for the link (50,50)-(150,90) from (100,70).
    EXPECT_EQ(WeightBox({50, 50}, {150, 90}, 12), (TBox{100, 70, 112, 82}));
    // The box starts at the midpoint and widens by 6 pixels a digit: 7 ends at 106 where 12 ended
    // at 112. The link is given from its other end here, which must not move the box.
    EXPECT_EQ(WeightBox({150, 90}, {50, 50}, 7), (TBox{100, 70, 106, 82}));
    EXPECT_EQ(WeightBox({0, 0}, {5, 5}, 0), (TBox{2, 2, 8, 14})) << "halves rounded down";
    EXPECT_EQ(WeightBox({0, 0}, {5, 5}, 9999).Right, 2 + 4 * WeightDigitWidth);

    // The two boxes share just pixel (9,9). In the next two checks one box starts where the
    // other's exclusive edge lies, so they share none.
    EXPECT_TRUE(Overlap({0, 0, 10, 10}, {9, 9, 20, 20}));
    EXPECT_FALSE(Overlap({0, 0, 10, 10}, {10, 0, 20, 10})) << "side by side";
    EXPECT_FALSE(Overlap({0, 0, 10, 10}, {0, 10, 10, 20})) << "one above the other";
}

// Each link's weight is written at its midpoint, here (100,100): the digits
// in rows 102..109, from column 100 to 105 (one digit) or 111 (two).
TEST(BoardGeometry, LinesAndTheDigitsOfWeights)
{
    struct Case {
        const char* name;
        TPoint a, b;
        std::int32_t maxWeight;
        bool clear;
    };
    // A line may touch or cross its own digits, but not run along their side. The shallow line
    // rises to row 101, next to the digits, at about column 105: one digit ends there and is
    // touched once, while two digits go on to column 111 and have the line along them. The seed 11
    // link has its midpoint at (57,141), so its digits start there and not at (100,100).
    const Case cases[] = {
        {"horizontal, along the row above the digits", {40, 100}, {160, 100}, 9, true},
        {"vertical, under the white box", {100, 40}, {100, 160}, 99, true},
        {"steep, down along the left of the digits", {110, 40}, {90, 160}, 9, false},
        {"seed 11's link 2-3", {66, 42}, {48, 241}, 9, false},
        {"45 degrees, leaving a digit at its side", {60, 60}, {140, 140}, 9, true},
        {"45 degrees, leaving two digits", {60, 60}, {140, 140}, 99, true},
        {"shallow, touching one digit once", {20, 92}, {180, 108}, 9, true},
        {"shallow, along the right of two digits", {20, 92}, {180, 108}, 99, false},
        {"steep, down and out below", {90, 60}, {110, 140}, 99, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(LineClearOfOwnWeight(c.a, c.b, c.maxWeight), c.clear);
        EXPECT_EQ(LineClearOfOwnWeight(c.b, c.a, c.maxWeight), c.clear) << "drawn the other way";
    }

    // Another link's line keeps a white pixel from the digits, at every side.
    const TBox weight = WeightBox({80, 100}, {120, 100}, 42);
    // The distance is taken from the digits, columns 100..111 and rows 102..109, and not from the
    // box, which starts at row 100. So column 99 is too close and 98 is clear, and row 100 is
    // clear although it lies inside the box.
    EXPECT_FALSE(LineClearOfWeight({99, 40}, {99, 160}, weight)) << "beside the first digit";
    EXPECT_TRUE(LineClearOfWeight({98, 40}, {98, 160}, weight));
    EXPECT_FALSE(LineClearOfWeight({112, 40}, {112, 160}, weight)) << "beside the last digit";
    EXPECT_TRUE(LineClearOfWeight({113, 40}, {113, 160}, weight));
    EXPECT_FALSE(LineClearOfWeight({40, 101}, {160, 101}, weight)) << "over the digits";
    EXPECT_TRUE(LineClearOfWeight({40, 100}, {160, 100}, weight));
    EXPECT_TRUE(LineClearOfWeight({40, 111}, {160, 111}, weight)) << "under the digits";
}

}  // namespace
