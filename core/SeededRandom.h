// SPDX-License-Identifier: GPL-3.0-or-later
// Random numbers from a seed that come out the same on every machine and build.
#pragma once

#include <cstdint>
#include <utility>
#include <vector>

// SplitMix64 (Steele, Lea and Flood), mapped to ranges by its own rules below
// and never through the standard library's distributions or shuffle, whose
// results differ between library implementations.
class TSeededRandom {
public:
    explicit TSeededRandom(std::uint64_t seed)
        : state(seed)
    {
    }

    // The next 64 bits of SplitMix64.
    std::uint64_t Next();

    // A number in 0..bound-1, bound >= 1, every one equally likely: draws
    // below 2^64 mod bound are dropped and the next one is taken, and the one
    // kept is reduced modulo bound.
    std::uint64_t Below(std::uint64_t bound);

    // A number in low..high, both included: low + Below(high - low + 1).
    int Between(int low, int high);

    // Items in a random order: from the last item down, item i trades places
    // with item Below(i + 1) (Fisher and Yates).
    template <class T> void Shuffle(std::vector<T>& items)
    {
        for (std::size_t i = items.size(); i > 1; --i)
            std::swap(items[i - 1], items[Below(i)]);
    }

private:
    std::uint64_t state;
};
