// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/BoardGeometry.h"
#include "core/BoardModel.h"
#include "tests/support/StoryPrinter.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <random>

namespace {

// Nodes 1..3 on a row and 4 below 3, links 1-2 (5), 2-3 (7), 3-4 (9) and 1-4 (20).
TBoardModel FourNodeBoard()
{
    TBoardModel board;
    for (TPoint p : {TPoint{40, 40}, TPoint{120, 40}, TPoint{200, 40}, TPoint{200, 200}})
        board.AddNode(p);
    // The order of these calls counts: Links() is later expected to list the links as they were
    // set, not by node number.
    board.SetLink(1, 2, 5);
    board.SetLink(2, 3, 7);
    board.SetLink(3, 4, 9);
    board.SetLink(1, 4, 20);
    return board;
}

// The graph fields, which the story must add up to.
void ExpectSameBoard(const TBoardModel& actual, const TBoardModel& expected)
{
    // Leaves out the Story, so tests that care about it compare it themselves.
    EXPECT_EQ(actual.NodeCount, expected.NodeCount);
    // Only placed nodes are compared, as slots past NodeCount are not part of the graph. The
    // weights below are compared as a whole table, unused slots included.
    for (int i = 1; i <= expected.NodeCount; ++i)
        EXPECT_EQ(actual.NodePos[i], expected.NodePos[i]) << "node " << i;
    EXPECT_EQ(actual.StartNode, expected.StartNode);
    EXPECT_EQ(actual.EndNode, expected.EndNode);
    EXPECT_EQ(actual.EndFollowsLast, expected.EndFollowsLast);
    EXPECT_EQ(actual.Weights, expected.Weights);
}

TEST(BoardStory, ReplayingARandomStoryGivesTheSameBoard)
{
    // The fixed seed gives the same 200 boards on each run, so a failing round can be repeated by
    // its number.
    std::mt19937 random(7);
    for (int round = 0; round < 200; ++round) {
        SCOPED_TRACE(round);
        TBoardModel board;
        for (int action = 0; action < 60; ++action) {
            const int n = board.NodeCount;
            // Two of the five values place a node, so that boards grow quickly enough for links
            // and picks to find nodes to work on.
            switch (random() % 5) {
            case 0:
            case 1:
                // Braces evaluate their values from left to right, so x is always drawn before y
                // and the sequence stays the same everywhere.
                board.AddNode({int(random() % BoardSize), int(random() % BoardSize)});
                break;
            case 2:
                if (n >= 2) {
                    const int a = 1 + int(random() % n);
                    // Picks a node other than a, without a second try. With n = 4 and a = 3 the
                    // inner draw is 0, 1 or 2, which gives b = 4, 1 or 2. It needs n of at least
                    // 2, or the modulus n - 1 would be zero.
                    const int b = 1 + (a + int(random() % (n - 1))) % n;
                    // The + 1 lets MaxWeight itself come up, so both legal limits, 0 and
                    // MaxWeight, can be drawn.
                    board.SetLink(a, b, int(random() % (MaxWeight + 1)));
                }
                break;
            case 3:
                // Without a node there is nothing to pick, and n would be a modulus of zero.
                if (n >= 1)
                    (random() % 2 ? board.PickStart(1 + int(random() % n)) : board.PickEnd(1 + int(random() % n)));
                break;
            default:
                // Needs no node, so unlike links and picks it may come on an empty board, before
                // any end exists.
                board.FixEnd();
                break;
            }
        }
        TBoardModel replayed;
        replayed.Replay(board.Story);
        ExpectSameBoard(replayed, board);
        // Replaying must also record the same steps again, so a replayed board can itself be saved
        // and replayed without loss.
        EXPECT_EQ(replayed.Story, board.Story);
    }
}

TEST(BoardStory, StepsTheBoardCannotTakeAreNeitherDoneNorKept)
{
    struct Case {
        const char* name;
        TStoryStep step;
    };
    // The board has nodes 1 to 4, so 5 is the first number that is missing. The weights -1 and
    // 10000 lie just outside the legal range of 0 to 9999.
    const Case cases[] = {
        {"link to itself", TStoryStep::SetLink(2, 2, 4)},
        {"link to a missing node", TStoryStep::SetLink(1, 5, 4)},
        {"link from node 0", TStoryStep::SetLink(0, 1, 4)},
        {"weight below 0", TStoryStep::SetLink(1, 2, -1)},
        {"weight above 9999", TStoryStep::SetLink(1, 2, 10000)},
        {"start on a missing node", TStoryStep::PickStart(5)},
        {"end on a negative node", TStoryStep::PickEnd(-1)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TBoardModel board = FourNodeBoard();
        const TBoardModel before = board;
        board.Apply(c.step);
        ExpectSameBoard(board, before);
        // Checked apart from the board, because a refused step left in the story would come back
        // at each replay.
        EXPECT_EQ(board.Story, before.Story);
    }
}

TEST(BoardStory, APlacementPastTheCapacityIsNotKept)
{
    TBoardModel board;
    // Three placements more than fit. The story must stop growing where the board does, at one
    // step for each node placed.
    for (int i = 0; i < MaxNodes + 3; ++i)
        board.Apply(TStoryStep::PlaceNode({i, i}));
    EXPECT_EQ(board.NodeCount, MaxNodes);
    EXPECT_EQ(board.Story.size(), std::size_t(MaxNodes));
}

TEST(BoardEdits, MovingANodeKeepsItsLinksAndWeights)
{
    TBoardModel board = FourNodeBoard();
    board.MoveNode(2, {150, 200});
    EXPECT_EQ(board.NodePos[2], (TPoint{150, 200}));
    EXPECT_EQ(board.NodePos[1], (TPoint{40, 40}));
    EXPECT_EQ(board.Weights[1][2], 5);
    // Read from the far end, 3 to 2, to show that both directions of a link survive the move.
    EXPECT_EQ(board.Weights[3][2], 7);
    EXPECT_EQ(board.NodeCount, 4);
}

// The ball is drawn from 10 pixels before its node to 9 after it across, 8 down.
TEST(BoardEdits, AMovedNodeKeepsItsWholeBallOnTheBoard)
{
    struct Case {
        const char* name;
        TPoint to;
        TPoint at;
    };
    // The node is pulled back to the nearest allowed place, each axis by itself. Across, the ball
    // ends at x - 10 + 20, which may reach 320, so x stops at 310; down, it is one pixel shorter
    // and y stops at 311. At the left and top both stop at 10.
    const Case cases[] = {
        {"inside", {10, 310}, {10, 310}},
        {"past the right edge", {405, 160}, {310, 160}},
        {"half over the right edge", {319, 160}, {310, 160}},
        {"past the left and top edges", {-30, 4}, {10, 10}},
        {"past the bottom edge", {100, 9999}, {100, 311}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TBoardModel board = FourNodeBoard();
        board.MoveNode(2, c.to);
        EXPECT_EQ(board.NodePos[2], c.at);
        // Works out the ball again from the drawing constants, so the literal positions above
        // cannot drift away from the size of the ball unnoticed.
        const TPoint ballTopLeft{c.at.X - BallReach, c.at.Y - BallReach};
        EXPECT_GE(std::min(ballTopLeft.X, ballTopLeft.Y), 0);
        EXPECT_LE(ballTopLeft.X + BallWidth, BoardSize);
        EXPECT_LE(ballTopLeft.Y + BallHeight, BoardSize);
    }
}

TEST(BoardEdits, DeletingANodeRenumbersTheOthersAndDropsItsLinks)
{
    TBoardModel board = FourNodeBoard();
    // The numbers above the deleted one move down by one: 3 becomes 2 and 4 becomes 3, and their
    // positions and weights have to move with them.
    board.DeleteNode(2);

    ASSERT_EQ(board.NodeCount, 3);
    EXPECT_EQ(board.NodePos[2], (TPoint{200, 40}));
    EXPECT_EQ(board.NodePos[3], (TPoint{200, 200}));
    EXPECT_EQ(board.Weights[2][3], 9) << "3-4 became 2-3";
    EXPECT_EQ(board.Weights[1][3], 20) << "1-4 became 1-3";
    EXPECT_EQ(board.Weights[1][2], NoLink) << "1-2 went with node 2";
    // Slot 4 is free again and the next node placed will use it, so a weight left there would give
    // that node a link nobody drew.
    for (int i = 1; i <= MaxNodes; ++i) {
        EXPECT_EQ(board.Weights[i][i], 0);
        EXPECT_EQ(board.Weights[i][4], i == 4 ? 0 : NoLink) << "nothing is left on the old last slot";
    }
}

TEST(BoardEdits, DeletingANodeUnsetsItsPicksAndKeepsTheOthersOnTheirNodes)
{
    struct Case {
        const char* name;
        int pickedStart, pickedEnd;  // NoNode: left as placing made them (1 and 4)
        int deleted;
        int start, end;
    };
    // A pick on the deleted node becomes NoNode and does not pass to a neighbour. A pick above it
    // moves down with its node: picks 3 and 4 become 2 and 3 when node 1 goes. A pick below it
    // stays, as start 1 does when node 2 goes.
    const Case cases[] = {
        {"first node, the default start", NoNode, NoNode, 1, NoNode, 3},
        {"last node, the following end", NoNode, NoNode, 4, 1, NoNode},
        {"a middle node", NoNode, NoNode, 2, 1, 3},
        {"picked start", 3, NoNode, 3, NoNode, 3},
        {"picked end", NoNode, 2, 2, 1, NoNode},
        {"below both picks", 3, 4, 1, 2, 3},
        {"between the picks", 1, 4, 2, 1, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TBoardModel board = FourNodeBoard();
        if (c.pickedStart != NoNode)
            board.PickStart(c.pickedStart);
        if (c.pickedEnd != NoNode)
            board.PickEnd(c.pickedEnd);
        board.DeleteNode(c.deleted);
        EXPECT_EQ(board.StartNode, c.start);
        EXPECT_EQ(board.EndNode, c.end);

        // The story has to account for the deletion as well, so that a replay ends with the same
        // unset or renumbered picks.
        TBoardModel replayed;
        replayed.Replay(board.Story);
        ExpectSameBoard(replayed, board);
    }
}

TEST(BoardEdits, AFollowingEndGoesOnFollowingAfterADeletion)
{
    TBoardModel board = FourNodeBoard();
    // This unsets the end but does not stop it from following. Three nodes are left, so the next
    // one placed is number 4 again and takes the end.
    board.DeleteNode(4);
    board.AddNode({300, 300});
    EXPECT_EQ(board.EndNode, 4);
}

TEST(BoardEdits, DeletingAndReweightingALinkTouchEveryTimeItWasSet)
{
    TBoardModel board = FourNodeBoard();
    // Sets 1-2 a second time, from its other end, after the 5 set by FourNodeBoard. If deleting
    // dealt with the later setting only, the earlier weight could come back.
    board.SetLink(2, 1, 11);

    // A copy, so that the deletion further down starts from a board whose weights were not
    // changed.
    TBoardModel reweighted = board;
    reweighted.ChangeWeight(1, 2, 3);
    EXPECT_EQ(reweighted.Weights[1][2], 3);
    EXPECT_EQ(reweighted.Weights[2][1], 3);
    EXPECT_EQ(reweighted.Weights[2][3], 7);
    reweighted.ChangeWeight(1, 2, MaxWeight + 1);
    EXPECT_EQ(reweighted.Weights[1][2], 3) << "an illegal weight changes nothing";

    board.DeleteLink(2, 1);
    EXPECT_EQ(board.Weights[1][2], NoLink);
    EXPECT_EQ(board.Weights[2][1], NoLink);
    // The remaining links keep the order in which they were set. Sorted by node number, 1-4 would
    // come first.
    EXPECT_EQ(board.Links(), (std::vector<TLinkEnds>{{2, 3}, {3, 4}, {1, 4}}));
}

TEST(BoardEdits, HitLinkFindsTheLineNearThePointer)
{
    const TBoardModel board = FourNodeBoard();
    struct Case {
        const char* name;
        TPoint p;
        std::optional<TLinkEnds> expected;
    };
    // A link is hit up to 3 pixels from its line; 4 is too far. (300,40) lies in line with the top
    // row but 100 pixels past node 3, so the distance counts to the segment and not to the endless
    // line.
    const Case cases[] = {
        {"on 1-2", {80, 40}, TLinkEnds{1, 2}},          {"3 pixels off 2-3", {160, 43}, TLinkEnds{2, 3}},
        {"4 pixels off 2-3", {160, 44}, std::nullopt},  {"past the last node", {300, 40}, std::nullopt},
        {"empty board area", {160, 250}, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(board.HitLink(c.p), c.expected);
    }
}

TEST(BoardEdits, TheLaterOfTwoCrossingLinksIsHit)
{
    TBoardModel board;
    for (TPoint p : {TPoint{0, 0}, TPoint{100, 100}, TPoint{0, 100}, TPoint{100, 0}})
        board.AddNode(p);
    // Both links pass exactly through (50,50), so distance cannot decide and the one set later is
    // taken.
    board.SetLink(1, 2, 1);
    board.SetLink(3, 4, 1);
    EXPECT_EQ(board.HitLink({50, 50}), (TLinkEnds{3, 4}));
}

TEST(BoardModelHitNode, AnyPointAtAllIsSafe)
{
    TBoardModel board;
    // The node sits at the far ends of the int range, so its distance to other points does not fit
    // in an int and must be worked out in a wider type.
    board.AddNode({INT_MAX, INT_MIN});
    board.AddNode({0, 0});
    EXPECT_EQ(board.HitNode({INT_MIN, INT_MAX}), NoNode);
    // Five pixels off on each axis is still a hit, so the extreme position is kept and measured
    // correctly.
    EXPECT_EQ(board.HitNode({INT_MAX - 5, INT_MIN + 5}), 1);
    // The y values differ by 4294967295, which wraps to -1 in 32 bits and would look like a hit
    // next to the centre.
    EXPECT_EQ(board.HitNode({INT_MAX, INT_MAX}), NoNode);
    EXPECT_FALSE(board.HitLink({INT_MIN, INT_MIN}));
}

}  // namespace
