// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/SeededRandom.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace {

// Figures from the published SplitMix64 and, for the ranges, from its rules
// worked out apart from this code; a change here moves every exercise.
TEST(SeededRandom, GivesTheSameNumbersEverywhere)
{
    struct Case {
        const char* name;
        std::uint64_t seed;
        std::vector<std::uint64_t> bits;
    };
    const Case cases[] = {
        {"seed 1234567, the reference's own example",
         1234567,
         {6457827717110365317u, 3203168211198807973u, 9817491932198370423u, 4593380528125082431u,
          16408922859458223821u}},
        {"seed 0", 0, {16294208416658607535u, 7960286522194355700u, 487617019471545679u}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case needs a fresh generator, since every draw moves the state on.
        TSeededRandom random(c.seed);
        std::vector<std::uint64_t> bits;
        for (std::size_t i = 0; i < c.bits.size(); ++i)
            bits.push_back(random.Next());
        EXPECT_EQ(bits, c.bits);
    }
}

TEST(SeededRandom, MapsToRangesByItsOwnRule)
{
    TSeededRandom below(42);
    std::vector<std::uint64_t> dice;
    for (int i = 0; i < 10; ++i)
        dice.push_back(below.Below(6));
    // Results run from 0 to 5: the bound itself is excluded.
    EXPECT_EQ(dice, (std::vector<std::uint64_t>{1, 1, 0, 0, 4, 0, 1, 2, 1, 2}));

    TSeededRandom between(42);
    std::vector<int> spans;
    for (int i = 0; i < 10; ++i)
        spans.push_back(between.Between(3, 7));
    // Both ends are included, so 3 and 7 each turn up among the five possible values.
    EXPECT_EQ(spans, (std::vector<int>{6, 4, 6, 7, 3, 5, 3, 6, 3, 7}));

    TSeededRandom shuffle(7);
    std::vector<int> items{0, 1, 2, 3, 4, 5, 6, 7, 8, 9};
    shuffle.Shuffle(items);
    EXPECT_EQ(items, (std::vector<int>{8, 1, 5, 9, 0, 4, 3, 2, 6, 7}));
}

// With a bound just past 2^63, draws below 2^64 mod bound (2^63 - 1) are
// dropped: of seed 5's first seven draws only the second and the last are kept.
TEST(SeededRandom, DropsTheDrawsThatWouldFavourLowNumbers)
{
    // This bound fits into 2^64 only once, so the remainder is 2^64 - bound = 2^63 - 1.
    const std::uint64_t bound = (std::uint64_t(1) << 63) + 1;
    TSeededRandom bits(5);
    std::vector<std::uint64_t> draws;
    for (int i = 0; i < 8; ++i)
        draws.push_back(bits.Next());
    // A second generator with the same seed replays the recorded draws, so the test can tell which
    // of them Below kept.
    TSeededRandom random(5);
    // A kept draw at or above the bound is less than twice it, so its remainder is a single
    // subtraction.
    EXPECT_EQ(random.Below(bound), draws[1] - bound);
    EXPECT_EQ(random.Below(bound), draws[6] - bound);
    EXPECT_EQ(random.Next(), draws[7]) << "the next draw follows the last one kept";
}

TEST(SeededRandom, StaysWithinTheRange)
{
    struct Case {
        int low, high;
    };
    const Case cases[] = {{1, 1}, {0, 1}, {20, 299}, {-5, 5}, {1, 9}};
    // One generator serves all the ranges, so reordering the cases changes the numbers each one
    // gets.
    TSeededRandom random(2024);
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.low << ".." << c.high);
        // One flag per number, offset by low: for -5..5 there are 11 flags and -5 uses flag 0.
        std::vector<bool> seen(std::size_t(c.high - c.low + 1));
        for (int i = 0; i < 4000; ++i) {
            const int n = random.Between(c.low, c.high);
            // These stop the test before a number out of range could index past the flags.
            ASSERT_GE(n, c.low);
            ASSERT_LE(n, c.high);
            seen[std::size_t(n - c.low)] = true;
        }
        // The widest range, 20..299, has 280 numbers, so 4000 draws give each about 14 chances.
        // The fixed seed makes the outcome the same on every run.
        EXPECT_EQ(std::count(seen.begin(), seen.end(), false), 0) << "every number comes up";
    }
}

}  // namespace
