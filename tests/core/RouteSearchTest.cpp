// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/BoardModel.h"
#include "core/disktrat.h"
#include "tests/support/RouteReference.h"
#include "tests/support/TestBoards.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <random>
#include <vector>

namespace {

// Runs the search between the board's current picks and leaves the result in board.Route, where
// the tests read it.
void Search(TBoardModel& board)
{
    ShortestRoute(board.Weights, board.Route, board.StartNode, board.EndNode, board.NodeCount);
}

TEST(ShortestRoute, SmallBoards)
{
    struct Case {
        const char* name;
        TBoardModel board;
        int start, end;
        std::vector<int> nodes;
        std::int32_t cost;
    };
    // The cases of 999 and 9999, and the total of 24998, check that no ordinary distance is
    // mistaken for a missing link. In the last case 3 is linked before 2, yet both are at 1 and
    // the lower number is settled first, so 4 is reached through 2.
    const Case cases[] = {
        {"one hop", Board(2, {{1, 2, 5}}), 1, 2, {1, 2}, 5},
        {"two hops", Board(3, {{1, 2, 4}, {2, 3, 5}}), 1, 3, {1, 2, 3}, 9},
        {"equal total keeps the direct link found first", Board(3, {{1, 2, 4}, {2, 3, 5}, {1, 3, 9}}), 1, 3, {1, 3}, 9},
        {"cheaper detour wins", Board(3, {{1, 2, 4}, {2, 3, 4}, {1, 3, 9}}), 1, 3, {1, 2, 3}, 8},
        {"route through a later node", Board(4, {{1, 4, 7}, {4, 2, 3}, {1, 2, 11}}), 1, 2, {1, 4, 2}, 10},
        {"start other than the first node", Board(3, {{1, 2, 4}, {2, 3, 5}}), 3, 1, {3, 2, 1}, 9},
        {"long links still count", Board(3, {{1, 2, 600}, {2, 3, 600}}), 1, 3, {1, 2, 3}, 1200},
        {"an isolated node is not a stepping stone", Board(3, {{1, 3, 2000}}), 1, 3, {1, 3}, 2000},
        {"a weight of 999 is an ordinary link", Board(2, {{1, 2, 999}}), 1, 2, {1, 2}, 999},
        {"zero-weight links", Board(3, {{1, 2, 0}, {2, 3, 0}}), 1, 3, {1, 2, 3}, 0},
        {"total beyond 9999", Board(4, {{1, 2, 9999}, {2, 3, 9999}, {3, 4, 5000}}), 1, 4, {1, 2, 3, 4}, 24998},
        {"a direct link of 9999 is reachable", Board(2, {{1, 2, 9999}}), 1, 2, {1, 2}, 9999},
        {"equal distances settle the lower number first",
         Board(4, {{1, 3, 1}, {1, 2, 1}, {3, 4, 1}, {2, 4, 1}}),
         1,
         4,
         {1, 2, 4},
         2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases are const, so the picks and the search work on a copy.
        TBoardModel board = c.board;
        board.PickStart(c.start);
        board.PickEnd(c.end);
        Search(board);
        EXPECT_EQ(RouteNodes(board.Route), c.nodes);
        EXPECT_EQ(board.Route.Cost, c.cost);
        EXPECT_TRUE(RouteFound(board.Route, board.StartNode, board.EndNode));
    }
}

TEST(ShortestRoute, UnreachableEndCostsNoLink)
{
    // Nothing is picked: the start is then the first node and the end follows the last one added,
    // here 3, which has no link.
    TBoardModel board = Board(3, {{1, 2, 4}});
    Search(board);
    EXPECT_EQ(board.Route.Cost, NoLink);
    EXPECT_FALSE(RouteFound(board.Route, board.StartNode, board.EndNode));
}

TEST(ShortestRoute, StartEqualToEndIsNoRoute)
{
    TBoardModel board = Board(1, {});
    Search(board);
    // The route holds the node twice at cost 0, so RouteFound has to compare the ends and can't go
    // by the cost alone.
    EXPECT_EQ(RouteNodes(board.Route), (std::vector<int>{1, 1}));
    EXPECT_EQ(board.Route.Cost, 0);
    EXPECT_FALSE(RouteFound(board.Route, board.StartNode, board.EndNode));
}

TEST(ShortestRoute, LeavesRouteAsItWasWithoutNodesOrEnd)
{
    struct Case {
        const char* name;
        TBoardModel board;
        bool endFollowsLast;
    };
    const Case cases[] = {
        {"no nodes", Board(0, {}), true},
        {"end never picked", Board(2, {{1, 2, 5}}), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TBoardModel board = c.board;
        // A fresh board already has its last node as end, so the missing end is set by hand.
        if (!c.endFollowsLast)
            board.EndNode = NoNode;
        // Marker values that no search on these boards could produce: if any of them changed, the
        // search wrote to the route before giving up.
        board.Route.Count = 3;
        board.Route.Nodes[1] = 7;
        board.Route.Nodes[2] = 8;
        board.Route.Nodes[3] = 9;
        board.Route.Cost = 42;
        const TPathRec before = board.Route;

        Search(board);
        EXPECT_EQ(RouteNodes(board.Route), RouteNodes(before));
        EXPECT_EQ(board.Route.Cost, before.Cost);
        EXPECT_FALSE(RouteFound(board.Route, board.StartNode, board.EndNode));
    }
}

TEST(RouteFound, NeedsDistinctEndsAndAReachedEnd)
{
    TPathRec reached;
    reached.Count = 2;
    reached.Nodes[1] = 1;
    reached.Nodes[2] = 2;
    reached.Cost = 0;
    // Differs from the reached route in its cost alone, so that case turns on NoLink and nothing
    // else.
    TPathRec unreached = reached;
    unreached.Cost = NoLink;

    struct Case {
        const char* name;
        const TPathRec& route;
        std::int32_t start, end;
        bool found;
    };
    // A total of 0 is still a route. The last case asks for 1 to 3 while the nodes run from 1 to
    // 2, so a route left from an earlier query is not taken for an answer.
    const Case cases[] = {
        {"reached with total 0", reached, 1, 2, true}, {"unreached", unreached, 1, 2, false},
        {"no start", reached, NoNode, 2, false},       {"no end", reached, 1, NoNode, false},
        {"start is end", reached, 2, 2, false},        {"route of another query", reached, 1, 3, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(RouteFound(c.route, c.start, c.end), c.found);
    }
}

// With every weight at least 1, nodes are settled in order of (distance,
// number), and each node's path comes from the first settled node that offers
// its final distance: later equal offers never replace it. Rebuild the route
// that this tie rule yields, from the reference distances alone.
std::vector<int> TieRuleRoute(const TWeightMatrix& weights, int n, int start, int end,
                              const std::vector<std::int64_t>& dist)
{
    // Nodes that can't be reached are left out, since they are never settled and so can't offer a
    // path.
    std::vector<int> order;
    for (int v = 1; v <= n; ++v) {
        if (v != start && dist[v] < Unreached)
            order.push_back(v);
    }
    // The nodes were added in number order and the sort is stable, so equal distances stay in
    // order of number.
    std::stable_sort(order.begin(), order.end(), [&](int a, int b) { return dist[a] < dist[b]; });
    order.insert(order.begin(), start);

    std::vector<int> predecessor(n + 1, NoNode);
    for (int v : order) {
        // The first u in settling order whose distance plus link equals dist[v] wins. With 2 and 3
        // both at 1 and each 1 away from 4, node 2 comes first and becomes the predecessor of 4.
        // NoLink is ruled out before the sum, so it is never added as a weight.
        for (int u : order) {
            if (u != v && weights[u][v] != NoLink && dist[u] + weights[u][v] == dist[v]) {
                predecessor[v] = u;
                break;
            }
        }
    }
    std::vector<int> route{end};
    // Needs a reachable end and weights of at least 1. Each predecessor is then strictly nearer to
    // the start, so the walk must arrive there; with zero weights two nodes could name each other
    // and it would never stop.
    while (route.back() != start)
        route.push_back(predecessor[route.back()]);
    std::reverse(route.begin(), route.end());
    return route;
}

// ShortestRoute from start to end against dist, the reference distances from
// start; with positive weights, against the tie rule's route too.
void ExpectReferenceRoute(const TWeightMatrix& weights, int n, std::int32_t start, std::int32_t end,
                          const std::vector<std::int64_t>& dist, bool positiveWeights)
{
    TPathRec route;
    ShortestRoute(weights, route, start, end, static_cast<std::uint8_t>(n));
    const std::int64_t expected = dist[end];
    // An unreached end has no hops to follow, so the check stops here.
    if (expected == Unreached) {
        ASSERT_EQ(route.Cost, NoLink);
        ASSERT_FALSE(RouteFound(route, start, end));
        return;
    }
    ASSERT_EQ(route.Cost, expected);
    ASSERT_EQ(RouteFound(route, start, end), start != end);
    // The route to itself repeats the node, and there is no link from a node to itself to add up.
    if (start == end)
        return;

    const std::vector<int> nodes = RouteNodes(route);
    ASSERT_EQ(nodes.front(), start);
    ASSERT_EQ(nodes.back(), end);
    std::int64_t sum = 0;
    // Walks the hops to prove that each one is a real link and that together they make the
    // reported cost, which a right total with wrong nodes would not pass.
    for (std::size_t i = 0; i + 1 < nodes.size(); ++i) {
        ASSERT_NE(weights[nodes[i]][nodes[i + 1]], NoLink) << "hop " << i;
        sum += weights[nodes[i]][nodes[i + 1]];
    }
    ASSERT_EQ(sum, route.Cost);
    // With zero weights the tie rule does not fix the route, so those boards are held to the cost
    // and the hops only.
    if (positiveWeights) {
        ASSERT_EQ(nodes, TieRuleRoute(weights, n, start, end, dist));
    }
}

TEST(ShortestRoute, AgreesWithReferenceOnRandomBoards)
{
    // A fixed seed gives the same numbers in every run, so a failing round can be repeated.
    std::mt19937 rng(20261215);
    for (int round = 0; round < 3000; ++round) {
        // Even rounds use positive weights and check the exact route; odd rounds let zero weights
        // in.
        const bool positiveWeights = round % 2 == 0;
        const TBoardModel board = RandomBoard(rng, positiveWeights);
        SCOPED_TRACE(::testing::Message() << "round " << round << ", " << int(board.NodeCount) << " nodes, "
                                          << board.StartNode << " to " << board.EndNode);
        // Copies the start's row out of the temporary table, which is gone after this statement.
        const auto dist = AllDistances(board.Weights, board.NodeCount)[board.StartNode];
        // A failed ASSERT leaves only the helper it stands in. This wrapper ends the test as well,
        // so one bad board doesn't set off a flood of failures.
        ASSERT_NO_FATAL_FAILURE(ExpectReferenceRoute(board.Weights, board.NodeCount, board.StartNode, board.EndNode,
                                                     dist, positiveWeights));
    }
}

// Past a board's 30 nodes the search keeps its node sets in two words from 64
// nodes on, and reads the last block of a long row overlapping the one before.
TEST(ShortestRoute, AgreesWithReferenceOnLargerMatrices)
{
    std::mt19937 rng(20260704);
    for (int round = 0; round < 200; ++round) {
        const bool positiveWeights = round % 2 == 0;
        const TTestMatrix m = RandomLargeMatrix(rng, positiveWeights);
        const auto dist = AllDistances(m.Weights, m.NodeCount)[m.StartNode];
        // One row of reference distances serves every end, including the start itself, so the
        // costly table is built once per matrix.
        for (int end = 1; end <= m.NodeCount; ++end) {
            SCOPED_TRACE(::testing::Message()
                         << "round " << round << ", " << m.NodeCount << " nodes, " << m.StartNode << " to " << end);
            ASSERT_NO_FATAL_FAILURE(
                ExpectReferenceRoute(m.Weights, m.NodeCount, m.StartNode, end, dist, positiveWeights));
        }
    }
}

}  // namespace
