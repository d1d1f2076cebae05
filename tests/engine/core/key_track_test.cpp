#include "engine/core/key_track.h"

#include <gtest/gtest.h>

#include <array>

namespace engine {
namespace {

constexpr std::array<TrackKey, 4> KEYS = {{{0.0f, 26}, {0.5f, 0}, {0.5f, 4}, {1.0f, -2}}};

struct TrackCase {
    float at;
    float value;
};

class KeyTrack : public testing::TestWithParam<TrackCase> {};

TEST_P(KeyTrack, IsLinearBetweenKeysAndHoldsBeyondThem) {
    EXPECT_FLOAT_EQ(track_value(KEYS, GetParam().at), GetParam().value) << GetParam().at;
}

INSTANTIATE_TEST_SUITE_P(Cases, KeyTrack,
                         testing::Values(TrackCase{-0.5f, 26}, TrackCase{0.0f, 26},
                                         TrackCase{0.25f, 13},
                                         // Two keys at one point step: the first holds up to it.
                                         TrackCase{0.5f, 0}, TrackCase{0.75f, 1},
                                         TrackCase{1.0f, -2},
                                         // An overshooting curve reads past the last key.
                                         TrackCase{1.3f, -2}));

TEST(KeyTrackEmpty, ReadsZero) {
    EXPECT_FLOAT_EQ(track_value(std::span<const TrackKey>(), 0.5f), 0);
}

}  // namespace
}  // namespace engine
