// The four food games driven as the stage drives them: frames of a chosen length, a
// test clock for the pointer samples, presses, touches and swipes in the surface's
// pixels over a fake layout (a box unit of 10 pixels, the food at (300, 200)).

#include "game/ui/prep_play.h"

#include "game/cafe/prep_game.h"
#include "tests/game/cafe/board_fakes.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace game {
namespace {

using engine::InputEvent;
using engine::TouchPhase;
using engine::Vec2;
using Phase = PrepPlay::Phase;

constexpr double FRAME = 1.0 / 60.0;

class PrepPlayTest : public testing::Test {
  protected:
    PrepPlayTest() {
        MinigamePorts ports;
        ports.sounds = &sounds;
        ports.clock = &clock;
        // Stands in for the game's threshold of a perfect result; the scrubbing test compares its
        // scores with the same 0.85.
        ports.perfect_accuracy = [] { return 0.85; };
        play = std::make_unique<PrepPlay>(ports);
        play->attach_meter(&meter);
        play->set_layout({10.0f, {300, 200}, 1.0f, "mixing_bowl", {600, 400}});
        play->finished.connect([this](double accuracy, bool burnt) {
            results.push_back({accuracy, burnt});
        });
        // Readout and hint are kept as one line, so a test can compare both and count how often
        // they were told.
        play->readout_changed.connect([this](const std::string& text, const std::string& hint) {
            told.push_back(text + " | " + hint);
        });
    }
    void frame(double dt = FRAME) {
        // The clock times the pointer samples while tick() takes its own dt, so both have to
        // advance by the same amount. The clock goes first, rounded to whole microseconds: a 1/60
        // s frame is 16667.
        clock.advance_us(static_cast<uint64_t>(std::llround(dt * 1e6)));
        play->tick(dt);
    }
    void frames(int n, double dt = FRAME) {
        for (int i = 0; i < n; ++i) frame(dt);
    }
    void touch(TouchPhase phase, Vec2 at) { play->input(InputEvent::touch(0, phase, at)); }
    void click() { play->input(InputEvent::mouse_button(engine::MOUSE_LEFT, true, {300, 200})); }

    // The three error limits are measured in gaps between marks, not in knife positions. With
    // three cuts the gap is 0.25, so a cut 0.05 off its mark has an error of 0.2.
    static PrepParams chop(int cuts, double speed) {
        PrepParams p;
        p.cuts = cuts;
        p.speed = speed;
        p.perfect_err = 0.2;
        p.good_err = 0.45;
        p.miss_err = 1.0;
        return p;
    }
    // `rate` is the doneness gained in a second, so a test picks the doneness it wants after a
    // single one-second frame.
    static PrepParams fry(double rate) {
        PrepParams p = PrepGame::fry_params(0.1, 0.448);
        p.rate = rate;
        return p;
    }
    // Speeds are in spans a second, with the band from half to one and a half times the ideal;
    // `fill` and `limit` are in seconds.
    static PrepParams pace(double fill, double limit) {
        PrepParams p;
        p.lo = 3.25;
        p.hi = 9.75;
        p.ideal = 6.5;
        p.fill_seconds = fill;
        p.limit = limit;
        return p;
    }

    // The game is given pointers to these three, so they are declared before `play` and outlive
    // it.
    test::FakeSounds sounds;
    test::FakeMeter meter;
    engine::TestClock clock;
    std::unique_ptr<PrepPlay> play;
    struct Result {
        double accuracy;
        bool burnt;
    };
    // Results pile up over all the rounds a test plays, as begin() does not clear them.
    std::vector<Result> results;
    std::vector<std::string> told;
};

TEST_F(PrepPlayTest, TheKnifeOverrunsTheSubjectAndTurnsBack) {
    play->begin("chop", chop(3, 1.0), {}, {});
    frames(20, 0.05);  // -0.06 + 1.0 = 0.94
    EXPECT_NEAR(play->knife(), 0.94, 1e-9);
    frames(4, 0.05);  // past 1.06 by 0.08: back to 0.98
    EXPECT_NEAR(play->knife(), 0.98, 1e-9);
    EXPECT_EQ(play->knife_dir(), -1);
    frame(0.5);  // a slow frame moves it by 0.05 s only
    EXPECT_NEAR(play->knife(), 0.93, 1e-9);
}

TEST_F(PrepPlayTest, CutsClaimTheNearestFreeMarkLeftOnATie) {
    // Marks at 0.25, 0.5, 0.75. Ten frames put the knife at exactly 0.5.
    play->begin("chop", chop(3, 1.12), {}, {});
    frames(10, 0.05);
    // Exact equality matters here: the knife has gone -0.06 + 1.12 * 0.5, and the least rounding
    // error would break the tie that the second cut is about.
    ASSERT_EQ(play->knife(), 0.5);
    play->act();
    play->act();  // 0.25 and 0.75 are equally near
    ASSERT_EQ(play->cuts().size(), 2u);
    EXPECT_EQ(play->cuts()[0].target, 0.5);
    EXPECT_EQ(play->cuts()[0].grade, "perfect");
    EXPECT_EQ(play->cuts()[1].target, 0.25);
    // The distance of 0.25 is one whole gap between marks, hence an error of 1.0.
    EXPECT_EQ(play->cuts()[1].err, 1.0);
    EXPECT_EQ(play->cuts()[1].grade, "miss");
    EXPECT_EQ(play->mark_states(), (std::vector<std::string>{"miss", "perfect", "pending"}));
    frame();
    EXPECT_EQ(meter.bands[0].state, "miss");
    EXPECT_TRUE(sounds.heard("prep_chop_miss"));
}

TEST_F(PrepPlayTest, ACutInTheOverrunCountsAtTheEndAndFarCutsErrUpToN) {
    play->begin("chop", chop(3, 1.0), {}, {});
    frame(0.05);  // -0.01: the subject's left end
    for (int i = 0; i < 3; ++i) play->act();
    ASSERT_EQ(play->cuts().size(), 3u);
    // The knife stands at -0.01, but the cut is recorded at 0. From there the marks are one, two
    // and three gaps away, which gives the errors 1, 2 and 3.
    EXPECT_EQ(play->cuts()[0].u, 0.0);
    EXPECT_DOUBLE_EQ(play->cuts()[2].err, 3.0);
    EXPECT_EQ(play->phase(), Phase::SCORING);
    play->act();
    EXPECT_EQ(play->cuts().size(), 3u);
    EXPECT_EQ(play->action_label(), "");
    // 20 frames are a third of a second, enough for the scoring pause to pass and the result to be
    // reported.
    frames(20);
    ASSERT_EQ(results.size(), 1u);
    EXPECT_DOUBLE_EQ(results[0].accuracy, -1.0);  // mean err 2, past miss_err
}

TEST_F(PrepPlayTest, ChopHasNoTimeLimit) {
    play->begin("chop", chop(2, 0.62), {}, {});
    // A full minute without a single cut.
    frames(60 * 60);
    EXPECT_EQ(play->phase(), Phase::PLAY);
    EXPECT_EQ(play->readout(), "0 / 2 cuts");
}

TEST_F(PrepPlayTest, FryBurnsOnlyPastItsLimits) {
    // Acting at exactly `burnt` does not burn; the flip ignores actions and keeps its label.
    play->begin("fry", fry(1.06), {}, {});
    // Unlike the knife, the pan takes a slow frame in full, so one second at 1.06 gives a doneness
    // of exactly 1.06.
    frame(1.0);
    ASSERT_EQ(play->side(0), 1.06);
    play->act();
    EXPECT_FALSE(play->burnt());
    EXPECT_EQ(sounds.played.back(), (std::pair<std::string, double>{"prep_flip", 1.0}));
    // The meter runs from 0 to 100 over a doneness of 0 to 1.5, which puts the ghost near 70.7.
    EXPECT_NEAR(meter.ghost, 1.06 / 1.5 * 100, 1e-9);
    play->act();
    EXPECT_EQ(play->action_label(), "Flip!");
    EXPECT_EQ(play->current_side(), 0);
    // The flip lasts half a second, and the side changes only when it is over.
    frame(0.25);
    frame(0.25);
    EXPECT_EQ(play->current_side(), 1);
    EXPECT_EQ(play->action_label(), "Serve it");

    // A side at exactly 1.5 cooks on; past it the dish is burnt and play ends.
    play->begin("fry", fry(1.5), {}, {});
    frame(1.0);
    EXPECT_EQ(play->phase(), Phase::PLAY);
    // Another 0.01 s brings the side to 1.515, past the 1.5 where play ends by itself.
    frame(0.01);
    EXPECT_EQ(play->phase(), Phase::SCORING);
    EXPECT_TRUE(play->burnt());
}

TEST_F(PrepPlayTest, AFlipPastBurntPlaysOnAndServesABurntDish) {
    play->begin("fry", fry(1.2), {}, {});
    frame(1.0);
    // 1.2 lies between the two limits: too dark to save the dish, yet not dark enough to end play.
    // The burnt mark stays through side B and caps the result.
    play->act();
    EXPECT_TRUE(play->burnt());
    frame(0.5);
    EXPECT_EQ(play->phase(), Phase::PLAY);
    frame(0.6);  // side B at the ideal
    play->act();
    frames(20);
    ASSERT_EQ(results.size(), 1u);
    EXPECT_DOUBLE_EQ(results[0].accuracy, -0.5);
    EXPECT_TRUE(results[0].burnt);
}

TEST_F(PrepPlayTest, AGoldenFryIsGradedOnBothSides) {
    play->begin("fry", fry(0.74), {}, {});
    frame(1.0);
    EXPECT_EQ(play->hint(), "Side A — golden, now!");
    EXPECT_EQ(play->readout(), "74%");
    play->act();
    // Side B cooks from the frame the flip ends in.
    frame(0.5);
    frame(0.5);
    EXPECT_NEAR(play->side(1), 0.74, 1e-9);
    play->act();
    frames(20);
    ASSERT_EQ(results.size(), 1u);
    EXPECT_NEAR(results[0].accuracy, 1.0, 1e-9);
    EXPECT_FALSE(results[0].burnt);
}

TEST_F(PrepPlayTest, SwipesActOnlyAlongTheirWayAndOncePerTouch) {
    // The surface is 400 high: a swipe must travel more than 40 pixels.
    struct Case {
        std::string game;
        Vec2 travel;
        size_t actions;
    };
    for (const Case& c : std::vector<Case>{
             {"chop", {0, 41}, 1},
             {"chop", {0, 39}, 0},
             {"chop", {80, 60}, 0},  // mostly across
             {"chop", {0, -80}, 0},  // the wrong way
             {"fry", {0, -41}, 1},
         }) {
        // No release is sent between the cases, so the next press has to count as a new touch
        // although the old finger never lifted.
        play->begin(c.game, c.game == "chop" ? chop(3, 0.62) : fry(0.3), {}, {});
        touch(TouchPhase::PRESSED, {300, 100});
        // The second drag goes only 2 percent further, which keeps the short swipe short: 39
        // pixels become 39.78, still under 40, while 41 become 41.82 and would act twice if a
        // touch could.
        touch(TouchPhase::DRAG, Vec2{300, 100} + c.travel);
        // Further on, the same touch does not act again.
        touch(TouchPhase::DRAG, Vec2{300, 100} + c.travel * 1.02f);
        // A fry swipe leaves no cut behind, so it is recognised by the flip it started; flip() is
        // negative when none is under way.
        const size_t acted = c.game == "chop" ? play->cuts().size() : play->flip() >= 0 ? 1 : 0;
        EXPECT_EQ(acted, c.actions) << c.game << " " << c.travel.x << "," << c.travel.y;
        EXPECT_TRUE(play->touch_hints());
    }
    EXPECT_EQ(play->hint(), "Side A — still pale");
}

TEST_F(PrepPlayTest, ATapAndItsMouseClickCutOnce) {
    play->begin("chop", chop(3, 0.62), {}, {});
    InputEvent made = InputEvent::mouse_button(engine::MOUSE_LEFT, true, {300, 200});
    made.from_touch = true;
    touch(TouchPhase::PRESSED, {300, 200});
    // The mouse event made from the touch is reported as handled but cuts nothing, or a tap would
    // count twice.
    EXPECT_TRUE(play->input(made));
    click();  // ignored while the finger is down
    EXPECT_TRUE(play->cuts().empty());
    touch(TouchPhase::RELEASED, {300, 200});
    // The release and this click together must come to one cut.
    click();
    EXPECT_EQ(play->cuts().size(), 1u);
    frame();
    // Once a finger has been used, the hint speaks of swiping and no longer of clicking or Space.
    EXPECT_EQ(play->hint(), "Swipe down to chop");
}

class PrepPaceTest : public PrepPlayTest {
  protected:
    // Moves back and forth along the game's axis at `rate` spans a second (the dough's
    // span as it was at the start: later the same move counts for more).
    void scrub(const std::string& game, double rate, double seconds) {
        // For the pin the span is twice the dough's y size at 10 pixels a unit, times the overrun;
        // for the spoon it is 54 pixels.
        const float span = game == "roll" ? 2 * play->dough().y * 10 * PrepPlay::PIN_OVERRUN : 54;
        int side = 1;
        for (double t = 0; t < seconds - 1e-9 && play->phase() == Phase::PLAY; t += FRAME) {
            // The clock is moved by hand instead of through frame(), because the motion has to
            // arrive after the clock has advanced and before the tick.
            clock.advance_us(16667);
            // The direction turns every frame, so the pointer hardly gets anywhere and only the
            // distance covered counts. At 6.5 spans a second the spoon moves 5.85 pixels a frame.
            pos += side * static_cast<float>(rate * FRAME) * span;
            side = -side;
            play->input(
                InputEvent::mouse_motion(game == "roll" ? Vec2{300, pos} : Vec2{pos, 200}, {}));
            play->tick(FRAME);
        }
    }
    float pos = 200;
};

TEST_F(PrepPaceTest, ScrubbingBackAndForthFillsTheBowlAndThePin) {
    struct Case {
        std::string game;
        double rate;
    };
    for (const Case& c : std::vector<Case>{{"stir", 6.5}, {"roll", 4.0}}) {
        PrepParams p = pace(4.2, 16);
        // All three assignments belong to the `if`, being joined by commas. The upper limit is set
        // four times as high because a steady hand reads as faster and faster while the dough's
        // span changes.
        if (c.game == "roll") p.lo = 0.85, p.hi = 2.55 * 4, p.ideal = 1.7;
        play->begin(c.game, p, {}, {});
        // Eight seconds are well short of the limit of 16, so reaching SCORING means that the bowl
        // or the dough was finished and not timed out.
        scrub(c.game, c.rate, 8);
        EXPECT_EQ(play->phase(), Phase::SCORING) << c.game;
        frames(20);
    }
    ASSERT_EQ(results.size(), 2u);
    EXPECT_GT(results[0].accuracy, 0.85);
    EXPECT_GT(results[1].accuracy, 0.85);
}

TEST_F(PrepPaceTest, ATimedOutGameIsGradedFromNinetyPercent) {
    struct Case {
        double seconds, accuracy;
    };
    // Play fills in 1.0 s at a good speed, so the limit is also the progress reached: 0.89 fails
    // outright, while 0.9 is graded on its pace and comes out perfect.
    for (const Case& c : std::vector<Case>{{0.89, -0.5}, {0.9, 1.0}}) {
        play->begin("stir", pace(1.0, c.seconds), {}, {});
        // A sample of 32.5 spans a second into a speed of 0: 6.5, inside the band.
        play->input(InputEvent::mouse_motion({300, 200}, {}));
        clock.advance_us(100000);
        // The move covers 175.5 pixels in 0.1 s, or 32.5 spans a second. One sample takes the
        // speed a fifth of the way from 0, which is the ideal 6.5.
        play->input(InputEvent::mouse_motion({300 + 32.5f * 0.1f * 54, 200}, {}));
        ASSERT_DOUBLE_EQ(play->speed(), 6.5);
        play->tick(c.seconds);
        frames(20);
        ASSERT_FALSE(results.empty());
        EXPECT_DOUBLE_EQ(results.back().accuracy, c.accuracy) << c.seconds;
    }
}

TEST_F(PrepPaceTest, WithoutMotionTheStirRunsOutAtItsLimit) {
    play->begin("stir", pace(4.2, 16), {}, {});
    // 16 s of frames and one more, in case the summed steps fall a hair short of the limit.
    frames(16 * 60 + 1);
    EXPECT_EQ(play->phase(), Phase::SCORING);
    EXPECT_EQ(play->progress(), 0.0);
    EXPECT_EQ(play->hint(), "Keep the spoon going round — faster");
    frames(20);
    EXPECT_DOUBLE_EQ(results.at(0).accuracy, -0.5);
}

TEST_F(PrepPlayTest, TheReadoutIsToldAgainWhenPlayEndsAndNothingActsOutside) {
    play->begin("chop", chop(1, 0.62), {}, {});
    told.clear();
    play->act();
    // With one cut to make, the cut and the end of play coincide, and the same line is told once
    // for each.
    EXPECT_EQ(told, (std::vector<std::string>(2, "1 / 1 cuts | Click or press Space to chop")));
    frames(30);
    EXPECT_EQ(told.size(), 2u);
    EXPECT_EQ(results.size(), 1u);
    EXPECT_FALSE(play->shown());
    play->act();
    EXPECT_EQ(play->action_label(), "");

    // A reset while scoring never reports.
    play->begin("chop", chop(1, 0.62), {}, {});
    play->act();
    // The reset comes during the scoring pause, before the result is out, so the count below stays
    // at 1.
    play->reset();
    frames(30);
    EXPECT_EQ(results.size(), 1u);
}

TEST_F(PrepPlayTest, TheMeterShowsEachGamesBands) {
    play->preview("chop", chop(3, 0.62));
    ASSERT_EQ(meter.bands.size(), 3u);
    // The marks lie 25 apart on the meter, so the good band begins at 13.75 and its perfect core
    // measures 5.
    EXPECT_NEAR(meter.bands[0].lo, 25 - 0.45 * 25, 1e-9);
    EXPECT_NEAR(meter.bands[0].core, 0.2 * 25, 1e-9);
    EXPECT_EQ(meter.style, "wood");
    EXPECT_TRUE(meter.stopped);
    EXPECT_FALSE(play->shown());
    play->preview("stir", pace(4.2, 16));
    EXPECT_NEAR(meter.bands.at(0).hi, 9.75 / 14 * 100, 1e-9);
    play->preview("roll", pace(4.2, 16));
    // The roll scale ends at 4.5, so this band reaches to about 217: the edge is passed on without
    // being cut off at 100.
    EXPECT_NEAR(meter.bands.at(0).hi, 9.75 / 4.5 * 100, 1e-9);
    EXPECT_TRUE(play->shown());  // the dough shows before play
    const PrepParams golden = fry(0.3);
    play->preview("fry", golden);
    EXPECT_EQ(meter.style, "doneness");
    EXPECT_NEAR(meter.bands.at(0).lo, golden.lo / 1.5 * 100, 1e-9);
}

}  // namespace
}  // namespace game
