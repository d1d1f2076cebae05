/*
 * Plays sounds through a started set of services and checks what reaches a recording audio
 * backend: path, bus, gain, pitch and channel. A direct call or an emitted game signal becomes a
 * file path under the sound folder and takes a player from a fixed pool. Files are added before
 * the services start, because a sound that was once not found stays silent. A recorded sound keeps
 * its player busy until the test finishes its channel, so tests that play many free each one in
 * turn. Delayed sounds need frame() to move time on.
 */
#include "tests/game/sound/sound_fixture.h"

#include "engine/audio/decibels.h"
#include "engine/core/log.h"
#include "engine/ui/button.h"
#include "game/day/day_loop.h"
#include "game/orders/order_system.h"
#include "game/progress/magic_system.h"
#include "game/progress/relationship_system.h"

#include <functional>
#include <set>

namespace game::test {
namespace {

std::string sfx_path(const std::string& rel) {
    return std::string(SFX_FOLDER) + rel;
}

TEST_F(SoundTest, StartMakesTheBusesAndLoopsTheMusicThroughAPause) {
    add_file(std::string(BGM_PATH));
    start_services();
    const std::vector<std::string> buses = audio->buses().names();
    ASSERT_EQ(buses.size(), 3u);
    EXPECT_EQ(buses[0], "Master");
    // Both buses feed "Master", so its level acts on music and effects together.
    EXPECT_EQ(audio->buses().send("Music"), "Master");
    EXPECT_EQ(audio->buses().send("SFX"), "Master");
    EXPECT_EQ(audio->music_path(), BGM_PATH);
    EXPECT_NEAR(recorder->music_gain(), engine::db_to_linear(BGM_VOLUME_DB), 1e-9);

    tree.set_paused(true);
    // The pause could only take effect on the music in an update, so one frame runs before the
    // check.
    frame();
    EXPECT_TRUE(audio->music_playing());
}

TEST_F(SoundTest, WithoutTheMusicFileOrAudioEngineStartIsQuiet) {
    start_services();
    EXPECT_FALSE(audio->music_playing());

    // A registry with no audio at all still answers every operation.
    engine::TestClock clock;
    engine::Rng rng{7};
    ServiceRoot silent(ServiceContext{clock, rng, nullptr, engine::UserDir(user_dir_.path())});
    silent.start_all();
    silent.sfx().play_ui("coin");
    silent.sfx().play_babble("fox", 3);
    silent.sfx().play_notes("piano", 3);
    EXPECT_TRUE(plays().empty());
}

// "voice/voice_fox_" and 3 give voice_fox_1.wav to voice_fox_3.wav.
std::set<std::string> numbered(const std::string& stem, int variants) {
    std::set<std::string> out;
    for (int v = 1; v <= variants; ++v) out.insert(stem + std::to_string(v) + ".wav");
    return out;
}

// Each kind of sound: its files, bus, volume and pitch range, over many draws.
TEST_F(SoundTest, EachKindPlaysItsFilesAtItsVolumeAndPitchRange) {
    // One kind of sound. Equal lowest and highest pitches mean a fixed pitch; otherwise each play
    // draws one from the range.
    struct Case {
        const char* what;
        std::function<void(Sfx&)> play;
        std::set<std::string> files;
        double volume_db, pitch_min, pitch_max;
    };
    using S = Sfx&;
    const std::vector<Case> cases = {
        {"ui", [](S s) { s.play_ui("coin"); }, {"ui/coin.wav"}, UI_VOLUME_DB, 1.0, 1.0},
        {"ui at a pitch",
         [](S s) { s.play_ui("coin", 1.5); },
         {"ui/coin.wav"},
         UI_VOLUME_DB,
         1.5,
         1.5},
        {"hover tick",
         [](S s) { s.play_hover_tick(); },
         {"ui/choice_hover.wav"},
         HOVER_VOLUME_DB,
         1.0,
         1.0},
        {"voice", [](S s) { s.play_voice("fox"); }, numbered("voice/voice_fox_", VOICE_VARIANTS),
         VOICE_VOLUME_DB, 0.95, 1.05},
        {"step", [](S s) { s.play_step(); }, numbered("steps/step_wood_", STEP_VARIANTS),
         STEP_VOLUME_DB, 0.9, 1.1},
        {"note", [](S s) { s.play_notes("harp", 1); }, numbered("notes/harp_", NOTE_VARIANTS),
         NOTE_VOLUME_DB, 0.99, 1.01},
    };
    for (const Case& c : cases)
        for (const std::string& f : c.files) add_file(sfx_path(f));
    add_file(sfx_path("voice/voice_fox_4.wav"));  // beyond the variants: never played
    start_services();

    const engine::PitchSteps& steps = audio->config().pitch_steps;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::set<std::string> heard;
        std::set<double> pitches;
        // File and pitch are drawn at random, so many draws are needed for each variant and both
        // ends of the pitch range to turn up.
        for (int i = 0; i < 400; ++i) {
            const size_t before = plays().size();
            c.play(sfx());
            ASSERT_EQ(plays().size(), before + 1);
            const auto& p = plays().back();
            // Frees the player at once. Otherwise the pool would fill up within the loop and later
            // plays would steal channels.
            recorder->finish(p.channel);
            heard.insert(p.path.substr(SFX_FOLDER.size()));
            pitches.insert(p.pitch);
            EXPECT_EQ(p.bus, "SFX");
            EXPECT_NEAR(p.gain, engine::db_to_linear(c.volume_db), 1e-9);
        }
        // Equality checks both directions: each variant was heard, and nothing else, such as the
        // fourth fox voice added above, was.
        EXPECT_EQ(heard, c.files);
        // Pitches come in steps; the draws reach both ends of the range and nothing beyond.
        EXPECT_NEAR(*pitches.begin(), steps.quantise(c.pitch_min), 1e-9);
        // The set is sorted, so its first and last elements are the lowest and highest pitch
        // heard. The limits are rounded to the same steps before comparing, as a limit need not
        // fall on a step itself.
        EXPECT_NEAR(*pitches.rbegin(), steps.quantise(c.pitch_max), 1e-9);
    }
}

TEST_F(SoundTest, AMissingSoundIsSilentUnloggedAndNotLookedForAgain) {
    start_services();
    // Capturing begins after the start, so lines logged by the services while starting don't
    // count.
    engine::LogCapture log;
    sfx().play_ui("no_such_sound");
    sfx().play_voice("ghost");
    EXPECT_TRUE(plays().empty());
    EXPECT_TRUE(log.lines().empty());
    // Known means that the path has been looked up, not that a file was found; the failed lookup
    // is remembered too.
    EXPECT_TRUE(audio->sounds().known(sfx_path("ui/no_such_sound.wav")));

    // Even a file that appears later is not looked for again.
    add_file(sfx_path("ui/no_such_sound.wav"));
    sfx().play_ui("no_such_sound");
    EXPECT_TRUE(plays().empty());
}

TEST_F(SoundTest, WithEveryPlayerBusyTheCursorStealsFromTheSecondOnward) {
    add_file(sfx_path("ui/plop.wav"));
    start_services();
    for (int i = 0; i < POOL_SIZE; ++i) sfx().play_ui("plop");
    // Asks for the player's channel anew at each use, after the play it is compared with.
    auto channel = [&](int player) { return audio->effects().channel_of(player); };
    // While players are idle they are taken in order, so play number i lands on player i.
    for (int i = 0; i < POOL_SIZE; ++i) EXPECT_EQ(plays()[i].channel, channel(i));

    // The pool is full, and the cursor starts at player 1, not 0, moving on by one with each
    // steal.
    for (int steal : {1, 2, 3}) {
        sfx().play_ui("plop");
        EXPECT_EQ(plays().back().channel, channel(steal));
    }
    // A player that fell idle is taken before any steal.
    recorder->finish(channel(6));
    sfx().play_ui("plop");
    EXPECT_EQ(plays().back().channel, channel(6));
    sfx().play_ui("plop");
    // Taking the idle player 6 didn't move the cursor: after steals from 1, 2 and 3 the next is 4,
    // not 7.
    EXPECT_EQ(plays().back().channel, channel(4));
}

TEST_F(SoundTest, AButtonMadeAfterStartClicksOnEveryPress) {
    add_file(sfx_path("ui/ui_click.wav"));
    start_services();
    // The button doesn't exist yet when the services start, so a click sound attached only to the
    // buttons present at that time would miss it.
    auto* button = layer->make_child<engine::Button>("Late", "Late");
    button->set_position({10, 10});
    button->set_size({100, 40});
    // Presses are matched against the laid-out rectangle. It spans 10 to 110 across and 10 to 50
    // down, so the point 50,30 falls inside.
    gui->update_layout();

    for (int round = 1; round <= 2; ++round) {
        press({50, 30});
        ASSERT_EQ(plays().size(), static_cast<size_t>(round));
        release({50, 30});
        EXPECT_EQ(plays().size(), static_cast<size_t>(round));  // the press clicks, not the release
        recorder->finish(plays().back().channel);
    }
    EXPECT_EQ(plays()[0].path, sfx_path("ui/ui_click.wav"));
    EXPECT_NEAR(plays()[0].gain, engine::db_to_linear(CLICK_VOLUME_DB), 1e-9);
    EXPECT_DOUBLE_EQ(plays()[0].pitch, 1.0);
}

TEST_F(SoundTest, GameEventsAnswerWithTheirSounds) {
    for (const char* name : {"door_chime", "coin", "resonance"})
        add_file(sfx_path(std::string("ui/") + name + ".wav"));
    start_services();
    struct Case {
        const char* what;
        // Emits the signal directly, so no guest, order or spell has to be set up first.
        std::function<void()> emit;
        const char* sound;  // null: nothing plays
    };
    // The pairs with equal signals differ in one argument: an order scored 2 gives a coin and one
    // scored 0 nothing, and resonance sounds only when the flag is true.
    const std::vector<Case> cases = {
        {"arrival", [&] { services->day_loop().character_arrived.emit("fox"); }, "door_chime"},
        {"lounge arrival",
         [&] { services->day_loop().lounge_guest_arrived.emit("owl", "lounge", 1); }, "door_chime"},
        {"lounge tip",
         [&] { services->day_loop().lounge_tip_awarded.emit("reading_nook", "owl", 4); }, "coin"},
        {"scored order", [&] { services->order_system().order_served.emit("fox", 2); }, "coin"},
        {"unscored order", [&] { services->order_system().order_served.emit("fox", 0); }, nullptr},
        {"milestone", [&] { services->relationship_system().milestone_reached.emit("fox", 2); },
         "resonance"},
        {"correct resonance",
         [&] { services->magic_system().resonance_resolved.emit("fox", true); }, "resonance"},
        {"missed resonance",
         [&] { services->magic_system().resonance_resolved.emit("fox", false); }, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const size_t before = plays().size();
        c.emit();
        if (!c.sound) {
            EXPECT_EQ(plays().size(), before);
            continue;
        }
        // No frame runs between the signal and this check, so the sound must start within the emit
        // itself.
        ASSERT_EQ(plays().size(), before + 1);
        EXPECT_EQ(plays().back().path, sfx_path(std::string("ui/") + c.sound + ".wav"));
        EXPECT_NEAR(plays().back().gain, engine::db_to_linear(UI_VOLUME_DB), 1e-9);
        recorder->finish(plays().back().channel);
    }
}

TEST_F(SoundTest, BabbleStepsATenthOfASecondAndTheCallerGoesOnAtOnce) {
    for (int v = 1; v <= VOICE_VARIANTS; ++v)
        add_file(sfx_path("voice/voice_fox_" + std::to_string(v) + ".wav"));
    start_services();
    sfx().play_babble("fox", 3);
    // The first syllable sounds within the call and the other two wait for time to pass. The
    // frames then reach 0.05 s with nothing new, 0.10 s with the second and 0.20 s with the third.
    EXPECT_EQ(plays().size(), 1u);
    frame(0.05);
    EXPECT_EQ(plays().size(), 1u);
    frame(0.05);
    EXPECT_EQ(plays().size(), 2u);
    frame(0.1);
    EXPECT_EQ(plays().size(), 3u);
    // A long frame after the last syllable must not add a fourth.
    frame(1.0);
    EXPECT_EQ(plays().size(), 3u);
}

TEST_F(SoundTest, SeatNotesFollowOneAnotherAfterRandomGaps) {
    for (int v = 1; v <= NOTE_VARIANTS; ++v)
        add_file(sfx_path("notes/piano_" + std::to_string(v) + ".wav"));
    start_services();
    // Called without arguments, so the defaults are tested too: piano, the only instrument with
    // files here, and four notes.
    sfx().play_notes();
    // The 0.0 stands for the first note, which sounds in the call before the loop starts to watch.
    std::vector<double> at{0.0};
    const double dt = 0.01;
    for (int i = 1; i <= 200; ++i) {
        const size_t before = plays().size();
        frame(dt);
        if (plays().size() > before) at.push_back(i * dt);
    }
    ASSERT_EQ(at.size(), 4u);
    for (size_t i = 1; i < at.size(); ++i) {
        EXPECT_GE(at[i] - at[i - 1], NOTE_GAP_MIN - 1e-6);
        // A note that falls due between two frames is heard at the next one, so a gap may look up
        // to one frame longer: due after 0.123 s, it shows at 0.13 s. The tiny extra allows for
        // rounding in the sums.
        EXPECT_LE(at[i] - at[i - 1], NOTE_GAP_MAX + dt + 1e-6);
    }
}

}  // namespace
}  // namespace game::test
