/*
 * Drives a whole AudioEngine against the recording back end, which notes what it is told to play
 * instead of sounding it. A request goes from the engine through the sound cache and the pitch
 * steps to a player of the effect pool, and the tests read the result from the recorder's list of
 * plays. Music takes its own path, with one file and one gain. open() comes before the plays,
 * since without a device each request is refused.
 */
#include "engine/audio/audio_engine.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <set>

#include "engine/audio/decibels.h"
#include "engine/core/log.h"
#include "tests/engine/audio/audio_fixture.h"

namespace engine {
namespace {

TEST(AudioEngine, StartsWithMasterMusicAndEffectsBuses) {
    test::AudioFixture f;
    // The engine has made this bus already, so the call must neither add a second one nor move it
    // in the order.
    f.audio->add_bus("Music");
    f.audio->add_bus("Voices", "SFX");
    EXPECT_EQ(f.audio->buses().names(),
              (std::vector<std::string>{"Master", "Music", "SFX", "Voices"}));
    ASSERT_TRUE(f.audio->open());
    EXPECT_EQ(f.recorder->channel_count(), 8);
}

TEST(AudioEngine, PitchedPlaysShareOneCachedCopyPerStep) {
    test::AudioFixture f;
    ASSERT_TRUE(f.audio->open());
    // Written after open(): a sound's file is read when the sound is first asked for.
    f.add_sound("assets/audio/sfx/voice/voice_fern_1.wav", 4410);
    const std::string path = "assets/audio/sfx/voice/voice_fern_1.wav";
    const PitchSteps& steps = f.audio->config().pitch_steps;
    // 1.0 and 1.0001 both round to step zero and play the original. The two plays at 1.05 share
    // one copy and 0.5 needs another, which makes two copies from a single decode.
    for (double pitch : {1.0, 1.05, 1.05, 0.5, 1.0001}) f.audio->play_effect(path, -8.0, pitch);
    const auto& plays = f.recorder->plays();
    ASSERT_EQ(plays.size(), 5u);
    const double up = steps.quantise(1.05);
    EXPECT_EQ(plays[0].pitch, 1.0);
    EXPECT_EQ(plays[0].frames, 4410);
    EXPECT_DOUBLE_EQ(plays[1].pitch, up);
    EXPECT_DOUBLE_EQ(plays[2].pitch, up);
    EXPECT_EQ(plays[1].frames, plays[2].frames);
    // A lower bound, because a resampled copy may run on a little after the sound's own end. At
    // pitch 0.5 the sound itself takes 4410 / 0.5 = 8820 frames.
    EXPECT_GE(plays[1].frames, static_cast<int>(std::ceil(4410 / up)));
    EXPECT_EQ(plays[3].pitch, 0.5);
    EXPECT_GE(plays[3].frames, 8820);
    EXPECT_EQ(plays[4].pitch, 1.0);
    EXPECT_EQ(f.audio->sounds().get(path)->copies(), 2);
    EXPECT_EQ(f.recorder->decodes(), 1);
}

// Random pitches rarely repeat: a sound keeps only its latest copies, while the
// player that plays a copy holds it.
TEST(AudioEngine, ASoundKeepsItsLatestCopiesAndTheyStayWhilePlaying) {
    test::AudioFixture f;
    ASSERT_TRUE(f.audio->open());
    const std::string path = "assets/audio/sfx/notes/harp_1.wav";
    f.add_sound(path, 441);
    // Pitches 1.01 to 1.20 fall on twenty different steps, so each play needs a copy of its own
    // and the older ones are pushed out.
    for (int i = 1; i <= 20; ++i) f.audio->play_effect(path, 0.0, 1.0 + 0.01 * i);
    EXPECT_EQ(f.audio->sounds().get(path)->copies(), Sound::MAX_COPIES);
    std::set<double> pitches;
    for (const auto& play : f.recorder->plays()) pitches.insert(play.pitch);
    EXPECT_EQ(pitches.size(), 20u);
    // The pitch each player was given last. Twenty plays share eight channels, so later plays
    // overwrite earlier entries, and the list must be walked in playing order.
    std::map<int, double> last_on;
    // Copies let go by the sound still play: each player holds the last one it was given.
    for (const auto& play : f.recorder->plays())
        for (int player = 0; player < f.audio->effects().size(); ++player)
            if (f.audio->effects().channel_of(player) == play.channel) last_on[player] = play.pitch;
    for (auto [player, pitch] : last_on)
        EXPECT_EQ(f.audio->effects().clip_of(player)->pitch(), pitch) << player;
}

TEST(AudioEngine, MusicLoopsOnTheMusicBusAndFollowsItsLevels) {
    test::AudioFixture f;
    ASSERT_TRUE(f.audio->open());
    f.add_sound("assets/audio/bramblewick-bgm.mp3", 10);
    // Set before the music starts, while the Music level below changes as it plays: both must
    // reach the gain.
    f.audio->set_bus_volume_db("Master", -6.0);
    ASSERT_TRUE(f.audio->play_music("assets/audio/bramblewick-bgm.mp3", -10.0));
    EXPECT_TRUE(f.audio->music_playing());
    EXPECT_EQ(f.recorder->music_file(), f.dir.path() / "assets/audio/bramblewick-bgm.mp3");
    EXPECT_NEAR(f.recorder->music_gain(), db_to_linear(-10.0) * db_to_linear(-6.0), 1e-9);
    f.audio->set_bus_volume_db("Music", -20.0);
    // About 0.316 * 0.501 * 0.1 = 0.0158.
    EXPECT_NEAR(f.recorder->music_gain(), db_to_linear(-10.0) * db_to_linear(-6.0) * 0.1, 1e-9);
    f.audio->set_bus_mute("Master", true);
    EXPECT_EQ(f.recorder->music_gain(), 0.0);
    // Effects never touch the music.
    f.audio->stop_effects();
    EXPECT_TRUE(f.audio->music_playing());
    f.audio->set_suspended(true);
    EXPECT_TRUE(f.recorder->suspended());
    f.audio->set_suspended(false);
    EXPECT_FALSE(f.recorder->suspended());
    f.audio->stop_music();
    EXPECT_FALSE(f.audio->music_playing());
}

TEST(AudioEngine, MissingMusicOrNoDeviceStaysSilent) {
    {
        test::AudioFixture f;
        ASSERT_TRUE(f.audio->open());
        LogCapture log;
        EXPECT_FALSE(f.audio->play_music("assets/audio/none.mp3"));
        EXPECT_FALSE(f.audio->music_playing());
        EXPECT_TRUE(log.contains("Audio: no music file assets/audio/none.mp3"));
    }
    test::AudioFixture f({}, false);
    f.add_sound("assets/audio/sfx/ui/coin.wav", 100);
    LogCapture log;
    EXPECT_FALSE(f.audio->open());
    EXPECT_TRUE(log.contains("Audio: no audio device"));
    EXPECT_EQ(f.audio->play_effect("assets/audio/sfx/ui/coin.wav"), -1);
    EXPECT_FALSE(f.audio->play_music("assets/audio/sfx/ui/coin.wav"));
    // Levels can still be set with no device open.
    f.audio->set_bus_volume_db("SFX", -3.0);
    EXPECT_TRUE(f.recorder->plays().empty());
}

}  // namespace
}  // namespace engine
