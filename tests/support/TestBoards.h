// SPDX-License-Identifier: GPL-3.0-or-later
// Boards for route search tests: literal ones, and random ones from a seeded generator.
#pragma once

#include "core/BoardModel.h"

#include <initializer_list>
#include <random>
#include <vector>

struct TTestLink {
    int a, b;
    std::int32_t weight;
};

inline TBoardModel Board(int nodeCount, std::initializer_list<TTestLink> links)
{
    TBoardModel board;
    for (int i = 0; i < nodeCount; ++i)
        board.AddNode({20 * i, 20 * i});
    for (const TTestLink& l : links)
        board.SetLink(l.a, l.b, l.weight);
    return board;
}

inline std::vector<int> RouteNodes(const TPathRec& route)
{
    return {route.Nodes.begin() + 1, route.Nodes.begin() + 1 + route.Count};
}

// 1 to MaxNodes nodes, sparse to dense, random start and end (possibly the
// same node); weights from 1, or from 0 when zero-weight links are wanted.
inline TBoardModel RandomBoard(std::mt19937& rng, bool positiveWeights)
{
    TBoardModel board;
    const int n = std::uniform_int_distribution<int>(1, MaxNodes)(rng);
    for (int i = 0; i < n; ++i)
        board.AddNode({i, i});
    const double density = std::uniform_real_distribution<double>(0.02, 0.6)(rng);
    // Small weights make many equal totals; large ones pass the old limits.
    const std::int32_t maxWeight = std::bernoulli_distribution(0.5)(rng) ? 4 : MaxWeight;
    std::uniform_int_distribution<std::int32_t> weight(positiveWeights ? 1 : 0, maxWeight);
    for (int a = 1; a <= n; ++a) {
        for (int b = a + 1; b <= n; ++b) {
            if (std::bernoulli_distribution(density)(rng))
                board.SetLink(a, b, weight(rng));
        }
    }
    board.PickStart(std::uniform_int_distribution<int>(1, n)(rng));
    board.PickEnd(std::uniform_int_distribution<int>(1, n)(rng));
    return board;
}

// A weight matrix of more nodes than a board holds, up to MatrixSize, with
// random one-way links among nodes 1..n. Everything outside nodes 1..n
// weighs 0, a link in all but name, so that a search looking past node n
// goes wrong.
struct TTestMatrix {
    TWeightMatrix Weights;
    int NodeCount = 0;
    int StartNode = NoNode;
    int EndNode = NoNode;
};

inline TTestMatrix RandomLargeMatrix(std::mt19937& rng, bool positiveWeights)
{
    TTestMatrix m;
    const int n = std::uniform_int_distribution<int>(MaxNodes + 1, MatrixSize)(rng);
    m.NodeCount = n;
    for (auto& row : m.Weights)
        row.fill(0);
    const double density = std::uniform_real_distribution<double>(0.01, 0.3)(rng);
    const std::int32_t maxWeight = std::bernoulli_distribution(0.5)(rng) ? 4 : MaxWeight;
    std::uniform_int_distribution<std::int32_t> weight(positiveWeights ? 1 : 0, maxWeight);
    for (int a = 1; a <= n; ++a) {
        for (int b = 1; b <= n; ++b) {
            if (a != b)
                m.Weights[a][b] = std::bernoulli_distribution(density)(rng) ? weight(rng) : NoLink;
        }
    }
    m.StartNode = std::uniform_int_distribution<int>(1, n)(rng);
    m.EndNode = std::uniform_int_distribution<int>(1, n)(rng);
    return m;
}
