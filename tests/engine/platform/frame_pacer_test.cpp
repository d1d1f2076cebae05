#include "engine/platform/frame_pacer.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

constexpr double SHOWN = FramePacer::SHOWN_FRAME_SECONDS;
constexpr double HIDDEN = FramePacer::HIDDEN_FRAME_SECONDS;

// Frames that take `work` seconds, started when the pacer says: how many begin in `span`.
int frames_in(double span, double work, FramePace pace) {
    FramePacer pacer;
    int frames = 0;
    for (double t = 0; t < span; ++frames) {
        t += work;
        t += pacer.wait(t, pace);
    }
    return frames;
}

TEST(FramePacer, HoldsAQuickLoopToSixtyInSightAndTenAtRestOrOutOfSight) {
    EXPECT_NEAR(frames_in(10.0, 0.002, FramePace::SHOWN), 600, 2);
    EXPECT_NEAR(frames_in(10.0, 0.002, FramePace::RESTING), 100, 2);
    EXPECT_NEAR(frames_in(10.0, 0.002, FramePace::HIDDEN), 100, 2);
    // A loop slower than the pace is never held back.
    EXPECT_NEAR(frames_in(10.0, 0.05, FramePace::SHOWN), 200, 2);
}

TEST(FramePacer, ALateFrameStartsTheCountAfreshAndShowingAgainWaitsNoLonger) {
    FramePacer pacer;
    EXPECT_EQ(pacer.wait(0.0, FramePace::SHOWN), 0.0);
    EXPECT_NEAR(pacer.wait(0.005, FramePace::SHOWN), SHOWN - 0.005, 1e-9);
    // A stall of half a second: no burst of frames to catch up.
    EXPECT_EQ(pacer.wait(0.6, FramePace::SHOWN), 0.0);
    EXPECT_NEAR(pacer.wait(0.601, FramePace::SHOWN), SHOWN - 0.001, 1e-9);
    // Hidden, then shown again: the next frame comes at the quick pace.
    pacer.wait(0.7, FramePace::HIDDEN);
    EXPECT_LE(pacer.wait(0.701, FramePace::HIDDEN), HIDDEN);
    EXPECT_LE(pacer.wait(0.702, FramePace::SHOWN), SHOWN);
}

}  // namespace
}  // namespace engine
