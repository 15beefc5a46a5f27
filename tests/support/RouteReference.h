// SPDX-License-Identifier: GPL-3.0-or-later
// An independent reference for the route search: cheapest totals by Floyd-Warshall.
#pragma once

#include "core/BoardModel.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <vector>

// The total of a pair with no route; two added never overflow.
inline constexpr std::int64_t Unreached = std::numeric_limits<std::int64_t>::max() / 4;

// The cheapest total between every two of nodes 1..n over the links of
// weights, indexed by node number; standard C++ only, so fuzz targets use it too.
inline std::vector<std::vector<std::int64_t>> AllDistances(const TWeightMatrix& weights, int n)
{
    std::vector<std::vector<std::int64_t>> d(n + 1, std::vector<std::int64_t>(n + 1, Unreached));
    for (int i = 1; i <= n; ++i) {
        for (int j = 1; j <= n; ++j) {
            if (weights[i][j] != NoLink)
                d[i][j] = weights[i][j];
        }
        d[i][i] = 0;
    }
    for (int k = 1; k <= n; ++k)
        for (int i = 1; i <= n; ++i)
            for (int j = 1; j <= n; ++j)
                d[i][j] = std::min(d[i][j], d[i][k] + d[k][j]);
    return d;
}

// The same for board's nodes.
inline std::vector<std::vector<std::int64_t>> AllDistances(const TBoardModel& board)
{
    return AllDistances(board.Weights, board.NodeCount);
}
