#include <gtest/gtest.h>

#include "engine/platform/frame_timing.h"

namespace engine {
namespace {

TEST(FrameTiming, CapsRealTimeThenAppliesTheScale) {
    struct Case {
        double real, scale, step;
    } cases[] = {
        {1.0 / 60, 1, 1.0 / 60}, {0.25, 1, 0.25},
        {3.0, 1, 0.25},   // a stall becomes one capped step
        {3.0, 40, 10.0},  // a catch-up at 40x spends 10 game seconds per frame at most
        {0.1, 40, 4.0},          {0.1, 0.5, 0.05},
        {-0.2, 1, 0.0},  // a clock that went backwards
        {0.1, -1, 0.0},
    };
    for (const Case& c : cases) {
        EXPECT_DOUBLE_EQ(frame_step(c.real, c.scale), c.step) << c.real << " at " << c.scale;
    }
}

}  // namespace
}  // namespace engine
