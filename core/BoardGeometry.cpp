// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/BoardGeometry.h"

#include <algorithm>
#include <cassert>

namespace {

// Twice the signed area of the triangle o, a, b: positive when a turns
// counter-clockwise to b as seen from o (in a Y-up frame).
std::int64_t Cross(TPoint o, TPoint a, TPoint b)
{
    return (std::int64_t{a.X} - o.X) * (std::int64_t{b.Y} - o.Y)
           - (std::int64_t{a.Y} - o.Y) * (std::int64_t{b.X} - o.X);
}

int Sign(std::int64_t v) { return (v > 0) - (v < 0); }

// Whether p, known to lie on the line a-b, lies within the segment.
bool WithinSpan(TPoint a, TPoint b, TPoint p)
{
    return std::min(a.X, b.X) <= p.X && p.X <= std::max(a.X, b.X) && std::min(a.Y, b.Y) <= p.Y
           && p.Y <= std::max(a.Y, b.Y);
}

int Digits(std::int32_t n)
{
    int digits = 1;
    for (; n >= 10; n /= 10)
        ++digits;
    return digits;
}

bool Inside(TPoint p, const TBox& box)
{
    return box.Left <= p.X && p.X < box.Right && box.Top <= p.Y && p.Y < box.Bottom;
}

// Where a pixel would touch a digit of a weight text in box: the digits' rows,
// and a pixel around them.
TBox InkReach(const TBox& box)
{
    return {box.Left - 1, box.Top + WeightInkTop - 1, box.Right + 1, box.Top + WeightInkBottom + 1};
}

// How many pixels of the line from a to b outside cover lie in reach.
int PixelsIn(TPoint a, TPoint b, const TBox& reach, const TBox& cover)
{
    if (std::max(a.X, b.X) < reach.Left || std::min(a.X, b.X) >= reach.Right || std::max(a.Y, b.Y) < reach.Top
        || std::min(a.Y, b.Y) >= reach.Bottom)
        return 0;
    int count = 0;
    ForEachLinePixel(a, b, [&](TPoint p) { count += Inside(p, reach) && !Inside(p, cover) ? 1 : 0; });
    return count;
}

}  // namespace

bool Overlap(const TBox& a, const TBox& b)
{
    return a.Left < b.Right && b.Left < a.Right && a.Top < b.Bottom && b.Top < a.Bottom;
}

TBox BallBox(TPoint centre)
{
    const int left = centre.X - BallReach;
    const int top = centre.Y - BallReach;
    return {left, top, left + BallWidth, top + BallHeight};
}

TBox WeightBox(TPoint a, TPoint b, std::int32_t weight)
{
    assert(weight >= 0 && a.X >= 0 && a.Y >= 0 && b.X >= 0 && b.Y >= 0);
    const int left = (a.X + b.X) / 2;
    const int top = (a.Y + b.Y) / 2;
    return {left, top, left + Digits(weight) * WeightDigitWidth, top + WeightTextHeight};
}

std::int64_t SquaredDistance(TPoint a, TPoint b)
{
    const std::int64_t dx = std::int64_t{a.X} - b.X;
    const std::int64_t dy = std::int64_t{a.Y} - b.Y;
    return dx * dx + dy * dy;
}

bool SegmentsMeet(TPoint a, TPoint b, TPoint c, TPoint d)
{
    // Most segments are far apart, which their spans show at once.
    if (std::max(a.X, b.X) < std::min(c.X, d.X) || std::max(c.X, d.X) < std::min(a.X, b.X)
        || std::max(a.Y, b.Y) < std::min(c.Y, d.Y) || std::max(c.Y, d.Y) < std::min(a.Y, b.Y))
        return false;
    const int abc = Sign(Cross(a, b, c));
    const int abd = Sign(Cross(a, b, d));
    const int cda = Sign(Cross(c, d, a));
    const int cdb = Sign(Cross(c, d, b));
    if (abc * abd < 0 && cda * cdb < 0)
        return true;
    // An end lying on the other segment touches it.
    return (abc == 0 && WithinSpan(a, b, c)) || (abd == 0 && WithinSpan(a, b, d)) || (cda == 0 && WithinSpan(c, d, a))
           || (cdb == 0 && WithinSpan(c, d, b));
}

bool SegmentMeetsBox(TPoint a, TPoint b, const TBox& box)
{
    if (std::max(a.X, b.X) < box.Left || std::min(a.X, b.X) >= box.Right || std::max(a.Y, b.Y) < box.Top
        || std::min(a.Y, b.Y) >= box.Bottom)
        return false;
    if (Inside(a, box) || Inside(b, box))
        return true;
    // Otherwise it crosses an edge of the box's outline, which runs along the
    // outer pixels' centres.
    const TPoint corners[]
        = {{box.Left, box.Top}, {box.Right - 1, box.Top}, {box.Right - 1, box.Bottom - 1}, {box.Left, box.Bottom - 1}};
    for (int i = 0; i < 4; ++i) {
        if (SegmentsMeet(a, b, corners[i], corners[(i + 1) % 4]))
            return true;
    }
    return false;
}

bool LineClearOfOwnWeight(TPoint a, TPoint b, std::int32_t maxWeight)
{
    assert(maxWeight >= 0);
    const TBox widest = WeightBox(a, b, maxWeight);
    // Each width a weight may have: as many digits, less what the font may
    // take back between them, is surely covered.
    for (int digits = 1; digits <= Digits(maxWeight); ++digits) {
        const int right = widest.Left + digits * WeightDigitWidth;
        const TBox text{widest.Left, widest.Top, right, widest.Bottom};
        const TBox covered{widest.Left, widest.Top, right - (digits - 1), widest.Bottom};
        if (PixelsIn(a, b, InkReach(text), covered) > OwnLineContact)
            return false;
    }
    return true;
}

bool LineClearOfWeight(TPoint a, TPoint b, const TBox& box) { return PixelsIn(a, b, InkReach(box), {}) == 0; }

bool PassesWithin(TPoint a, TPoint b, TPoint p, int reach)
{
    const std::int64_t reach2 = std::int64_t{reach} * reach;
    const std::int64_t length2 = SquaredDistance(a, b);
    const std::int64_t along
        = (std::int64_t{p.X} - a.X) * (std::int64_t{b.X} - a.X) + (std::int64_t{p.Y} - a.Y) * (std::int64_t{b.Y} - a.Y);
    // The nearest point of the segment is an end, or the foot of the
    // perpendicular from p, whose distance is |cross| / length.
    if (length2 == 0 || along <= 0)
        return SquaredDistance(a, p) < reach2;
    if (along >= length2)
        return SquaredDistance(b, p) < reach2;
    const std::int64_t cross = Cross(a, b, p);
    return cross * cross < reach2 * length2;
}
