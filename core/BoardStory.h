// SPDX-License-Identifier: GPL-3.0-or-later
// The board's story: what made the board, step by step, in the order it happened.
#pragma once

#include <cstdint>
#include <vector>

// A point in board pixels: origin at the board's top-left, Y downwards.
struct TPoint {
    std::int32_t X = 0;
    std::int32_t Y = 0;

    friend bool operator==(const TPoint&, const TPoint&) = default;
};

// One thing done to the board. Nodes are not numbered in the step that places
// them: node n is the one placed by the n-th PlaceNode step. A pick of NoNode
// unsets the start or end (a deleted node's pick does that).
struct TStoryStep {
    enum class TKind : std::uint8_t { PlaceNode, SetLink, PickStart, PickEnd, FixEnd };

    TKind Kind = TKind::PlaceNode;
    TPoint At;  // PlaceNode: the node's centre
    int A = 0;  // SetLink: one end; picks: the node
    int B = 0;  // SetLink: the other end
    std::int32_t Weight = 0;  // SetLink

    static TStoryStep PlaceNode(TPoint at) { return {TKind::PlaceNode, at, 0, 0, 0}; }
    static TStoryStep SetLink(int a, int b, std::int32_t weight) { return {TKind::SetLink, {}, a, b, weight}; }
    static TStoryStep PickStart(int n) { return {TKind::PickStart, {}, n, 0, 0}; }
    static TStoryStep PickEnd(int n) { return {TKind::PickEnd, {}, n, 0, 0}; }
    static TStoryStep FixEnd() { return {TKind::FixEnd, {}, 0, 0, 0}; }

    friend bool operator==(const TStoryStep&, const TStoryStep&) = default;
};

using TBoardStory = std::vector<TStoryStep>;
