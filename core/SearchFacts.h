// SPDX-License-Identifier: GPL-3.0-or-later
// What the route search does on a board, counted as it runs, for judging an exercise.
#pragma once

#include "core/disktrat.h"

#include <array>

struct TSearchFacts {
    // Times a step lowered the distance of a node that was reached already.
    int Lowered = 0;
    // Steps whose nearest unsettled node had another unsettled node at the
    // same distance, so the choice of the next node was a tie.
    int ChoiceTies = 0;
    // Times a step offered a node a path as short as the one it had, so its
    // node before could have been either.
    int ReachTies = 0;
    // Links on the route to each node, by node number; 0 for the start and
    // for nodes never reached.
    std::array<int, MatrixSize + 1> RouteLinks{};
};

// The facts of the search from start over nodes 1..n, start in 1..n.
TSearchFacts MeasureSearch(const TWeightMatrix& weights, int start, int n);
