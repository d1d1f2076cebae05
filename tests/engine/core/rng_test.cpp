/*
 * Checks the random generator from the raw 32-bit output up to the distributions built on it. Two
 * tests compare exact sequences for fixed seeds, so any change in how many numbers a call draws
 * shows up. The others check ranges, statistics and edge cases, also with fixed seeds, which makes
 * their results repeatable.
 */
#include "engine/core/rng.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <numeric>
#include <vector>

namespace engine {
namespace {

TEST(Rng, RawOutputMatchesPcg32ReferenceVectors) {
    // pcg32_srandom(42, 54) from the PCG reference implementation.
    Rng rng(42, 54);
    const std::array<uint32_t, 6> expected{0xa15c02b7, 0x7b47f409, 0xba1d3330,
                                           0x83d2f293, 0xbfa4784b, 0xcbed606e};
    for (uint32_t e : expected) EXPECT_EQ(rng.next_u32(), e);
}

// Pins every distribution: a change here changes every seeded game.
TEST(Rng, GoldenSequenceOfDistributions) {
    // One generator feeds all the blocks below, so their order is part of the expected values. A
    // draw added or removed in one block shifts every block after it.
    Rng rng(20240601);
    std::vector<int64_t> ints;
    for (int i = 0; i < 8; ++i) ints.push_back(rng.randi_range(1, 6));
    EXPECT_EQ(ints, (std::vector<int64_t>{5, 5, 2, 1, 5, 2, 5, 2}));

    const std::array<double, 3> reals{6.3768663065843274, 7.9879272094797376, 4.5424763540465243};
    for (double e : reals) EXPECT_DOUBLE_EQ(rng.randf_range(4.0, 10.0), e);

    const std::array<double, 3> normals{-1.4100083379178081, 0.53426392417568436,
                                        -1.1307972935204009};
    for (double e : normals) EXPECT_NEAR(rng.randfn(0.0, 1.0), e, 1e-12);

    const std::array<double, 4> weights{1.0, 0.0, 3.0, 6.0};
    std::vector<int> picks;
    for (int i = 0; i < 8; ++i) picks.push_back(rng.weighted_index(weights));
    // Index 1 has weight 0 and never appears; index 3 holds 6 of the total 10 and leads.
    EXPECT_EQ(picks, (std::vector<int>{3, 3, 3, 0, 3, 3, 2, 3}));

    std::vector<int> deck(8);
    std::iota(deck.begin(), deck.end(), 0);
    rng.shuffle(deck);
    EXPECT_EQ(deck, (std::vector<int>{5, 4, 2, 3, 7, 0, 6, 1}));
}

TEST(Rng, SameSeedSameNumbersAndStateResumes) {
    Rng a(7), b(7), c(8);
    EXPECT_EQ(a.next_u64(), b.next_u64());
    // Compares a's second draw with c's first, which is enough to show the seeds lead to different
    // numbers.
    EXPECT_NE(a.next_u64(), c.next_u64());
    // The saved state is a copy taken before the draw, so restoring it replays the same number.
    const Rng::State saved = a.state();
    const double first = a.randf();
    a.set_state(saved);
    EXPECT_EQ(a.randf(), first);
}

TEST(Rng, IntRangeIsInclusiveAcceptsReversedBoundsAndExtremes) {
    Rng rng(1);
    std::array<int, 3> seen{};
    for (int i = 0; i < 3000; ++i) {
        int64_t v = rng.randi_range(3, 1);
        ASSERT_GE(v, 1);
        ASSERT_LE(v, 3);
        // Values 1 to 3 map to slots 0 to 2; the assertions above keep the index in range.
        ++seen[v - 1];
    }
    // About 1000 hits per value are expected from 3000 draws, so 850 leaves wide room for chance.
    for (int n : seen) EXPECT_GT(n, 850);
    EXPECT_EQ(rng.randi_range(5, 5), 5);
    // The full 64-bit span must not overflow into a zero-width range.
    std::vector<int64_t> wide;
    for (int i = 0; i < 4; ++i) wide.push_back(rng.randi_range(INT64_MIN, INT64_MAX));
    EXPECT_NE(wide[0], wide[1]);
}

TEST(Rng, RealsStayHalfOpenAndNormalsHaveTheirMoments) {
    Rng rng(99);
    double sum = 0, sq = 0;
    const int n = 20000;
    for (int i = 0; i < n; ++i) {
        double u = rng.randf();
        ASSERT_GE(u, 0.0);
        ASSERT_LT(u, 1.0);
        double r = rng.randf_range(-2.0, -1.0);
        ASSERT_GE(r, -2.0);
        ASSERT_LT(r, -1.0);
        double g = rng.randfn(5.0, 2.0);
        ASSERT_TRUE(std::isfinite(g));
        sum += g;
        sq += g * g;
    }
    const double mean = sum / n;
    // The standard error of the mean is 2 / sqrt(20000), about 0.014, so 0.06 is roughly four
    // times that.
    EXPECT_NEAR(mean, 5.0, 0.06);
    // The deviation comes from the mean of the squares minus the square of the mean.
    EXPECT_NEAR(std::sqrt(sq / n - mean * mean), 2.0, 0.06);
}

TEST(Rng, WeightedPickFollowsWeightsAndSkipsNonPositive) {
    Rng rng(3);
    const std::array<double, 4> weights{-5.0, 1.0, 0.0, 3.0};
    std::array<int, 4> counts{};
    for (int i = 0; i < 8000; ++i) ++counts[rng.weighted_index(weights)];
    EXPECT_EQ(counts[0], 0);
    EXPECT_EQ(counts[2], 0);
    // Negative and zero weights add nothing to the total, so index 3 gets 3 / (1 + 3) = 0.75 of
    // the picks.
    EXPECT_NEAR(counts[3] / 8000.0, 0.75, 0.03);

    const std::array<double, 2> none{0.0, -1.0};
    // With no positive weight there is nothing to pick, and -1 says so. Callers must check for it
    // before using the result as an index.
    EXPECT_EQ(rng.weighted_index(none), -1);
    EXPECT_EQ(rng.weighted_index(std::span<const double>()), -1);
    // NaN does not compare greater than zero and is treated like a weight that cannot be picked.
    const std::array<double, 1> nan{std::nan("")};
    EXPECT_EQ(rng.weighted_index(nan), -1);
}

TEST(Rng, ChanceEdgesAndShuffleKeepsEveryElement) {
    Rng rng(11);
    for (int i = 0; i < 100; ++i) {
        EXPECT_FALSE(rng.chance(0.0));
        EXPECT_FALSE(rng.chance(-1.0));
        EXPECT_TRUE(rng.chance(1.0));
    }
    std::vector<int> v(50);
    std::iota(v.begin(), v.end(), 0);
    rng.shuffle(v);
    std::vector<int> sorted = v;
    std::sort(sorted.begin(), sorted.end());
    // Sorting must give back 0 to 49, so the shuffle neither lost nor repeated an element.
    for (int i = 0; i < 50; ++i) EXPECT_EQ(sorted[i], i);
    std::vector<int> empty;
    rng.shuffle(empty);
}

}  // namespace
}  // namespace engine
