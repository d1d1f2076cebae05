/*
 * Drives the virtual clock with frame deltas and the test clock with direct sets, while the system
 * clock is only read. Monotonic and Unix time are checked apart because the virtual clock can move
 * the second without the first.
 */
#include "engine/core/clock.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(Clock, VirtualClockMovesOnlyWhenAdvanced) {
    VirtualClock clock;
    EXPECT_EQ(clock.monotonic_us(), 0u);
    EXPECT_DOUBLE_EQ(clock.unix_seconds(), VirtualClock::DEFAULT_START_UNIX);
    for (int i = 0; i < 60; ++i) clock.advance(1.0 / 60.0);
    // Rounded per frame to whole microseconds: 60 frames of 16667 us.
    EXPECT_EQ(clock.monotonic_us(), 60u * 16667u);
    EXPECT_EQ(clock.monotonic_ms(), 1000u);
    // A negative delta is ignored, so monotonic time never runs backwards.
    clock.advance(-5);
    EXPECT_EQ(clock.monotonic_ms(), 1000u);
}

TEST(Clock, VirtualWallClockCanJumpAheadAloneForABackgroundedApp) {
    VirtualClock clock(1000.0);
    clock.advance(2.0);
    clock.advance_wall(3600.0);
    EXPECT_EQ(clock.monotonic_ms(), 2000u);
    EXPECT_DOUBLE_EQ(clock.unix_seconds(), 1000.0 + 2.0 + 3600.0);
    clock.advance_wall(-10.0);
    EXPECT_DOUBLE_EQ(clock.unix_seconds(), 4602.0);
}

TEST(Clock, TestClockReadsWhatWasSet) {
    TestClock clock;
    clock.set_monotonic_us(1500);
    clock.advance_ms(2);
    clock.advance_us(7);
    clock.set_unix_seconds(42.5);
    // 1500 + 2 * 1000 + 7 = 3507 us, which the millisecond reading truncates to 3.
    EXPECT_EQ(clock.monotonic_us(), 3507u);
    EXPECT_EQ(clock.monotonic_ms(), 3u);
    EXPECT_DOUBLE_EQ(clock.monotonic_seconds(), 0.003507);
    EXPECT_DOUBLE_EQ(clock.unix_seconds(), 42.5);
}

TEST(Clock, SystemClockIsMonotonicAndNearNow) {
    SystemClock clock;
    uint64_t a = clock.monotonic_us();
    uint64_t b = clock.monotonic_us();
    // Two reads may fall in the same microsecond, so equality has to pass.
    EXPECT_LE(a, b);
    EXPECT_GT(clock.unix_seconds(), 1.7e9);  // after 2023
}

}  // namespace
}  // namespace engine
