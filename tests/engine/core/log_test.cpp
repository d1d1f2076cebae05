/*
 * Tests logging through LogCapture, which takes over the sink for its lifetime and keeps each line
 * as text and level. Captures nest, and the innermost one receives the lines.
 */
#include "engine/core/log.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(Log, CaptureCollectsComponentLinesAndRestoresPreviousSink) {
    LogCapture outer;
    {
        LogCapture inner;
        log_warn("SaveSystem", "save file is corrupted");
        ASSERT_EQ(inner.lines().size(), 1u);
        EXPECT_EQ(inner.lines()[0].text, "SaveSystem: save file is corrupted");
        EXPECT_EQ(inner.lines()[0].level, LogLevel::WARN);
        EXPECT_TRUE(inner.contains("corrupted"));
        EXPECT_FALSE(inner.contains("missing"));
    }
    // The inner capture is gone, so this line reaches the outer one, which never saw the warning.
    log_info("Clock", "tick");
    ASSERT_EQ(outer.lines().size(), 1u);
    EXPECT_EQ(outer.lines()[0].text, "Clock: tick");
}

TEST(Log, LinesBelowTheLevelAreDropped) {
    LogCapture capture;
    // The level is global, so it is put back before the assertions, which could leave the test
    // early.
    const LogLevel before = log_level();
    set_log_level(LogLevel::WARN);
    log_info("A", "quiet");
    log_error("B", "loud");
    set_log_level(before);
    ASSERT_EQ(capture.lines().size(), 1u);
    EXPECT_EQ(capture.lines()[0].text, "B: loud");
}

}  // namespace
}  // namespace engine
