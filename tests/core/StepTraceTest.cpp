// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/StepTrace.h"
#include "core/TraceTable.h"
#include "tests/support/TestBoards.h"
#include "tests/support/TextbookTable.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <optional>
#include <ostream>
#include <random>
#include <vector>

// Checks the recorded steps of the shortest-path search in three ways: against tables written by
// hand, against the plainer TextbookTable on random boards, and against ShortestRoute's answers.
// Trace and Row cut boards and steps down to what is compared, and SameSteps reports the first
// step that differs. The random tests use fixed seeds, so a failing round can be repeated. This
// printer makes labels readable in failure messages; it stays outside the unnamed namespace
// because GoogleTest finds it through the namespace of the label's type.
void PrintTo(const TNodeLabel& label, std::ostream* out)
{
    *out << "{" << (label.Dist == NoLink ? std::string("NoLink") : std::to_string(label.Dist)) << " via " << label.Via
         << (label.Settled ? " settled}" : "}");
}

namespace {

// Uses the board's own start, so a test that wants another has to call PickStart first. With no
// preferences passed, ties go to the lowest number.
std::vector<TSearchStep> Trace(const TBoardModel& board)
{
    return TraceSearch(board.Weights, board.StartNode, board.NodeCount);
}

// Takes the labels of nodes 1 to n only; slot 0 and whatever lies past n are no part of the result
// and must not affect a comparison.
std::vector<TNodeLabel> Row(const TSearchStep& step, int n)
{
    return {step.Labels.begin() + 1, step.Labels.begin() + 1 + n};
}

// The same nodes settled and improved, and the same labels, step by step.
::testing::AssertionResult SameSteps(const std::vector<TSearchStep>& steps, const std::vector<TSearchStep>& expected,
                                     int n)
{
    // Comes first because the loop indexes both lists by the same step.
    if (steps.size() != expected.size())
        return ::testing::AssertionFailure() << steps.size() << " steps, not " << expected.size();
    for (std::size_t s = 0; s < steps.size(); ++s) {
        // Improved is compared as a list, so the order in which nodes were improved has to agree
        // too.
        if (steps[s].Settled != expected[s].Settled || steps[s].Improved != expected[s].Improved
            || Row(steps[s], n) != Row(expected[s], n))
            return ::testing::AssertionFailure()
                   << "step " << s << ":\n"
                   << TraceTable({steps[s]}, n) << "instead of\n"
                   << TraceTable({expected[s]}, n) << "improving " << ::testing::PrintToString(steps[s].Improved)
                   << " instead of " << ::testing::PrintToString(expected[s].Improved);
    }
    return ::testing::AssertionSuccess();
}

TEST(TraceSearch, SmallBoards)
{
    struct Case {
        const char* name;
        TBoardModel board;
        int start;
        const char* table;
        // The nodes whose label got better in each step; being reached for the first time counts
        // as better.
        std::vector<std::vector<int>> improved;
    };
    // In the first case 4 is reached through 3 at 3 + 12 = 15 and then through 2 at 5 + 9 = 14, so
    // it appears as improved in two steps. Node 5 has no links, stays at ∞ and gets no row,
    // leaving four steps for five nodes.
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
        // The cases are const and PickStart changes the board, so it works on a copy.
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

// A start that is not one of the board's nodes gives an empty list, not a step with unusable
// labels. Callers that take back() of a trace therefore need a valid start.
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

TEST(TraceSearch, AgreesWithTheTextbookTableOnRandomBoards)
{
    std::mt19937 rng(20260311);
    // Counts how often the special boards come up, so the checks after the loop can show that the
    // agreement was tested on them.
    struct {
        int oneNode = 0, startIsEnd = 0, unreached = 0, zeroWeight = 0;
    } seen;
    for (int round = 0; round < 2000; ++round) {
        const TBoardModel board = RandomBoard(rng, round % 2 == 0);
        const int n = board.NodeCount;
        SCOPED_TRACE(::testing::Message() << "round " << round << ", " << n << " nodes from " << board.StartNode);

        const std::vector<TSearchStep> steps = Trace(board);
        const std::vector<TSearchStep> expected = TextbookTable(board.Weights, board.StartNode, n);
        ASSERT_TRUE(SameSteps(steps, expected, n));

        const TSearchStep& last = steps.back();
        seen.oneNode += n == 1;
        seen.startIsEnd += board.StartNode == board.EndNode;
        for (int v = 1; v <= n; ++v) {
            seen.unreached += last.Labels[v].Dist == NoLink;
            // The node before is checked first, since the start and unreached nodes have none to
            // look up a weight with.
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
        ASSERT_TRUE(SameSteps(steps, expected, n));
    }
}

TEST(TraceSearch, SettlesThePreferredOfTheNearest)
{
    // 2 and 3 are both 1 away; through either, 4 is 2 away.
    const TBoardModel square = Board(4, {{1, 3, 1}, {1, 2, 1}, {3, 4, 1}, {2, 4, 1}});
    struct Case {
        const char* name;
        // Indexed by step: entry s is the node wanted at step s. Steps past its end use the
        // search's own choice, the lowest number.
        std::vector<int> prefer;
        const char* table;
    };
    // With {1, 4, 3}, step 1 asks for 4, which is still at ∞, so 2 is settled; step 2 asks for 3
    // and gets it. With {2}, the wish falls on step 0, which always settles the start.
    const Case cases[] = {
        {"3 before 2",
         {1, 3},
         "paso,nodo,1,2,3,4\n"
         "0,1,0/-*,1/1,1/1,∞\n"
         "1,3,0/-*,1/1,1/1*,2/3\n"
         "2,2,0/-*,1/1*,1/1*,2/3\n"
         "3,4,0/-*,1/1*,1/1*,2/3*\n"},
        {"a node not among the nearest is passed over",
         {1, 4, 3},
         "paso,nodo,1,2,3,4\n"
         "0,1,0/-*,1/1,1/1,∞\n"
         "1,2,0/-*,1/1*,1/1,2/2\n"
         "2,3,0/-*,1/1*,1/1*,2/2\n"
         "3,4,0/-*,1/1*,1/1*,2/2*\n"},
        {"the start's own step is not chosen",
         {2},
         "paso,nodo,1,2,3,4\n"
         "0,1,0/-*,1/1,1/1,∞\n"
         "1,2,0/-*,1/1*,1/1,2/2\n"
         "2,3,0/-*,1/1*,1/1*,2/2\n"
         "3,4,0/-*,1/1*,1/1*,2/2*\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(TraceTable(TraceSearch(square.Weights, 1, 4, c.prefer), 4), c.table);
    }
}

// Any node among the nearest may be settled, and the table follows that
// choice; what is chosen never changes the number of steps or the distances.
TEST(TraceSearch, FollowsEveryChoiceAmongTheNearest)
{
    std::mt19937 rng(20260412);
    int otherChoices = 0;
    for (int round = 0; round < 2000; ++round) {
        const TBoardModel board = RandomBoard(rng, round % 2 == 0);
        const int n = board.NodeCount;
        SCOPED_TRACE(::testing::Message() << "round " << round << ", " << n << " nodes from " << board.StartNode);
        // Any node or none to begin with; where there is a choice, mostly
        // one of the nearest at random.
        std::vector<int> prefer(n + 1);
        for (int& node : prefer)
            node = std::uniform_int_distribution<int>(NoNode, n)(rng);
        // Writes its pick back into prefer, so that afterwards the list holds the very choices the
        // textbook table was built with. About one time in five the first random entry stays,
        // often a node that may not be settled, which tests that both sides fall back alike.
        const auto choose = [&](int step, const std::vector<int>& nearest) {
            if (std::bernoulli_distribution(0.8)(rng))
                prefer[step] = nearest[std::uniform_int_distribution<std::size_t>(0, nearest.size() - 1)(rng)];
            // Counts only wishes that are allowed and differ from the first of the nearest, the
            // one the search would take unasked.
            otherChoices += prefer[step] != nearest.front()
                            && std::find(nearest.begin(), nearest.end(), prefer[step]) != nearest.end();
            return prefer[step];
        };
        // Has to run before TraceSearch: choose fills in prefer while this table is being built,
        // and TraceSearch then reads the finished list.
        const std::vector<TSearchStep> expected = TextbookTable(board.Weights, board.StartNode, n, choose);
        const std::vector<TSearchStep> steps = TraceSearch(board.Weights, board.StartNode, n, prefer);
        ASSERT_TRUE(SameSteps(steps, expected, n));
        const std::vector<TSearchStep> own = Trace(board);
        ASSERT_EQ(steps.size(), own.size());
        for (int v = 1; v <= n; ++v)
            ASSERT_EQ(steps.back().Labels[v].Dist, own.back().Labels[v].Dist) << "node " << v;
    }
    // Ties must be common enough that other choices than the search's own are made.
    EXPECT_GT(otherChoices, 100);
}

// The last row is what ShortestRoute answers for every end: the same total,
// and following Via back from the end walks its route.
TEST(TraceSearch, LastRowIsShortestRoutesAnswer)
{
    std::mt19937 rng(31415);
    for (int round = 0; round < 500; ++round) {
        TBoardModel board = RandomBoard(rng, round % 2 == 0);
        const int start = board.StartNode;
        // Held as a copy, because the list that Trace returns is gone after this statement.
        const TSearchStep last = Trace(board).back();
        for (int end = 1; end <= board.NodeCount; ++end) {
            SCOPED_TRACE(::testing::Message() << "round " << round << ", " << start << " to " << end);
            ShortestRoute(board.Weights, board.Route, start, end, board.NodeCount);
            const TNodeLabel& label = last.Labels[end];
            // This covers unreached ends as well: both sides must then give NoLink.
            ASSERT_EQ(label.Dist, board.Route.Cost);
            // The start is its own end and has no route to walk back, so its label is checked
            // whole and the rest is skipped.
            if (end == start) {
                ASSERT_EQ(label, (TNodeLabel{0, NoNode, true}));
                continue;
            }
            ASSERT_EQ(label.Dist != NoLink, RouteFound(board.Route, start, end));
            if (label.Dist == NoLink)
                continue;
            std::vector<int> chain{end};
            // Walks from the end towards the start, putting each node in front, so the chain reads
            // from start to end. The size limit ends the walk if the previous nodes ever formed a
            // loop; the chain would then be longer than any route and the comparison would fail.
            while (chain.size() <= MaxNodes && last.Labels[chain.front()].Via != NoNode)
                chain.insert(chain.begin(), last.Labels[chain.front()].Via);
            // Comparing node by node, not just by total, requires both searches to settle ties the
            // same way.
            ASSERT_EQ(chain, RouteNodes(board.Route));
            ASSERT_TRUE(last.Labels[end].Settled);
        }
    }
}

}  // namespace
