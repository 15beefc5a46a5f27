// SPDX-License-Identifier: GPL-3.0-or-later
// Rules every board must keep, for the fuzz targets: a broken one traps.
#pragma once

#include "core/BoardModel.h"
#include "core/disktrat.h"
#include "tests/support/RouteReference.h"

// Traps unless rule holds; a trap is the crash libFuzzer keeps the input of.
inline void Require(bool rule)
{
    if (!rule)
        __builtin_trap();
}

inline bool SameGraph(const TBoardModel& a, const TBoardModel& b)
{
    if (a.NodeCount != b.NodeCount || a.Weights != b.Weights || a.StartNode != b.StartNode || a.EndNode != b.EndNode)
        return false;
    for (int i = 1; i <= a.NodeCount; ++i) {
        if (!(a.NodePos[i] == b.NodePos[i]))
            return false;
    }
    return true;
}

// At most MaxNodes nodes; weights symmetric, 0 on the diagonal, legal or
// NoLink, and NoLink to any node not on the board; start and end on it or unset.
inline void CheckBoard(const TBoardModel& board)
{
    const int n = board.NodeCount;
    Require(n <= MaxNodes);
    for (int i = 1; i <= MaxNodes; ++i) {
        for (int j = 1; j <= MaxNodes; ++j) {
            const std::int32_t w = board.Weights[i][j];
            Require(w == board.Weights[j][i]);
            if (i == j)
                Require(w == 0);
            else if (i > n || j > n)
                Require(w == NoLink);
            else
                Require(w == NoLink || (w >= MinWeight && w <= MaxWeight));
        }
    }
    Require(board.StartNode >= NoNode && board.StartNode <= n);
    Require(board.EndNode >= NoNode && board.EndNode <= n);
}

// The board is what its story adds up to, and the story holds no step the
// model refuses.
inline void CheckStory(const TBoardModel& board)
{
    TBoardModel replayed;
    replayed.Replay(board.Story);
    Require(replayed.Story == board.Story);
    Require(SameGraph(replayed, board) && replayed.EndFollowsLast == board.EndFollowsLast);
}

// The route search between any two numbers, against Floyd-Warshall: the
// cheapest total, over real links, from start to end; nothing written when
// either is not a node.
inline void CheckRoute(const TBoardModel& board, std::int32_t start, std::int32_t end)
{
    const int n = board.NodeCount;
    TPathRec route;
    route.Cost = -1;
    ShortestRoute(board.Weights, route, start, end, board.NodeCount);
    if (start < 1 || start > n || end < 1 || end > n) {
        Require(route.Cost == -1 && route.Count == 0);
        Require(!RouteFound(route, start, end));
        return;
    }
    const std::int64_t cheapest = AllDistances(board)[start][end];
    if (cheapest == Unreached) {
        Require(route.Cost == NoLink && !RouteFound(route, start, end));
        return;
    }
    Require(route.Cost == cheapest);
    Require(RouteFound(route, start, end) == (start != end));
    if (start == end)
        return;
    Require(route.Count >= 2 && route.Count <= n);
    Require(route.Nodes[1] == start && route.Nodes[route.Count] == end);
    std::int64_t total = 0;
    for (int k = 1; k < route.Count; ++k) {
        const int a = route.Nodes[k];
        const int b = route.Nodes[k + 1];
        Require(a >= 1 && a <= n && b >= 1 && b <= n);
        Require(board.Weights[a][b] != NoLink);
        total += board.Weights[a][b];
    }
    Require(total == route.Cost);
}
