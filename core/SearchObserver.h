// SPDX-License-Identifier: GPL-3.0-or-later
// The route search with an observer, for the step trace; not for callers of disktrat.h.
#pragma once

#include "core/disktrat.h"

#include <span>

// Labels of one search, indexed by node number; only 1..n are written.
struct TSearchTables {
    // The cost of the best path so far; NoLink while unreached.
    std::array<std::int32_t, MatrixSize + 1> Dist;
    // The node before on that path; NoNode for the start and while unreached.
    std::array<std::uint8_t, MatrixSize + 1> Via{};
};

// Told what the search does, as it does it.
class TSearchObserver {
public:
    // node's label has just become better, through a link from the node being settled.
    virtual void Improved(int node) = 0;
    // Whether Choose picks the node to settle when several are nearest; when
    // not, the lowest-numbered is settled.
    virtual bool ChoosesAmongNearest() const { return false; }
    // The node the next step settles, one of nearest: the unsettled reached
    // nodes at the least distance, two or more, in increasing order.
    virtual int Choose(std::span<const int> nearest) { return nearest.front(); }
    // A step has ended with settled settled: the start first, then one node a step.
    virtual void StepDone(int settled, const TSearchTables& tables) = 0;

protected:
    ~TSearchObserver() = default;
};

// The search ShortestRoute runs from start over nodes 1..n, start in 1..n.
void ObserveSearch(const TWeightMatrix& weights, int start, int n, TSearchObserver& observer);
