// SPDX-License-Identifier: GPL-3.0-or-later
// Sets of node numbers as bits, and the links of a weight-matrix row as such a set; for the route search.
#pragma once

#include "core/disktrat.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cassert>
#include <cstdint>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

// Node numbers 0..64 * Words - 1. One word holds every board the program
// draws; the search takes two only for matrices of 64 nodes or more. Left
// uninitialised unless value-initialised ({}), the empty set, so that a table
// of sets costs nothing to set up.
template <int Words> struct TNodeSet {
    static constexpr int Capacity = 64 * Words;

    std::array<std::uint64_t, Words> Bits;

    // Nodes 1..n.
    static TNodeSet Range(int n)
    {
        assert(n >= 0 && n < Capacity);
        TNodeSet set{};
        for (int w = 0; w < Words; ++w) {
            // How many of this word's numbers are n or less.
            const int below = std::clamp(n + 1 - 64 * w, 0, 64);
            set.Bits[w] = below == 64 ? ~std::uint64_t(0) : (std::uint64_t(1) << below) - 1;
        }
        set.Bits[0] &= ~std::uint64_t(1);
        return set;
    }

    void Insert(int node) { Bits[WordOf(node)] |= Bit(node); }
    void Erase(int node) { Bits[WordOf(node)] &= ~Bit(node); }

    friend TNodeSet operator&(TNodeSet a, const TNodeSet& b)
    {
        for (int w = 0; w < Words; ++w)
            a.Bits[w] &= b.Bits[w];
        return a;
    }

    friend TNodeSet operator|(TNodeSet a, const TNodeSet& b)
    {
        for (int w = 0; w < Words; ++w)
            a.Bits[w] |= b.Bits[w];
        return a;
    }

    // The only member, or NoNode when there are none or more than one; node 0
    // is never a member here.
    int Single() const
    {
        int single = NoNode;
        for (int w = 0; w < Words; ++w) {
            const std::uint64_t bits = Bits[w];
            if (bits == 0)
                continue;
            if (single != NoNode || (bits & (bits - 1)) != 0)
                return NoNode;
            single = 64 * w + std::countr_zero(bits);
        }
        return single;
    }

    // Calls f(node) for each member, in increasing order.
    template <class F> void ForEach(F f) const
    {
        for (int w = 0; w < Words; ++w) {
            for (std::uint64_t bits = Bits[w]; bits != 0; bits &= bits - 1)
                f(64 * w + std::countr_zero(bits));
        }
    }

    // A constant word index lets a one-word set live in a register.
    static constexpr int WordOf(int node) { return Words == 1 ? 0 : node / 64; }
    static constexpr std::uint64_t Bit(int node) { return std::uint64_t(1) << (node % 64); }
};

// Bit j set when lanes[j] is a link, for j in 0..31. Reading rows is much of
// a search on a sparse board, so with SSE2 (every x86-64 processor has it)
// lanes are compared four at a time; elsewhere one by one.
inline std::uint32_t LinkBits32(const std::int32_t* lanes)
{
#if defined(__SSE2__)
    const __m128i noLink = _mm_set1_epi32(NoLink);
    const auto isNoLink
        = [&](int j) { return _mm_cmpeq_epi32(_mm_loadu_si128(reinterpret_cast<const __m128i*>(lanes + j)), noLink); };
    // Saturating packs keep each lane all ones or all zeros, so one byte mask
    // covers 16 lanes.
    const auto bytes16 = [&](int j) {
        return _mm_packs_epi16(_mm_packs_epi32(isNoLink(j), isNoLink(j + 4)),
                               _mm_packs_epi32(isNoLink(j + 8), isNoLink(j + 12)));
    };
    const auto noLinks = static_cast<std::uint32_t>(_mm_movemask_epi8(bytes16(0)))
                         | static_cast<std::uint32_t>(_mm_movemask_epi8(bytes16(16))) << 16;
    return ~noLinks;
#else
    std::uint32_t bits = 0;
    for (int j = 0; j < 32; ++j)
        bits |= std::uint32_t(lanes[j] != NoLink) << j;
    return bits;
#endif
}

// Fills links[1..n] with the nodes each of nodes 1..n has a link to. Rows are
// read in blocks of 32 lanes, so a set may also hold numbers 0 and above n,
// from whatever the matrix holds there: callers take only nodes 1..n from it.
template <int Words>
void ReadLinks(const TWeightMatrix& weights, int n, std::array<TNodeSet<Words>, MatrixSize + 1>& links)
{
    assert(n <= MatrixSize && n < TNodeSet<Words>::Capacity);
    constexpr int Lanes = 32;
    for (int i = 1; i <= n; ++i) {
        TNodeSet<Words> row{};
        for (int base = 0; base <= n; base += Lanes) {
            // A block that would run past the row's end is read ending there
            // instead, and the lanes it reads twice are shifted out.
            const int first = std::min(base, MatrixSize + 1 - Lanes);
            const std::uint64_t bits = LinkBits32(&weights[i][first]) >> (base - first);
            row.Bits[TNodeSet<Words>::WordOf(base)] |= bits << (base % 64);
        }
        links[i] = row;
    }
}
