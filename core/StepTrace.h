// SPDX-License-Identifier: GPL-3.0-or-later
// The route search followed step by step: every node's label after each step.
#pragma once

#include "core/disktrat.h"

#include <array>
#include <cstdint>
#include <span>
#include <vector>

// A node's label as a labelling table shows it.
struct TNodeLabel {
    std::int32_t Dist = NoLink;  // NoLink while the node is unreached
    int Via = NoNode;  // the node before it on its best path; NoNode for the start
    bool Settled = false;

    friend bool operator==(const TNodeLabel&, const TNodeLabel&) = default;
};

// One step of the search: step 0 settles the start and relaxes its links; each
// later step settles the nearest unsettled reached node (the lowest-numbered
// among equals) and relaxes its links.
struct TSearchStep {
    int Settled = NoNode;
    // The nodes whose labels this step improved, through links from Settled,
    // in increasing order.
    std::vector<int> Improved;
    // Labels[1..n] after the step.
    std::array<TNodeLabel, MatrixSize + 1> Labels{};
};

// The steps ShortestRoute takes from start over nodes 1..n, observed as it
// runs, until no reached node is unsettled. Empty when start is not in 1..n.
std::vector<TSearchStep> TraceSearch(const TWeightMatrix& weights, int start, int n);

// The same search, where a step s (from 1) that has several nearest nodes to
// choose from settles prefer[s] when it is one of them, else the
// lowest-numbered; prefer[0] stands for the start's step and is not read. The
// number of steps is the same whatever is chosen.
std::vector<TSearchStep> TraceSearch(const TWeightMatrix& weights, int start, int n, std::span<const int> prefer);
