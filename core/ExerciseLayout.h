// SPDX-License-Identifier: GPL-3.0-or-later
// The drawing of an exercise board: where its nodes go and which of them are linked, readably.
#pragma once

#include "core/BoardModel.h"
#include "core/SeededRandom.h"

#include <optional>
#include <vector>

// Readable on the board: centres at least this far apart (the first figure
// up to CloseNodeCount nodes, the second beyond) and this many pixels from the
// first and the last row and column of the board; no link passing nearer than
// LinkClearance to the centre of a node it does not join.
inline constexpr int NodeSpacing = 40;
inline constexpr int CloseNodeSpacing = 30;
inline constexpr int CloseNodeCount = 12;
inline constexpr int BoardMargin = 20;
inline constexpr int LinkClearance = 12;

int MinNodeSpacing(int nodeCount);

struct TLayout {
    // Node i's centre is Centres[i - 1].
    std::vector<TPoint> Centres;
    std::vector<TLinkEnds> Links;
};

// nodeCount nodes, spread out, and links that join them all, where no two
// links meet but at a shared end, and the weight of each, whatever it is up
// to maxWeight, covers no ball and no other weight and is crossed by no other
// link (kept a pixel clear of it); no line, its own included, touches the
// digits of a weight as the board draws them. nullopt when the draws gave no
// such links.
std::optional<TLayout> ProposeLayout(TSeededRandom& random, int nodeCount, std::int32_t maxWeight);
