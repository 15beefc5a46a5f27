// SPDX-License-Identifier: GPL-3.0-or-later
// Route search: Dijkstra's cheapest route over the board's weight matrix.
#pragma once

#include <array>
#include <cstdint>
#include <limits>

// Node numbers are 1-based; slot 0 of every table is unused so that indices
// read like node numbers.
inline constexpr int MatrixSize = 70;
inline constexpr int NoNode = 0;

// Weight of a missing link. Legal weights are 0..9999, so NoLink is never
// mistaken for a link, and it is never added to anything.
inline constexpr std::int32_t NoLink = std::numeric_limits<std::int32_t>::max();

using TWeightMatrix = std::array<std::array<std::int32_t, MatrixSize + 1>, MatrixSize + 1>;

// A path from the start node: Nodes[1..Count] and the sum of its hops' weights.
struct TPathRec {
    static constexpr int Capacity = 72;

    std::int32_t Count = 0;
    std::array<std::uint8_t, Capacity + 1> Nodes{};
    std::int32_t Cost = 0;
};

// Writes into route the cheapest path from startNode to endNode over the links
// of nodes 1..n; among paths of equal cost the first one found wins. An end
// that cannot be reached gets Cost == NoLink. Route is left as it was when n
// is 0, endNode is NoNode, or a node number lies outside 1..n.
void ShortestRoute(const TWeightMatrix& weights, TPathRec& route, const std::int32_t& startNode,
                   const std::int32_t& endNode, std::uint8_t n);

// Whether route, as left by ShortestRoute, is a route from startNode to a
// different endNode.
bool RouteFound(const TPathRec& route, std::int32_t startNode, std::int32_t endNode);
