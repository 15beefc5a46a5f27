// SPDX-License-Identifier: GPL-3.0-or-later
#include "StepTrace.h"
#include "TestBoards.h"
#include "TraceTable.h"

#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <random>
#include <vector>

void PrintTo(const TNodeLabel& label, std::ostream* out)
{
    *out << "{" << (label.Dist == NoLink ? std::string("NoLink") : std::to_string(label.Dist)) << " via " << label.Via
         << (label.Settled ? " settled}" : "}");
}

namespace {

std::vector<TSearchStep> Trace(const TBoardModel& board)
{
    return TraceSearch(board.Weights, board.StartNode, board.NodeCount);
}

std::vector<TNodeLabel> Row(const TSearchStep& step, int n)
{
    return {step.Labels.begin() + 1, step.Labels.begin() + 1 + n};
}

TEST(TraceSearch, SmallBoards)
{
    struct Case {
        const char* name;
        TBoardModel board;
        int start;
        const char* table;
        std::vector<std::vector<int>> improved;
    };
    const Case cases[] = {
        {"a label bettered twice, a node never reached",
         Board(5, {{1, 2, 5}, {2, 4, 9}, {1, 3, 3}, {3, 4, 12}}),
         1,
         "paso,nodo,1,2,3,4,5\n"
         "0,1,0/-*,5/1,3/1,∞,∞\n"
         "1,3,0/-*,5/1,3/1*,15/3,∞\n"
         "2,2,0/-*,5/1*,3/1*,14/2,∞\n"
         "3,4,0/-*,5/1*,3/1*,14/2*,∞\n",
         {{2, 3}, {4}, {4}, {}}},
        {"an equal total later keeps the label found first",
         Board(3, {{1, 2, 4}, {2, 3, 5}, {1, 3, 9}}),
         1,
         "paso,nodo,1,2,3\n"
         "0,1,0/-*,4/1,9/1\n"
         "1,2,0/-*,4/1*,9/1\n"
         "2,3,0/-*,4/1*,9/1*\n",
         {{2, 3}, {}, {}}},
        {"equal distances settle the lower number first",
         Board(4, {{1, 3, 1}, {1, 2, 1}, {3, 4, 1}, {2, 4, 1}}),
         1,
         "paso,nodo,1,2,3,4\n"
         "0,1,0/-*,1/1,1/1,∞\n"
         "1,2,0/-*,1/1*,1/1,2/2\n"
         "2,3,0/-*,1/1*,1/1*,2/2\n"
         "3,4,0/-*,1/1*,1/1*,2/2*\n",
         {{2, 3}, {4}, {}, {}}},
        {"zero weights from a start other than node 1",
         Board(3, {{1, 2, 0}, {2, 3, 0}}),
         3,
         "paso,nodo,1,2,3\n"
         "0,3,∞,0/3,0/-*\n"
         "1,2,0/2,0/3*,0/-*\n"
         "2,1,0/2*,0/3*,0/-*\n",
         {{2}, {1}, {}}},
        {"one node", Board(1, {}), 1, "paso,nodo,1\n0,1,0/-*\n", {{}}},
        {"a start with no links", Board(3, {{2, 3, 7}}), 1, "paso,nodo,1,2,3\n0,1,0/-*,∞,∞\n", {{}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TBoardModel board = c.board;
        board.PickStart(c.start);
        const std::vector<TSearchStep> steps = Trace(board);
        EXPECT_EQ(TraceTable(steps, board.NodeCount), c.table);
        std::vector<std::vector<int>> improved;
        for (const TSearchStep& step : steps)
            improved.push_back(step.Improved);
        EXPECT_EQ(improved, c.improved);
    }
}

TEST(TraceSearch, NoStepsWithoutAStartOnTheBoard)
{
    struct Case {
        const char* name;
        TBoardModel board;
        int start;
    };
    const Case cases[] = {
        {"no nodes", Board(0, {}), 1},
        {"no start", Board(3, {{1, 2, 4}}), NoNode},
        {"start past the last node", Board(3, {{1, 2, 4}}), 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_TRUE(TraceSearch(c.board.Weights, c.start, c.board.NodeCount).empty());
    }
}

// Independent reference: the labelling table as the textbook fills it, on
// 64-bit distances and a node-before table, with no path records. Each step
// settles the nearest unsettled reached node (the start first, the lowest
// number among equals) and betters, strictly, the labels of its unsettled
// neighbours.
std::vector<TSearchStep> TextbookTable(const TWeightMatrix& weights, int start, int n)
{
    std::vector<std::optional<std::int64_t>> dist(n + 1);
    std::vector<int> via(n + 1, NoNode);
    std::vector<bool> settled(n + 1, false);
    std::vector<TSearchStep> steps;
    dist[start] = 0;
    for (int u = start; u != NoNode;) {
        TSearchStep& step = steps.emplace_back();
        step.Settled = u;
        settled[u] = true;
        for (int v = 1; v <= n; ++v) {
            if (settled[v] || weights[u][v] == NoLink)
                continue;
            const std::int64_t offer = *dist[u] + weights[u][v];
            if (!dist[v] || offer < *dist[v]) {
                dist[v] = offer;
                via[v] = u;
                step.Improved.push_back(v);
            }
        }
        for (int v = 1; v <= n; ++v) {
            step.Labels[v].Dist = dist[v] ? static_cast<std::int32_t>(*dist[v]) : NoLink;
            step.Labels[v].Via = via[v];
            step.Labels[v].Settled = settled[v];
        }
        u = NoNode;
        for (int v = 1; v <= n; ++v) {
            if (!settled[v] && dist[v] && (u == NoNode || *dist[v] < *dist[u]))
                u = v;
        }
    }
    return steps;
}

TEST(TraceSearch, AgreesWithTheTextbookTableOnRandomBoards)
{
    std::mt19937 rng(20260311);
    struct {
        int oneNode = 0, startIsEnd = 0, unreached = 0, zeroWeight = 0;
    } seen;
    for (int round = 0; round < 2000; ++round) {
        const TBoardModel board = RandomBoard(rng, round % 2 == 0);
        const int n = board.NodeCount;
        SCOPED_TRACE(::testing::Message() << "round " << round << ", " << n << " nodes from " << board.StartNode);

        const std::vector<TSearchStep> steps = Trace(board);
        const std::vector<TSearchStep> expected = TextbookTable(board.Weights, board.StartNode, n);
        ASSERT_EQ(steps.size(), expected.size());
        for (std::size_t s = 0; s < steps.size(); ++s) {
            SCOPED_TRACE(::testing::Message() << "step " << s);
            ASSERT_EQ(steps[s].Settled, expected[s].Settled);
            ASSERT_EQ(steps[s].Improved, expected[s].Improved);
            ASSERT_EQ(Row(steps[s], n), Row(expected[s], n));
        }

        const TSearchStep& last = steps.back();
        seen.oneNode += n == 1;
        seen.startIsEnd += board.StartNode == board.EndNode;
        for (int v = 1; v <= n; ++v) {
            seen.unreached += last.Labels[v].Dist == NoLink;
            seen.zeroWeight += last.Labels[v].Via != NoNode && board.Weights[last.Labels[v].Via][v] == 0;
        }
    }
    // The generator must keep making the boards that tell faults apart.
    EXPECT_GT(seen.oneNode, 0);
    EXPECT_GT(seen.startIsEnd, 0);
    EXPECT_GT(seen.unreached, 0);
    EXPECT_GT(seen.zeroWeight, 0);
}

// Past a board's 30 nodes the search keeps its node sets in two words from 64
// nodes on, and reads the last block of a long row overlapping the one before.
TEST(TraceSearch, AgreesWithTheTextbookTableOnLargerMatrices)
{
    std::mt19937 rng(20260705);
    for (int round = 0; round < 100; ++round) {
        const TTestMatrix m = RandomLargeMatrix(rng, round % 2 == 0);
        const int n = m.NodeCount;
        SCOPED_TRACE(::testing::Message() << "round " << round << ", " << n << " nodes from " << m.StartNode);

        const std::vector<TSearchStep> steps = TraceSearch(m.Weights, m.StartNode, n);
        const std::vector<TSearchStep> expected = TextbookTable(m.Weights, m.StartNode, n);
        ASSERT_EQ(steps.size(), expected.size());
        for (std::size_t s = 0; s < steps.size(); ++s) {
            SCOPED_TRACE(::testing::Message() << "step " << s);
            ASSERT_EQ(steps[s].Settled, expected[s].Settled);
            ASSERT_EQ(steps[s].Improved, expected[s].Improved);
            ASSERT_EQ(Row(steps[s], n), Row(expected[s], n));
        }
    }
}

// The last row is what ShortestRoute answers for every end: the same total,
// and following Via back from the end walks its route.
TEST(TraceSearch, LastRowIsShortestRoutesAnswer)
{
    std::mt19937 rng(31415);
    for (int round = 0; round < 500; ++round) {
        TBoardModel board = RandomBoard(rng, round % 2 == 0);
        const int start = board.StartNode;
        const TSearchStep last = Trace(board).back();
        for (int end = 1; end <= board.NodeCount; ++end) {
            SCOPED_TRACE(::testing::Message() << "round " << round << ", " << start << " to " << end);
            ShortestRoute(board.Weights, board.Route, start, end, board.NodeCount);
            const TNodeLabel& label = last.Labels[end];
            ASSERT_EQ(label.Dist, board.Route.Cost);
            if (end == start) {
                ASSERT_EQ(label, (TNodeLabel{0, NoNode, true}));
                continue;
            }
            ASSERT_EQ(label.Dist != NoLink, RouteFound(board.Route, start, end));
            if (label.Dist == NoLink)
                continue;
            std::vector<int> chain{end};
            while (chain.size() <= MaxNodes && last.Labels[chain.front()].Via != NoNode)
                chain.insert(chain.begin(), last.Labels[chain.front()].Via);
            ASSERT_EQ(chain, RouteNodes(board.Route));
            ASSERT_TRUE(last.Labels[end].Settled);
        }
    }
}

}  // namespace
