#include "disktrat.h"

#include "SearchObserver.h"

#include <cassert>

namespace {

// ShortestRoute's observer: nothing to tell, so nothing is compiled in.
struct TNoObserver {
    void Improved(int) { }
    void StepDone(int, const TSearchTables&) { }
};

template <class TObserver>
void InitTables(TSearchTables& t, const TWeightMatrix& weights, int start, int n, TObserver& observer)
{
    for (int i = 1; i <= n; ++i) {
        t.Settled[i] = false;
        t.Dist[i] = weights[start][i];
        TPathRec& path = t.Paths[i];
        path.Count = 2;
        path.Nodes[1] = static_cast<std::uint8_t>(start);
        path.Nodes[2] = static_cast<std::uint8_t>(i);
        path.Cost = weights[start][i];
        if (i != start && t.Dist[i] != NoLink)
            observer.Improved(i);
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

template <class TObserver>
void RelaxFrom(TSearchTables& t, const TWeightMatrix& weights, int u, int n, TObserver& observer)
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
        observer.Improved(k);
    }
}

void Settle(TSearchTables& t, int u) { t.Settled[u] = true; }

void CopyEndPath(const TSearchTables& t, TPathRec& route, int end) { route = t.Paths[end]; }

// The one search behind ShortestRoute and the step trace.
template <class TObserver>
void RunSearch(TSearchTables& t, const TWeightMatrix& weights, int start, int n, TObserver& observer)
{
    InitTables(t, weights, start, n, observer);
    observer.StepDone(start, t);
    // Each pass settles one node, so this ends after at most n passes.
    for (int u = NearestUnsettled(t, n); u != NoNode; u = NearestUnsettled(t, n)) {
        RelaxFrom(t, weights, u, n, observer);
        Settle(t, u);
        observer.StepDone(u, t);
    }
}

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
    TNoObserver none;
    RunSearch(tables, weights, startNode, n, none);
    CopyEndPath(tables, route, endNode);
}

void ObserveSearch(const TWeightMatrix& weights, int start, int n, TSearchObserver& observer)
{
    assert(n <= MatrixSize && start >= 1 && start <= n);
    TSearchTables tables;
    RunSearch(tables, weights, start, n, observer);
}

bool RouteFound(const TPathRec& route, std::int32_t startNode, std::int32_t endNode)
{
    return startNode != NoNode && endNode != NoNode && startNode != endNode && route.Cost != NoLink && route.Count >= 2
           && route.Count <= TPathRec::Capacity && route.Nodes[1] == startNode && route.Nodes[route.Count] == endNode;
}
