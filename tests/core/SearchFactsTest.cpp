// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/SearchFacts.h"
#include "tests/support/TestBoards.h"

#include <gtest/gtest.h>

namespace {

// Runs the search from node 1 on small hand-made boards and compares the counts it reports with
// figures worked out by hand. Each case goes through MeasureSearch once, and its name labels any
// failure. Together the cases separate three things that are easily mixed up: a distance that
// drops, a tie over which node to settle next, and an equal offer that leaves a label alone.
TEST(SearchFacts, CountsLoweredDistancesTiesAndRouteLinks)
{
    struct Case {
        const char* name;
        TBoardModel board;
        int lowered;
        int choiceTies;
        int reachTies;
        std::vector<int> routeLinks;  // nodes 1..n
    };
    // Reaching a node for the first time is no lowering, but each later drop counts. In the last
    // case 4 goes 20, 11, 3 and 3 goes 9, 2, which makes three.
    const Case cases[] = {
        {"the direct link is dearer: 3 is lowered through 2",
         Board(3, {{1, 2, 4}, {2, 3, 5}, {1, 3, 10}}),
         1,
         0,
         0,
         {0, 1, 2}},
        {"the path through 2 only ties the direct link",
         Board(3, {{1, 2, 4}, {2, 3, 5}, {1, 3, 9}}),
         0,
         0,
         1,
         {0, 1, 1}},
        {"2 and 3 are both 3 away: the first choice is a tie",
         Board(4, {{1, 2, 3}, {1, 3, 3}, {2, 4, 1}, {3, 4, 2}}),
         0,
         1,
         0,
         {0, 1, 1, 2}},
        {"an equal offer to a settled node is no tie", Board(3, {{1, 2, 1}, {1, 3, 1}, {2, 3, 0}}), 0, 1, 1, {0, 1, 1}},
        {"a node never reached has no route", Board(3, {{1, 2, 7}}), 0, 0, 0, {0, 1, 0}},
        {"every later node lowered",
         Board(4, {{1, 2, 1}, {1, 3, 9}, {1, 4, 20}, {2, 3, 1}, {3, 4, 1}, {2, 4, 10}}),
         3,
         0,
         0,
         {0, 1, 2, 3}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const TSearchFacts facts = MeasureSearch(c.board.Weights, 1, c.board.NodeCount);
        EXPECT_EQ(facts.Lowered, c.lowered);
        EXPECT_EQ(facts.ChoiceTies, c.choiceTies);
        EXPECT_EQ(facts.ReachTies, c.reachTies);
        // Slot 0 belongs to no node, so the copy starts at 1.
        const std::vector<int> routeLinks(facts.RouteLinks.begin() + 1,
                                          facts.RouteLinks.begin() + 1 + c.board.NodeCount);
        EXPECT_EQ(routeLinks, c.routeLinks);
    }
}

}  // namespace
