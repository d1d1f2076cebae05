/*
 * Checks that the cache keeps one answer for each path, whether a sound or a failure. The
 * recorder's decode count and the captured log show how often the work behind an answer was really
 * done. Files must be in place before their path is first asked for, because a failure is kept
 * too.
 */
#include "engine/audio/sound_cache.h"

#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "tests/engine/audio/audio_fixture.h"

namespace engine {
namespace {

TEST(SoundCache, LoadsEachPathOnceAndHandsOutTheSameSound) {
    test::AudioFixture f;
    ASSERT_TRUE(f.audio->open());
    f.add_sound("assets/audio/sfx/ui/coin.wav", 100);
    f.add_sound("assets/audio/sfx/ui/plop.wav", 50);
    SoundCache& cache = f.audio->sounds();
    auto coin = cache.get("assets/audio/sfx/ui/coin.wav");
    ASSERT_NE(coin, nullptr);
    EXPECT_EQ(coin->original().frames(), 100);
    // The same object, not an equal one. With plop.wav the three lookups cost two decodes.
    EXPECT_EQ(cache.get("assets/audio/sfx/ui/coin.wav"), coin);
    auto plop = cache.get("assets/audio/sfx/ui/plop.wav");
    ASSERT_NE(plop, nullptr);
    EXPECT_NE(plop, coin);
    EXPECT_EQ(f.recorder->decodes(), 2);
}

TEST(SoundCache, MissingOrUndecodableFilesAreSilentAndLoggedOnce) {
    test::AudioFixture f;
    ASSERT_TRUE(f.audio->open());
    f.add_sound("assets/audio/sfx/empty.wav", 0);  // the recorder can't decode no bytes
    LogCapture log;
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(f.audio->sounds().get("assets/audio/sfx/ui/none.wav"), nullptr);
        EXPECT_EQ(f.audio->sounds().get("assets/audio/sfx/empty.wav"), nullptr);
        // A path that climbs out of the content folder is refused like a missing file.
        EXPECT_EQ(f.audio->sounds().get("../outside.wav"), nullptr);
    }
    // Nine lookups of three bad paths leave one line each.
    EXPECT_EQ(log.lines().size(), 3u);
    EXPECT_TRUE(log.contains("Audio: no sound file assets/audio/sfx/ui/none.wav"));
    EXPECT_TRUE(log.contains("Audio: cannot decode assets/audio/sfx/empty.wav"));
    // Once remembered as missing, a file that appears later is not looked for.
    f.add_sound("assets/audio/sfx/ui/none.wav", 10);
    EXPECT_EQ(f.audio->sounds().get("assets/audio/sfx/ui/none.wav"), nullptr);
    // known() means the path has an answer, even if that answer is that there is no sound.
    EXPECT_TRUE(f.audio->sounds().known("assets/audio/sfx/ui/none.wav"));
    EXPECT_EQ(f.audio->play_effect("assets/audio/sfx/ui/none.wav"), -1);
    EXPECT_TRUE(f.recorder->plays().empty());
}

TEST(SoundCache, CanKeepQuietAboutMissingFilesButNotBrokenOnes) {
    AudioConfig config;
    // Quiets only the line for absent files. A file that exists but can't be decoded is still
    // reported, so one line is expected from the two plays.
    config.log_missing_sounds = false;
    test::AudioFixture f(config);
    ASSERT_TRUE(f.audio->open());
    f.add_sound("assets/audio/sfx/empty.wav", 0);
    LogCapture log;
    EXPECT_EQ(f.audio->play_effect("assets/audio/sfx/voice/voice_nobody_1.wav"), -1);
    EXPECT_EQ(f.audio->play_effect("assets/audio/sfx/empty.wav"), -1);
    ASSERT_EQ(log.lines().size(), 1u);
    EXPECT_TRUE(log.contains("Audio: cannot decode assets/audio/sfx/empty.wav"));
}

}  // namespace
}  // namespace engine
