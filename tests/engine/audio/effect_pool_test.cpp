/*
 * Checks which player of the pool gets the next effect, and at what gain it sounds. Effects on the
 * recorder stay busy until a test calls finish() on their channel, so the order of plays and
 * finishes alone decides the outcome. A player is a place in the pool, and channel_of() turns it
 * into the back end's channel.
 */
#include "engine/audio/effect_pool.h"

#include <gtest/gtest.h>

#include "engine/audio/decibels.h"
#include "tests/engine/audio/audio_fixture.h"

namespace engine {
namespace {

// Plays the same effect count times and returns the player chosen for each. The caller must have
// opened the engine and added plop.wav first, or the plays give -1.
std::vector<int> play_n(test::AudioFixture& f, int count) {
    std::vector<int> players;
    for (int i = 0; i < count; ++i)
        players.push_back(f.audio->play_effect("assets/audio/sfx/ui/plop.wav"));
    return players;
}

TEST(EffectPool, IdlePlayersGoFirstInPoolOrder) {
    test::AudioFixture f;
    ASSERT_TRUE(f.audio->open());
    f.add_sound("assets/audio/sfx/ui/plop.wav", 100);
    EXPECT_EQ(play_n(f, 8), (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7}));
    // Finished in the order 5, 2 but reused as 2, 5: the place in the pool counts, not the time of
    // finishing.
    f.recorder->finish(f.audio->effects().channel_of(5));
    f.recorder->finish(f.audio->effects().channel_of(2));
    EXPECT_EQ(play_n(f, 2), (std::vector<int>{2, 5}));
}

TEST(EffectPool, WhenAllAreBusyTheLongestPlayingIsStolen) {
    test::AudioFixture f;
    ASSERT_TRUE(f.audio->open());
    f.add_sound("assets/audio/sfx/ui/plop.wav", 100);
    play_n(f, 8);
    // Player 3 finished and played again: now it is the youngest.
    f.recorder->finish(f.audio->effects().channel_of(3));
    EXPECT_EQ(play_n(f, 1), (std::vector<int>{3}));
    // Oldest first the players are 0, 1, 2, 4, 5, 6, 7, 3. The ninth play comes back to 0, by then
    // the longest playing again.
    EXPECT_EQ(play_n(f, 9), (std::vector<int>{0, 1, 2, 4, 5, 6, 7, 3, 0}));
}

TEST(EffectPool, RoundRobinStealsFromTheSecondPlayerOnwards) {
    AudioConfig config;
    config.steal = StealPolicy::ROUND_ROBIN;
    test::AudioFixture f(config);
    ASSERT_TRUE(f.audio->open());
    f.add_sound("assets/audio/sfx/ui/plop.wav", 100);
    play_n(f, 8);
    // The cursor starts at 1 and wraps past 7 to 0. After these nine steals it stands at 2, which
    // is why 2 follows the free player 6 below.
    EXPECT_EQ(play_n(f, 9), (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 0, 1}));
    // A free player is still taken before the cursor moves.
    f.recorder->finish(f.audio->effects().channel_of(6));
    EXPECT_EQ(play_n(f, 2), (std::vector<int>{6, 2}));
}

TEST(EffectPool, PlaysOnTheEffectsBusAtTheBusChainsVolume) {
    test::AudioFixture f;
    ASSERT_TRUE(f.audio->open());
    f.add_sound("assets/audio/sfx/ui/coin.wav", 100);
    f.audio->set_bus_volume_db("Master", -6.0);
    f.audio->set_bus_volume_db("SFX", -6.0);
    int player = f.audio->play_effect("assets/audio/sfx/ui/coin.wav", -16.0);
    ASSERT_EQ(f.recorder->plays().size(), 1u);
    const auto& play = f.recorder->plays()[0];
    EXPECT_EQ(play.bus, "SFX");
    EXPECT_EQ(play.path, "assets/audio/sfx/ui/coin.wav");
    EXPECT_EQ(play.channel, f.audio->effects().channel_of(player));
    // The decibels add up to -28, a gain of about 0.0398. With Master back at 0 dB further down,
    // -22 remain, about 0.0794.
    EXPECT_NEAR(play.gain, db_to_linear(-16.0) * db_to_linear(-6.0) * db_to_linear(-6.0), 1e-9);
    EXPECT_EQ(f.recorder->group(play.channel), f.audio->buses().index_of("SFX"));
    // A level changed while it sounds reaches the playing effect.
    f.audio->set_bus_mute("SFX", true);
    EXPECT_EQ(f.recorder->gain(play.channel), 0.0);
    f.audio->set_bus_mute("SFX", false);
    f.audio->set_bus_volume_db("Master", 0.0);
    EXPECT_NEAR(f.recorder->gain(play.channel), db_to_linear(-16.0) * db_to_linear(-6.0), 1e-9);
}

}  // namespace
}  // namespace engine
