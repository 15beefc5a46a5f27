// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/SeededRandom.h"

#include <cassert>

// Steps a 64-bit state and mixes it into a draw, which Below and Between map to a range, so each
// call moves the one sequence on.
std::uint64_t TSeededRandom::Next()
{
    std::uint64_t z = state += 0x9e3779b97f4a7c15;
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9;
    z = (z ^ (z >> 27)) * 0x94d049bb133111eb;
    return z ^ (z >> 31);
}

std::uint64_t TSeededRandom::Below(std::uint64_t bound)
{
    assert(bound >= 1);
    // 2^64 mod bound, in 64-bit arithmetic.
    const std::uint64_t dropped = (0 - bound) % bound;
    std::uint64_t draw = Next();
    while (draw < dropped)
        draw = Next();
    return draw % bound;
}

int TSeededRandom::Between(int low, int high)
{
    assert(low <= high);
    // Widened before subtracting, since high - low can be more than an int holds.
    const auto span = static_cast<std::uint64_t>(std::int64_t{high} - low) + 1;
    return static_cast<int>(low + static_cast<std::int64_t>(Below(span)));
}
