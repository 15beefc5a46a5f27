#include "disktrat.h"

#include <cassert>

namespace {

// Working tables of one search, indexed by node number.
struct TSearchTables {
    std::array<std::int32_t, MatrixSize + 1> Dist{};  // NoLink while unreached
    std::array<bool, MatrixSize + 1> Settled{};
    std::array<TPathRec, MatrixSize + 1> Paths{};
};

void InitTables(TSearchTables& t, const TWeightMatrix& weights, int start, int n)
{
    for (int i = 1; i <= n; ++i) {
        t.Settled[i] = false;
        t.Dist[i] = weights[start][i];
        TPathRec& path = t.Paths[i];
        path.Count = 2;
        path.Nodes[1] = static_cast<std::uint8_t>(start);
        path.Nodes[2] = static_cast<std::uint8_t>(i);
        path.Cost = weights[start][i];
    }
    // The start's own record is [start, start]; its direct links were just
    // relaxed above, so it never needs selecting.
    t.Settled[start] = true;
}

// The unsettled reached node of smallest distance; the lowest-numbered one
// among equals, so that settling order is predictable.
int NearestUnsettled(const TSearchTables& t, int n)
{
    int nearest = NoNode;
    for (int i = 1; i <= n; ++i) {
        if (!t.Settled[i] && t.Dist[i] != NoLink && (nearest == NoNode || t.Dist[i] < t.Dist[nearest]))
            nearest = i;
    }
    return nearest;
}

void RelaxFrom(TSearchTables& t, const TWeightMatrix& weights, int u, int n)
{
    for (int k = 1; k <= n; ++k) {
        const std::int32_t weight = weights[u][k];
        if (t.Settled[k] || weight == NoLink)
            continue;
        const std::int32_t d = t.Dist[u] + weight;
        // Strictly shorter only: a path of equal cost found later never
        // replaces the first one.
        if (t.Dist[k] != NoLink && d >= t.Dist[k])
            continue;
        t.Dist[k] = d;
        TPathRec& path = t.Paths[k];
        path = t.Paths[u];
        assert(path.Count < TPathRec::Capacity);
        ++path.Count;
        path.Nodes[path.Count] = static_cast<std::uint8_t>(k);
        path.Cost += weight;
    }
}

void Settle(TSearchTables& t, int u) { t.Settled[u] = true; }

void CopyEndPath(const TSearchTables& t, TPathRec& route, int end) { route = t.Paths[end]; }

}  // namespace

void ShortestRoute(const TWeightMatrix& weights, TPathRec& route, const std::int32_t& startNode,
                   const std::int32_t& endNode, std::uint8_t n)
{
    assert(n <= MatrixSize);
    // Also covers an empty board and an end never picked (NoNode).
    const bool inRange = startNode >= 1 && startNode <= n && endNode >= 1 && endNode <= n;
    if (!inRange)
        return;

    TSearchTables tables;
    InitTables(tables, weights, startNode, n);
    // Each pass settles one node, so this ends after at most n passes.
    for (int u = NearestUnsettled(tables, n); u != NoNode; u = NearestUnsettled(tables, n)) {
        RelaxFrom(tables, weights, u, n);
        Settle(tables, u);
    }
    CopyEndPath(tables, route, endNode);
}

bool RouteFound(const TPathRec& route, std::int32_t startNode, std::int32_t endNode)
{
    return startNode != NoNode && endNode != NoNode && startNode != endNode && route.Cost != NoLink && route.Count >= 2
           && route.Count <= TPathRec::Capacity && route.Nodes[1] == startNode && route.Nodes[route.Count] == endNode;
}
