// Route search timings on full-size boards, beside Boost.Graph's Dijkstra when available.
#include "BoardModel.h"
#include "StepTrace.h"
#include "disktrat.h"

#include <benchmark/benchmark.h>

#include <random>
#include <vector>

#ifdef NODALIA_HAVE_BOOST_GRAPH
#include <boost/graph/adjacency_list.hpp>
#include <boost/graph/dijkstra_shortest_paths.hpp>
#endif

namespace {

enum class Shape { Complete, Chain, Sparse };

TBoardModel MakeBoard(Shape shape)
{
    TBoardModel board;
    for (int i = 0; i < MaxNodes; ++i)
        board.AddNode({10 * i, 10 * i});
    std::mt19937 rng(7);
    std::uniform_int_distribution<std::int32_t> weight(1, 99);
    std::bernoulli_distribution sparseLink(0.1);
    for (int a = 1; a <= MaxNodes; ++a) {
        for (int b = a + 1; b <= MaxNodes; ++b) {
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
        std::vector<TSearchStep> steps = TraceSearch(board.Weights, board.StartNode, board.NodeCount);
        benchmark::DoNotOptimize(steps.data());
    }
}
BENCHMARK_CAPTURE(BM_TraceSearch, complete30, Shape::Complete);

#ifdef NODALIA_HAVE_BOOST_GRAPH
using Graph = boost::adjacency_list<boost::vecS, boost::vecS, boost::undirectedS, boost::no_property,
                                    boost::property<boost::edge_weight_t, std::int32_t>>;

// The same search through Boost.Graph, including reading the route back into a
// path record, so both sides deliver the same answer.
void BM_BoostDijkstra(benchmark::State& state, Shape shape)
{
    const TBoardModel board = MakeBoard(shape);
    Graph graph(MaxNodes + 1);
    for (int a = 1; a <= MaxNodes; ++a) {
        for (int b = a + 1; b <= MaxNodes; ++b) {
            if (board.Weights[a][b] != NoLink)
                boost::add_edge(a, b, board.Weights[a][b], graph);
        }
    }
    std::vector<Graph::vertex_descriptor> predecessor(MaxNodes + 1);
    std::vector<std::int32_t> distance(MaxNodes + 1);
    TPathRec route;
    for (auto _ : state) {
        boost::dijkstra_shortest_paths(graph, static_cast<Graph::vertex_descriptor>(board.StartNode),
                                       boost::predecessor_map(predecessor.data()).distance_map(distance.data()));
        route.Count = 0;
        for (auto v = static_cast<Graph::vertex_descriptor>(board.EndNode);; v = predecessor[v]) {
            route.Nodes[++route.Count] = static_cast<std::uint8_t>(v);
            if (predecessor[v] == v)
                break;
        }
        route.Cost = distance[board.EndNode];
        benchmark::DoNotOptimize(route);
    }
}
BENCHMARK_CAPTURE(BM_BoostDijkstra, complete30, Shape::Complete);
BENCHMARK_CAPTURE(BM_BoostDijkstra, chain30, Shape::Chain);
BENCHMARK_CAPTURE(BM_BoostDijkstra, sparse30, Shape::Sparse);
#endif

}  // namespace
