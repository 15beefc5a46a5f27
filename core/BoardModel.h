// The board model: every node, link weight and route end the program knows of.
#pragma once

#include "disktrat.h"

#include <array>
#include <cstdint>
#include <optional>

// A point in board pixels: origin at the board's top-left, Y downwards.
struct TPoint {
    std::int32_t X = 0;
    std::int32_t Y = 0;

    friend bool operator==(const TPoint&, const TPoint&) = default;
};

inline constexpr int MaxNodes = 30;
// Legal link weights.
inline constexpr std::int32_t MinWeight = 0;
inline constexpr std::int32_t MaxWeight = 9999;

// What placing a node changed, so the caller can update what it shows.
struct TNodeAdded {
    int Number = NoNode;
    bool StartChanged = false;
    bool EndChanged = false;
};

// Node numbers are 1-based in placement order; NodePos[0] is unused. The
// route search reads Weights, StartNode, EndNode and NodeCount and writes Route.
struct TBoardModel {
    std::uint8_t NodeCount = 0;
    std::array<TPoint, MaxNodes + 1> NodePos{};
    std::int32_t StartNode = NoNode;
    std::int32_t EndNode = NoNode;
    bool EndFollowsLast = true;
    TWeightMatrix Weights{};
    std::int32_t LinkSource = NoNode;
    std::int32_t LinkTarget = NoNode;
    bool SourceHit = false;
    bool TargetHit = false;
    TPathRec Route;

    TBoardModel() { Reset(); }

    // Empties the board: no nodes, no links, no start or end, and the end
    // follows new nodes again. The link gesture's bookkeeping and Route stay.
    void Reset();

    // Places the next node at p. Refused (nullopt, nothing written) when the
    // board already holds MaxNodes nodes.
    std::optional<TNodeAdded> AddNode(TPoint p);

    // The lowest-numbered node whose 19x19 square around its centre holds p,
    // or NoNode.
    int HitNode(TPoint p) const;

    // A weight for the link a-b from the distance of their centres, one unit
    // per 9 pixels, rounded.
    std::int32_t ProposeWeight(int a, int b) const;

    // Stores weight for the undirected link a-b.
    void SetLink(int a, int b, std::int32_t weight);

    void PickStart(int n);
    void PickEnd(int n);
};
