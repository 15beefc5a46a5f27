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
// lines 12 pixels high; its white box covers exactly the text. Between two
// digits the font may take one pixel back ("11" is 11 pixels wide). The
// digits' ink lies within the box, in its rows WeightInkTop..WeightInkBottom-1.
inline constexpr int WeightDigitWidth = 6;
inline constexpr int WeightTextHeight = 12;
inline constexpr int WeightInkTop = 2;
inline constexpr int WeightInkBottom = 10;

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

// Calls visit with each pixel of the one-pixel line the board draws from
// `from` towards `to` (Bresenham's, from the start), `to` left out.
template <typename TVisit> void ForEachLinePixel(TPoint from, TPoint to, TVisit&& visit)
{
    const int dx = from.X < to.X ? to.X - from.X : from.X - to.X;
    const int dy = -(from.Y < to.Y ? to.Y - from.Y : from.Y - to.Y);
    const int stepX = from.X < to.X ? 1 : -1;
    const int stepY = from.Y < to.Y ? 1 : -1;
    int error = dx + dy;
    for (TPoint at = from; at.X != to.X || at.Y != to.Y;) {
        visit(at);
        const int twice = 2 * error;
        if (twice >= dy) {
            error += dy;
            at.X += stepX;
        }
        if (twice <= dx) {
            error += dx;
            at.Y += stepY;
        }
    }
}

// A link's line meets its own weight where it leaves the text: there it may
// touch a digit (at most this many pixels next to one, corners included), but
// it never runs along the digits, which would make them read as others.
inline constexpr int OwnLineContact = 1;

// Whether the line the board draws from a to b touches the digits of a weight
// written over it afterwards, at the midpoint of a-b and of up to maxWeight,
// at most OwnLineContact pixels. Its pixels under the weight's white box are
// covered by it.
bool LineClearOfOwnWeight(TPoint a, TPoint b, std::int32_t maxWeight);

// Whether the line the board draws from a to b keeps a white pixel between
// itself and every digit of another link's weight, in box as WeightBox gives
// it, whether written before the line or after.
bool LineClearOfWeight(TPoint a, TPoint b, const TBox& box);

// Whether some point of the segment a-b lies nearer than reach to p.
bool PassesWithin(TPoint a, TPoint b, TPoint p, int reach);
