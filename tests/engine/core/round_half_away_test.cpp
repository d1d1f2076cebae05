// The renderer's rounding must land every picture edge on the same pixel as
// std::lround did, halves and the floats just beside them included.

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <random>

#include "engine/core/math.h"

namespace engine {
namespace {

TEST(RoundHalfAway, MatchesLroundAtHalvesAndTheirNeighbours) {
    const float cases[] = {0.0f,       -0.0f,        0.5f,       -0.5f,       1.5f,
                           -1.5f,      2.5f,         -2.5f,      1e-45f,      -1e-45f,
                           8388607.5f, -8388607.5f,  8388609.0f, 16777217.0f, 1073741760.0f,
                           -1073741760.0f, 3e9f,     -3e9f,      1e20f};
    for (float v : cases) {
        EXPECT_EQ(round_half_away(v), std::lround(v)) << v;
        for (float side : {std::nextafter(v, -INFINITY), std::nextafter(v, INFINITY)})
            EXPECT_EQ(round_half_away(side), std::lround(side)) << side;
    }
}

TEST(RoundHalfAway, MatchesLroundOverScreenCoordinates) {
    std::mt19937 rng(7);
    std::uniform_real_distribution<float> screen(-5000.0f, 5000.0f);
    std::uniform_int_distribution<int> step(-3, 3);
    for (int i = 0; i < 200000; ++i) {
        // Quarter-pixel grids hit halves exactly; nudges sit just beside them.
        float v = std::round(screen(rng) * 4.0f) / 4.0f;
        for (int k = step(rng); k != 0; k += k > 0 ? -1 : 1)
            v = std::nextafter(v, k > 0 ? INFINITY : -INFINITY);
        ASSERT_EQ(round_half_away(v), std::lround(v)) << v;
    }
}

TEST(RoundHalfAway, ColourChannelsRoundAsBefore) {
    for (int i = 0; i <= 2550; ++i) {
        const float v = static_cast<float>(i) / 2550.0f;
        ASSERT_EQ(Color::to8(v), static_cast<uint8_t>(std::lround(v * 255.0f))) << v;
    }
}

}  // namespace
}  // namespace engine
