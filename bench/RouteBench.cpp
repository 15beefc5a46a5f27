// SPDX-License-Identifier: GPL-3.0-or-later
// Route search timings on full-size boards, beside Boost.Graph's Dijkstra when available.
#include "core/BoardModel.h"
#include "core/StepTrace.h"
#include "core/disktrat.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <random>
#include <vector>

#ifdef NODALIA_HAVE_BOOST_GRAPH
#include <boost/graph/adjacency_list.hpp>
#include <boost/graph/dijkstra_shortest_paths.hpp>
#endif

namespace {

// Times ShortestRoute and TraceSearch on seeded boards of MaxNodes nodes and, where Boost.Graph is
// built in, sets ShortestRoute against Boost's Dijkstra. MakeBoard turns a Shape into a board
// before the timed loop starts, so building it costs the figures nothing. TBoostSearch copies such
// a board into a Boost graph and answers in the same path record, which lets BM_RouteVsBoost
// compare the two costs once its timing is over.
enum class Shape { Complete, Chain, Sparse };

TBoardModel MakeBoard(Shape shape)
{
    TBoardModel board;
    for (int i = 0; i < MaxNodes; ++i)
        board.AddNode({10 * i, 10 * i});
    // The fixed seed gives the same links and weights on every run with one standard library, so
    // figures from different runs can be compared.
    std::mt19937 rng(7);
    std::uniform_int_distribution<std::int32_t> weight(1, 99);
    std::bernoulli_distribution sparseLink(0.1);
    for (int a = 1; a <= MaxNodes; ++a) {
        for (int b = a + 1; b <= MaxNodes; ++b) {
            // The generator is drawn for a link only when the shape is Sparse, and for a weight
            // only when the pair is linked. With 30 nodes there are 435 pairs: Complete links them
            // all, Chain 29, and Sparse about 43.
            const bool linked = shape == Shape::Complete || (shape == Shape::Chain && b == a + 1)
                                || (shape == Shape::Sparse && sparseLink(rng));
            if (linked)
                board.SetLink(a, b, weight(rng));
        }
    }
    return board;
}

void BM_ShortestRoute(benchmark::State& state, Shape shape)
{
    // Not const, because the search writes its answer into the board's own Route.
    TBoardModel board = MakeBoard(shape);
    for (auto _ : state) {
        ShortestRoute(board.Weights, board.Route, board.StartNode, board.EndNode, board.NodeCount);
        benchmark::DoNotOptimize(board.Route);
    }
}
BENCHMARK_CAPTURE(BM_ShortestRoute, complete30, Shape::Complete);
BENCHMARK_CAPTURE(BM_ShortestRoute, chain30, Shape::Chain);
BENCHMARK_CAPTURE(BM_ShortestRoute, sparse30, Shape::Sparse);

// The whole step trace: a row of every node's label per settled node.
void BM_TraceSearch(benchmark::State& state, Shape shape)
{
    const TBoardModel board = MakeBoard(shape);
    for (auto _ : state) {
        // The vector is made and freed in every pass, so its allocation is part of the time.
        std::vector<TSearchStep> steps = TraceSearch(board.Weights, board.StartNode, board.NodeCount);
        benchmark::DoNotOptimize(steps.data());
    }
}
BENCHMARK_CAPTURE(BM_TraceSearch, complete30, Shape::Complete);

#ifdef NODALIA_HAVE_BOOST_GRAPH
using Graph = boost::adjacency_list<boost::vecS, boost::vecS, boost::undirectedS, boost::no_property,
                                    boost::property<boost::edge_weight_t, std::int32_t>>;

// The same search through Boost.Graph, on a graph built beforehand, taking
// the route back into a path record so that both sides deliver one answer.
class TBoostSearch {
public:
    // One vertex more than there are nodes, so that node numbers, which start at 1, serve as
    // vertex numbers; vertex 0 stays without edges.
    explicit TBoostSearch(const TBoardModel& board)
        : graph(MaxNodes + 1)
        , predecessor(MaxNodes + 1)
        , distance(MaxNodes + 1)
        , start(static_cast<Graph::vertex_descriptor>(board.StartNode))
        , end(static_cast<Graph::vertex_descriptor>(board.EndNode))
    {
        for (int a = 1; a <= MaxNodes; ++a) {
            // Only pairs with a < b are read: the graph is undirected, and the mirrored weight
            // would add each link twice.
            for (int b = a + 1; b <= MaxNodes; ++b) {
                if (board.Weights[a][b] != NoLink)
                    boost::add_edge(a, b, board.Weights[a][b], graph);
            }
        }
    }

    const TPathRec& Run()
    {
        boost::dijkstra_shortest_paths(graph, start,
                                       boost::predecessor_map(predecessor.data()).distance_map(distance.data()));
        route.Count = 0;
        // Walks back from the end until a vertex is its own predecessor, which Boost leaves true
        // of the start and of vertices it cannot reach. Predecessors 3→2, 2→1, 1→1 give
        // Nodes[1..3] = 3, 2, 1 and Count 3; an unreachable end gives a route of itself alone.
        for (auto v = end;; v = predecessor[v]) {
            route.Nodes[++route.Count] = static_cast<std::uint8_t>(v);
            if (predecessor[v] == v)
                break;
        }
        route.Cost = distance[end];
        return route;
    }

private:
    Graph graph;
    std::vector<Graph::vertex_descriptor> predecessor;
    std::vector<std::int32_t> distance;
    Graph::vertex_descriptor start;
    Graph::vertex_descriptor end;
    TPathRec route;
};

// ShortestRoute and Boost in turn, a batch of searches each, so that both
// meet the same load on a shared machine. The counters are each one's time
// per search and their ratio; the time column is one round of both batches.
void BM_RouteVsBoost(benchmark::State& state, Shape shape)
{
    using Clock = std::chrono::steady_clock;
    // Large enough that the two clock reads around a batch weigh little on each search.
    constexpr int Batch = 32;
    TBoardModel board = MakeBoard(shape);
    TBoostSearch boost(board);
    const auto ours = [&] {
        ShortestRoute(board.Weights, board.Route, board.StartNode, board.EndNode, board.NodeCount);
        benchmark::DoNotOptimize(board.Route);
    };
    const auto theirs = [&] { benchmark::DoNotOptimize(boost.Run()); };
    const auto timeBatch = [](const auto& search) {
        const Clock::time_point begin = Clock::now();
        for (int i = 0; i < Batch; ++i)
            search();
        return Clock::now() - begin;
    };
    Clock::duration oursTime{};
    Clock::duration boostTime{};
    for (auto _ : state) {
        oursTime += timeBatch(ours);
        boostTime += timeBatch(theirs);
    }
    // Costs are compared, not nodes, since two routes of equal cost may both be shortest.
    if (board.Route.Cost != boost.Run().Cost)
        state.SkipWithError("the two searches disagree on the cost");
    // One pass runs Batch searches of each kind: 1000 passes make 32000.
    const double searches = static_cast<double>(state.iterations()) * Batch;
    const double oursNs = std::chrono::duration<double, std::nano>(oursTime).count() / searches;
    const double boostNs = std::chrono::duration<double, std::nano>(boostTime).count() / searches;
    state.counters["ours_ns"] = oursNs;
    state.counters["boost_ns"] = boostNs;
    // Below 1 when ShortestRoute is the faster.
    state.counters["ours/boost"] = oursNs / boostNs;
}
BENCHMARK_CAPTURE(BM_RouteVsBoost, complete30, Shape::Complete)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_RouteVsBoost, chain30, Shape::Chain)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_RouteVsBoost, sparse30, Shape::Sparse)->Unit(benchmark::kMicrosecond);
#endif

}  // namespace
