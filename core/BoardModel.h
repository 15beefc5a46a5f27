// SPDX-License-Identifier: GPL-3.0-or-later
// The board model: every node, link weight and route end the program knows of.
#pragma once

#include "core/BoardStory.h"
#include "core/disktrat.h"

#include <array>
#include <cstdint>
#include <optional>
#include <utility>

// The board is a square of this many pixels a side.
inline constexpr int BoardSize = 320;
inline constexpr int MaxNodes = 30;
// A press finds a node when it falls less than this many pixels from its
// centre, across and down.
inline constexpr int HitReach = 10;
// Legal link weights.
inline constexpr std::int32_t MinWeight = 0;
inline constexpr std::int32_t MaxWeight = 9999;

// What placing a node changed, so the caller can update what it shows.
struct TNodeAdded {
    int Number = NoNode;
    bool StartChanged = false;
    bool EndChanged = false;
};

// The point nearest p at which a node's whole ball lies on the board.
TPoint BallOnBoard(TPoint p);

// A link as its two end nodes, the lower number first.
using TLinkEnds = std::pair<int, int>;

// Node numbers are 1-based in placement order; NodePos[0] is unused. The
// route search reads Weights, StartNode, EndNode and NodeCount and writes Route.
// Every change goes through Apply and is kept in Story, so the graph fields are
// always what the story adds up to; editing rewrites the story and replays it.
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
    TBoardStory Story;

    TBoardModel() { Reset(); }

    // Empties the board and its story: no nodes, no links, no start or end, and
    // the end follows new nodes again. The link gesture's bookkeeping and Route stay.
    void Reset();

    // Does step and appends it to the story. A node past MaxNodes, a link or
    // pick naming a node that is not there, or a weight outside
    // MinWeight..MaxWeight is ignored and not kept.
    void Apply(const TStoryStep& step);
    // The board that story makes, replacing this one; Route and the link
    // gesture's bookkeeping stay.
    void Replay(const TBoardStory& story);

    // Places the next node at p. Refused (nullopt, nothing written) when the
    // board already holds MaxNodes nodes.
    std::optional<TNodeAdded> AddNode(TPoint p);

    // The lowest-numbered node whose 19x19 square around its centre holds p,
    // or NoNode.
    int HitNode(TPoint p) const;
    // The node whose centre lies nearest p, no farther than reach pixels (a
    // finger's tap: the ball and a margin around it), or NoNode. Of nodes
    // equally near, the lowest number.
    int NodeNear(TPoint p, int reach) const;

    // A weight for the link a-b from the distance of their centres, one unit
    // per 9 pixels, rounded.
    std::int32_t ProposeWeight(int a, int b) const;

    // Stores weight for the undirected link a-b.
    void SetLink(int a, int b, std::int32_t weight);

    void PickStart(int n);
    void PickEnd(int n);
    // From now on new nodes leave the end alone.
    void FixEnd();

    // Editing, each a rewrite of the story followed by a replay.
    // Node n moves to p, or to BallOnBoard(p); its links follow and keep
    // their weights.
    void MoveNode(int n, TPoint p);
    // Node n and its links go; nodes above n are numbered one lower. A start
    // or end on n becomes unset; on another node it stays with that node.
    void DeleteNode(int n);
    void DeleteLink(int a, int b);
    void ChangeWeight(int a, int b, std::int32_t weight);

    // The links in the order they were first made, each once.
    std::vector<TLinkEnds> Links() const;
    // The link whose line passes within a few pixels of p, away from its end
    // nodes; of crossing links, the one made later.
    std::optional<TLinkEnds> HitLink(TPoint p) const;
};
