// SPDX-License-Identifier: GPL-3.0-or-later
// Where the painter puts balls, links and weights on the board, as plain pixel geometry.
#pragma once

#include "core/BoardStory.h"

#include <cstdint>

// A ball is drawn with its top-left this far up and left of the node centre,
// and is this big.
inline constexpr int BallReach = 10;
inline constexpr int BallWidth = 20;
inline constexpr int BallHeight = 19;

// A link's weight is written with its top-left at the link's midpoint (each
// coordinate the two centres' sum halved, rounded down) in the board font,
// Liberation Sans at 11 pixels, whose digits are 6 pixels wide and whose
// lines 12 pixels high; its white box covers exactly the text.
inline constexpr int WeightDigitWidth = 6;
inline constexpr int WeightTextHeight = 12;

// Pixels Left..Right-1 by Top..Bottom-1.
struct TBox {
    int Left = 0;
    int Top = 0;
    int Right = 0;
    int Bottom = 0;

    friend bool operator==(const TBox&, const TBox&) = default;
};

// Whether the two boxes share a pixel.
bool Overlap(const TBox& a, const TBox& b);

TBox BallBox(TPoint centre);
// The box of weight's text on the link a-b; weight is 0 or more.
TBox WeightBox(TPoint a, TPoint b, std::int32_t weight);

std::int64_t SquaredDistance(TPoint a, TPoint b);

// Whether the segments a-b and c-d, which share no end, meet anywhere.
bool SegmentsMeet(TPoint a, TPoint b, TPoint c, TPoint d);

// Whether the segment a-b passes through a pixel of box.
bool SegmentMeetsBox(TPoint a, TPoint b, const TBox& box);

// Whether some point of the segment a-b lies nearer than reach to p.
bool PassesWithin(TPoint a, TPoint b, TPoint p, int reach);
