// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/BoardModel.h"

#include <gtest/gtest.h>

#include <climits>

namespace {

// Places the points through AddNode, so they get the numbers 1, 2, 3 in the order given, and the
// start and end are set as they would be by hand. A point past the capacity would be dropped
// without notice, so callers keep their lists short.
TBoardModel BoardWithNodes(std::initializer_list<TPoint> points)
{
    TBoardModel board;
    for (TPoint p : points)
        board.AddNode(p);
    return board;
}

TEST(BoardModelReset, EmptiesNodesLinksAndEnds)
{
    TBoardModel board = BoardWithNodes({{10, 10}, {50, 50}});
    board.SetLink(1, 2, 7);
    // Turned off first, so that the check below proves that Reset turns it on again.
    board.EndFollowsLast = false;
    board.Reset();

    EXPECT_EQ(board.NodeCount, 0);
    EXPECT_EQ(board.StartNode, NoNode);
    EXPECT_EQ(board.EndNode, NoNode);
    EXPECT_TRUE(board.EndFollowsLast);
    // Goes through the whole table and not just the two nodes used, because a weight left in any
    // slot would link a node placed there later. The diagonal holds 0, all other entries NoLink.
    for (int i = 1; i <= MaxNodes; ++i) {
        for (int j = 1; j <= MaxNodes; ++j)
            ASSERT_EQ(board.Weights[i][j], i == j ? 0 : NoLink) << i << "-" << j;
    }
}

TEST(BoardModelReset, KeepsGestureBookkeepingAndLastRoute)
{
    // The fields are set directly, without nodes behind them, as the test only asks whether Reset
    // leaves them alone.
    TBoardModel board;
    board.LinkSource = 3;
    board.LinkTarget = 4;
    board.SourceHit = true;
    board.TargetHit = true;
    board.Route.Count = 2;
    board.Route.Cost = 12;
    board.Reset();

    EXPECT_EQ(board.LinkSource, 3);
    EXPECT_EQ(board.LinkTarget, 4);
    EXPECT_TRUE(board.SourceHit);
    EXPECT_TRUE(board.TargetHit);
    EXPECT_EQ(board.Route.Count, 2);
    EXPECT_EQ(board.Route.Cost, 12);
}

TEST(BoardModelAddNode, NumbersInPlacementOrderAndReportsLabelChanges)
{
    TBoardModel board;
    // The first node becomes start and end at once, so both labels change. The second one takes
    // over the end only.
    const auto first = board.AddNode({5, 6});
    const auto second = board.AddNode({70, 80});

    ASSERT_TRUE(first && second);
    EXPECT_EQ(first->Number, 1);
    EXPECT_TRUE(first->StartChanged);
    EXPECT_TRUE(first->EndChanged);
    EXPECT_EQ(second->Number, 2);
    EXPECT_FALSE(second->StartChanged);
    EXPECT_TRUE(second->EndChanged);
    EXPECT_EQ(board.NodePos[1], (TPoint{5, 6}));
    EXPECT_EQ(board.NodePos[2], (TPoint{70, 80}));
}

TEST(BoardModelAddNode, EndFollowsNewNodesUntilTheEndIsPicked)
{
    TBoardModel board = BoardWithNodes({{10, 10}, {40, 10}, {70, 10}});
    EXPECT_EQ(board.StartNode, 1);
    EXPECT_EQ(board.EndNode, 3);

    // With the flag off, a new node leaves the end where it was, here on 3, and AddNode reports no
    // change of the end.
    board.EndFollowsLast = false;  // the end-pick tool was chosen
    const auto fourth = board.AddNode({100, 10});
    ASSERT_TRUE(fourth);
    EXPECT_FALSE(fourth->EndChanged);
    EXPECT_EQ(board.EndNode, 3);
    EXPECT_EQ(board.StartNode, 1);
}

TEST(BoardModelAddNode, EndPickChosenOnEmptyBoardLeavesNoEnd)
{
    TBoardModel board;
    // The flag is off before there is any node, so no placement sets the end. The start does not
    // depend on the flag and still goes to node 1.
    board.EndFollowsLast = false;
    board.AddNode({10, 10});
    board.AddNode({40, 40});

    EXPECT_EQ(board.StartNode, 1);
    EXPECT_EQ(board.EndNode, NoNode);
}

TEST(BoardModelAddNode, RefusesNodeBeyondCapacityAndWritesNothing)
{
    TBoardModel board;
    for (int i = 0; i < MaxNodes; ++i)
        ASSERT_TRUE(board.AddNode({10 * i, 5}));
    // A full copy to compare with, since a refused node must leave every position and weight as it
    // was, and must not pull the end along.
    const TBoardModel before = board;

    EXPECT_FALSE(board.AddNode({300, 300}));
    EXPECT_EQ(board.NodeCount, MaxNodes);
    EXPECT_EQ(board.EndNode, MaxNodes);
    EXPECT_EQ(board.NodePos, before.NodePos);
    EXPECT_EQ(board.Weights, before.Weights);
}

TEST(BoardModelHitNode, SquareOfNineteenPixelsAroundTheCentre)
{
    const TBoardModel board = BoardWithNodes({{100, 100}});
    struct Case {
        const char* name;
        TPoint p;
        int expected;
    };
    // A hit is up to 9 pixels off on each axis, 9 + 1 + 9 = 19 pixels a side. The axes are tested
    // separately: the corner (109,109) is a hit although it is almost 13 pixels from the centre.
    const Case cases[] = {
        {"centre", {100, 100}, 1},       {"9 right", {109, 100}, 1},     {"10 right", {110, 100}, NoNode},
        {"9 left", {91, 100}, 1},        {"10 left", {90, 100}, NoNode}, {"9 up", {100, 91}, 1},
        {"10 down", {100, 110}, NoNode}, {"corner", {109, 109}, 1},      {"far", {200, 10}, NoNode},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(board.HitNode(c.p), c.expected);
    }
}

TEST(BoardModelHitNode, OverlappingNodesHitTheLowestNumber)
{
    const TBoardModel board = BoardWithNodes({{100, 100}, {108, 100}});
    // This point is 5 pixels from node 1 and 3 from node 2, so the lower number wins over the
    // nearer centre. At 112 node 1 is 12 pixels away and out of reach.
    EXPECT_EQ(board.HitNode({105, 100}), 1);
    EXPECT_EQ(board.HitNode({112, 100}), 2);
}

TEST(BoardModelHitNode, EmptyBoardHitsNothing)
{
    const TBoardModel board;
    // No slot of NodePos may answer before a node is placed in it, not even for the origin.
    EXPECT_EQ(board.HitNode({0, 0}), NoNode);
}

TEST(BoardModelNodeNear, NearestCentreWithinReach)
{
    // Node 3 lies between 1 and 2, so the order of the numbers differs from the order along the
    // row.
    const TBoardModel board = BoardWithNodes({{100, 100}, {140, 100}, {120, 100}});
    struct Case {
        const char* name;
        TPoint p;
        int reach;
        int expected;
    };
    // Unlike HitNode this measures true distance, and the reach itself still counts. (85,85) is 15
    // off on each axis but 21.2 away, so it misses. (111,100) is 11 from node 1 and 9 from node 3,
    // so 3 wins; at (110,100) both are 10 away and the lower number is taken. The last row has
    // differences too large for an int, so the distance needs a wider type.
    const Case cases[] = {
        {"centre", {100, 100}, 20, 1},
        {"past the hit square, within reach", {86, 100}, 20, 1},
        {"at reach exactly", {100, 80}, 20, 1},
        {"a pixel past reach", {100, 79}, 20, NoNode},
        {"diagonal beyond reach", {85, 85}, 20, NoNode},
        {"nearer the second", {133, 100}, 20, 2},
        {"between 1 and 3, nearer 3", {111, 100}, 20, 3},
        {"equally near 1 and 3: the lower number", {110, 100}, 20, 1},
        {"no reach at all", {101, 100}, 0, NoNode},
        {"far off the board", {INT_MIN, INT_MAX}, 20, NoNode},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(board.NodeNear(c.p, c.reach), c.expected);
    }
}

TEST(BoardModelProposeWeight, OneUnitPerNinePixelsRounded)
{
    struct Case {
        const char* name;
        TPoint a, b;
        std::int32_t expected;
    };
    // The weight is the straight distance over 9, rounded to the nearest whole number. Sides of 30
    // and 40 give 50 / 9 = 5.6, so 6; 4 pixels give 0.4, so 0; 5 pixels give 0.6, so 1; the board
    // diagonal is 451.1 / 9 = 50.1, so 50.
    const Case cases[] = {
        {"90 pixels across", {10, 10}, {100, 10}, 10}, {"50 pixels diagonal", {0, 0}, {30, 40}, 6},
        {"reversed order", {30, 40}, {0, 0}, 6},       {"same place", {50, 50}, {50, 50}, 0},
        {"4 pixels apart", {50, 50}, {54, 50}, 0},     {"5 pixels apart", {50, 50}, {50, 55}, 1},
        {"board diagonal", {0, 0}, {319, 319}, 50},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const TBoardModel board = BoardWithNodes({c.a, c.b});
        EXPECT_EQ(board.ProposeWeight(1, 2), c.expected);
    }
}

TEST(BoardModelProposeWeight, NodeWithItselfIsZero)
{
    const TBoardModel board = BoardWithNodes({{80, 20}});
    EXPECT_EQ(board.ProposeWeight(1, 1), 0);
}

TEST(BoardModelSetLink, WritesBothDirectionsAndOverwrites)
{
    TBoardModel board = BoardWithNodes({{0, 0}, {1, 1}, {2, 2}, {3, 3}, {4, 4}});
    board.SetLink(2, 5, 7);
    EXPECT_EQ(board.Weights[2][5], 7);
    EXPECT_EQ(board.Weights[5][2], 7);

    // Naming the ends the other way round means the same link, so the new weight replaces the old
    // one in both entries.
    board.SetLink(5, 2, 4);
    EXPECT_EQ(board.Weights[2][5], 4);
    EXPECT_EQ(board.Weights[5][2], 4);
}

TEST(BoardModelPick, StartAndEndTakeThePickedNodes)
{
    TBoardModel board = BoardWithNodes({{0, 0}, {40, 0}, {80, 0}});
    // The start may have a higher number than the end; the picks are not put in order.
    board.PickStart(2);
    board.PickEnd(1);
    EXPECT_EQ(board.StartNode, 2);
    EXPECT_EQ(board.EndNode, 1);
}

}  // namespace
