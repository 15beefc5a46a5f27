// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/disktrat.h"

#include "core/NodeSet.h"
#include "core/SearchObserver.h"

#include <algorithm>
#include <cassert>
#include <span>
#include <utility>

namespace {

// ShortestRoute's observer: nothing to tell, so nothing is compiled in.
struct TNoObserver {
    void Improved(int) { }
    static constexpr bool ChoosesAmongNearest() { return false; }
    static int Choose(std::span<const int> nearest) { return nearest.front(); }
    void StepDone(int, const TSearchTables&) { }
};

// Offers each of candidates, all of them unsettled neighbours of u, the path
// through u, which costs base to reach. Returns the nodes it improved.
template <int Words, class TObserver>
TNodeSet<Words> RelaxFrom(TSearchTables& t, const TWeightMatrix& weights, int u, std::int32_t base,
                          const TNodeSet<Words>& candidates, TObserver& observer)
{
    const auto& row = weights[u];
    TNodeSet<Words> improved{};
    candidates.ForEach([&](int k) {
        const std::int32_t d = base + row[k];
        // Strictly shorter only: a path of equal cost found later never
        // replaces the first one. Any total beats an unreached node's NoLink.
        if (d >= t.Dist[k])
            return;
        t.Dist[k] = d;
        t.Via[k] = static_cast<std::uint8_t>(u);
        improved.Insert(k);
        observer.Improved(k);
    });
    return improved;
}

struct TLabelled {
    int Node = NoNode;
    std::int32_t Dist = NoLink;
};

// Finds the nearest open node step after step, the lowest-numbered among
// equals so that settling order is predictable. It scans the whole open set
// only when it must: a scan also finds the runner-up, and no other open node
// is nearer than the runner-up, so until the runner-up is settled the nearest
// is the runner-up or a node improved since the scan.
template <int Words> class TNearestOpen {
public:
    // The nearest open node, which the caller settles next; NoNode when none is open.
    TLabelled Next(const TSearchTables& t, const TNodeSet<Words>& open)
    {
        if (runnerUp == NoNode) {
            const auto [nearest, second] = NearestTwo(t, open);
            runnerUp = second.Node;
            candidates = TNodeSet<Words>{};
            if (runnerUp != NoNode)
                candidates.Insert(runnerUp);
            return nearest;
        }
        const TLabelled nearest = NearestTwo(t, candidates).first;
        candidates.Erase(nearest.Node);
        if (nearest.Node == runnerUp)
            runnerUp = NoNode;
        return nearest;
    }

    void Improved(const TNodeSet<Words>& nodes) { candidates = candidates | nodes; }

    // The caller settled another node than the one Next gave, which stays
    // open: the next call scans the whole open set again.
    void Rescan() { runnerUp = NoNode; }

private:
    TNodeSet<Words> candidates{};
    int runnerUp = NoNode;

    // The nearest of nodes and the next nearest after it.
    static std::pair<TLabelled, TLabelled> NearestTwo(const TSearchTables& t, const TNodeSet<Words>& nodes)
    {
        // A lone node is the nearest, without waiting for its distance.
        if (const int only = nodes.Single(); only != NoNode)
            return {{only, t.Dist[only]}, {}};
        TLabelled nearest;
        TLabelled runnerUp;
        // In increasing order, so strictly nearer means nearer or lower-numbered.
        nodes.ForEach([&](int k) {
            const TLabelled here{k, t.Dist[k]};
            if (here.Dist < nearest.Dist) {
                runnerUp = nearest;
                nearest = here;
            } else if (here.Dist < runnerUp.Dist) {
                runnerUp = here;
            }
        });
        return {nearest, runnerUp};
    }
};

// The node to settle of those as near as nearest, as observer chooses.
template <int Words, class TObserver>
int ChooseNearest(const TSearchTables& t, const TNodeSet<Words>& open, TLabelled nearest, TObserver& observer)
{
    std::array<int, MatrixSize> tied;
    std::size_t count = 0;
    open.ForEach([&](int k) {
        if (t.Dist[k] == nearest.Dist)
            tied[count++] = k;
    });
    if (count < 2)
        return nearest.Node;
    const int chosen = observer.Choose(std::span<const int>(tied.data(), count));
    assert(std::find(tied.begin(), tied.begin() + count, chosen) != tied.begin() + count);
    return chosen;
}

template <int Words, class TObserver>
void RunSearchWith(TSearchTables& t, const TWeightMatrix& weights, int start, int n, TObserver& observer)
{
    // Every row is read up front: rows do not wait on each other, whereas
    // each step waits on the step before.
    std::array<TNodeSet<Words>, MatrixSize + 1> links;
    ReadLinks(weights, n, links);
    for (int i = 1; i <= n; ++i)
        t.Dist[i] = NoLink;
    // The sets are locals, passed by value, so that one word stays in a
    // register. Unsettled nodes are among 1..n, so links taken only among them
    // leave out whatever a row holds past node n.
    TNodeSet<Words> unsettled = TNodeSet<Words>::Range(n);
    unsettled.Erase(start);
    // The start's links are offered at their own weights; its own label is
    // its diagonal entry, so it never needs selecting.
    TNodeSet<Words> open = RelaxFrom(t, weights, start, 0, links[start] & unsettled, observer);
    t.Dist[start] = weights[start][start];
    observer.StepDone(start, t);
    TNearestOpen<Words> nearestOpen;
    // Each pass settles one node, so this ends after at most n passes.
    for (;;) {
        TLabelled u = nearestOpen.Next(t, open);
        if (u.Node == NoNode)
            break;
        if (observer.ChoosesAmongNearest()) {
            const int chosen = ChooseNearest(t, open, u, observer);
            if (chosen != u.Node) {
                u.Node = chosen;
                nearestOpen.Rescan();
            }
        }
        unsettled.Erase(u.Node);
        open.Erase(u.Node);
        const TNodeSet<Words> improved = RelaxFrom(t, weights, u.Node, u.Dist, links[u.Node] & unsettled, observer);
        open = open | improved;
        nearestOpen.Improved(improved);
        observer.StepDone(u.Node, t);
    }
}

// The one search behind ShortestRoute and the step trace.
template <class TObserver>
void RunSearch(TSearchTables& t, const TWeightMatrix& weights, int start, int n, TObserver& observer)
{
    if (n < TNodeSet<1>::Capacity)
        RunSearchWith<1>(t, weights, start, n, observer);
    else
        RunSearchWith<2>(t, weights, start, n, observer);
}

// The path to end, read back along Via once the search is over.
void WriteRoute(const TSearchTables& t, TPathRec& route, int start, int end)
{
    TPathRec path;
    path.Cost = t.Dist[end];
    if (end == start || path.Cost == NoLink) {
        // The start's own route, and an unreached end's, hold just the two
        // ends; the cost says which: the diagonal entry or NoLink.
        path.Count = 2;
        path.Nodes[1] = static_cast<std::uint8_t>(start);
        path.Nodes[2] = static_cast<std::uint8_t>(end);
    } else {
        // One walk back along Via, a chain of dependent reads, then a reversed copy.
        std::array<std::uint8_t, TPathRec::Capacity> backwards;
        auto last = backwards.begin();
        for (int v = end; v != NoNode; v = t.Via[v])
            *last++ = static_cast<std::uint8_t>(v);
        path.Count = static_cast<std::int32_t>(last - backwards.begin());
        std::reverse_copy(backwards.begin(), last, path.Nodes.begin() + 1);
    }
    route = path;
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
    WriteRoute(tables, route, startNode, endNode);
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
