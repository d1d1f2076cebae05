// The coffee machine's steps driven as the stage drives them: frames of a fixed length,
// a test clock for the stir's pointer samples, presses and moves in the stage's pixels
// and the layout of a design frame fitted at 1:1 (a box unit of 11 pixels).

#include "game/ui/coffee_machine.h"

#include "tests/game/cafe/board_fakes.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace game {
namespace {

using Step = CoffeeMachine::Step;
using engine::InputEvent;
using engine::Vec2;

constexpr double FRAME = 1.0 / 60.0;
constexpr float U = 11.0f;

// Every prop of the machine, placed in the design frame.
std::map<std::string, engine::Rect2> full_layout() {
    // Positions and sizes are in pixels of a design frame of 749 by 396. The entries ending in
    // Point or Spot are places only and have no size.
    return {{"BeanBox", {40, 300, 50, 40}},    {"Grinder", {100, 250, 62, 81}},
            {"CatchPoint", {140, 320, 0, 0}},  {"Handle", {190, 330, 60, 30}},
            {"LockPoint", {380, 180, 0, 0}},   {"SpoutPoint", {380, 170, 0, 0}},
            {"WandPoint", {500, 130, 0, 0}},   {"SteamSpot", {500, 240, 0, 0}},
            {"Container", {320, 300, 62, 58}}, {"Cup", {170, 320, 57, 37}},
            {"MilkJug", {440, 320, 42, 40}},   {"MilkCarton", {520, 280, 40, 60}},
            {"IceBox", {620, 300, 60, 40}}};
}

// Runs one machine on fake sounds, meter, clock and random numbers, and keeps whatever its signals
// say in lists. Tests begin a plan, use drive_to to reach the step they are about, and go on from
// there with single frames, presses or moves.
class CoffeeMachineTest : public testing::Test {
  protected:
    CoffeeMachineTest() {
        MinigamePorts ports;
        ports.sounds = &sounds;
        ports.clock = &clock;
        ports.rng = &rng;
        // The accuracy from which a result counts as perfect; the finish words depend on it.
        ports.perfect_accuracy = [] { return 0.85; };
        machine = std::make_unique<CoffeeMachine>(ports);
        machine->attach_meter(&meter);
        // The fit rectangle has the design frame's own size, so layout positions are also stage
        // pixels here.
        machine->set_points(coffee_points(U, {0, 0, 749, 396}, full_layout()));
        machine->step_changed.connect(
            [this](const std::string& title, const std::string&) { titles.push_back(title); });
        machine->readout_changed.connect([this](const std::string& text, const std::string& hint) {
            readouts.push_back(text);
            hints.push_back(hint);
        });
        machine->extras_requested.connect([this] { ++extras_asked; });
        machine->milk_requested.connect([this] { ++milk_asked; });
        machine->open_picker_requested.connect([this] { ++pickers; });
        machine->finished.connect([this](double accuracy, const std::string& readout) {
            results.push_back({accuracy, readout});
        });
    }

    void frame(double dt = FRAME) {
        // The clock goes first, so that whatever the tick reads from it already belongs to the new
        // frame. Both must move by the same time, or pointer speeds and step times would drift
        // apart.
        clock.advance_us(static_cast<uint64_t>(std::llround(dt * 1e6)));
        now += dt;
        machine->tick(dt);
    }
    void run(double seconds, double dt = FRAME) {
        // The small allowance keeps rounding in the summed frame times from adding one frame too
        // many.
        for (const double end = now + seconds - 1e-9; now < end;) frame(dt);
    }
    // Runs frames until the step is reached; the time it took, or -1 within 30 s.
    double until(Step step, double dt = FRAME) {
        // The step is looked at before the first frame, so a machine already there gives 0. Tests
        // that only need the step to be reached check for a result of at least 0.
        const double start = now;
        while (machine->step() != step) {
            if (now - start > 30) return -1;
            frame(dt);
        }
        return now - start;
    }
    // Works the machine as a player who does nothing but move on, up to the step.
    void drive_to(Step target, bool correct_milk = true) {
        // The guard ends the loop if the target is never reached. Nothing is reported then, so
        // callers have to check the step or its effects themselves.
        for (int guard = 0; machine->step() != target && guard < 100000; ++guard) {
            switch (machine->step()) {
                case Step::MIX_WAIT:
                    machine->add_extras({});
                    break;
                case Step::MILK_WAIT:
                    // By default the milk follows the plan's iced flag and is the right one; a
                    // test passes false to serve the wrong milk.
                    machine->add_milk({}, machine->plan().iced, correct_milk);
                    break;
                // Here only time passes: the art and the stir run out by themselves, without a
                // stroke or a pointer move.
                case Step::ART:
                case Step::STIR:
                case Step::DONE:
                case Step::IDLE:
                    frame();
                    break;
                default:
                    // Acts at once wherever an action is offered. In PULL this stops the gauge
                    // before any frame has moved it, so the plan's start value is also the value
                    // that gets scored: plan(72) pulls a perfect shot.
                    if (!machine->action_label().empty() || waits_for_press(machine->step()))
                        machine->act();
                    else
                        frame();
            }
        }
    }
    // Steps that wait for a press on a prop. The action moves them on too, so drive_to needs no
    // prop positions.
    static bool waits_for_press(Step s) {
        return s == Step::GRIND_WAIT || s == Step::DOSE_WAIT || s == Step::LOCK_WAIT ||
               s == Step::ICE_WAIT;
    }
    void press(Vec2 at) { machine->input(InputEvent::mouse_button(engine::MOUSE_LEFT, true, at)); }
    void move(Vec2 to) { machine->input(InputEvent::mouse_motion(to, {})); }

    CoffeePlan plan(double start = 6, double speed = 45) {
        CoffeePlan p;
        p.start = start;
        p.speed = speed;
        return p;
    }

    // The machine holds pointers to these four, so they are declared before it and outlive it.
    test::FakeSounds sounds;
    test::FakeMeter meter;
    engine::TestClock clock;
    engine::Rng rng{7};
    std::unique_ptr<CoffeeMachine> machine;
    double now = 0.0;
    std::vector<std::string> titles, readouts, hints;
    int extras_asked = 0, milk_asked = 0, pickers = 0;
    struct Result {
        double accuracy;
        std::string readout;
    };
    std::vector<Result> results;
};

TEST_F(CoffeeMachineTest, TheBeansLandBeforeTheGrinderWaits) {
    // Without pictures the step ends on the first frame past half a flight.
    machine->begin(plan());
    // Half a flight is 0.275 s, so a whole one takes 0.55 s. Frames are whole, hence the allowance
    // of one frame.
    EXPECT_NEAR(until(Step::GRIND_WAIT), 0.275, FRAME);
    EXPECT_TRUE(machine->progress().beans_in);

    // Three pictures land one after another: the third 2 staggers and a flight later.
    CoffeePlan three = plan();
    three.bean_icons.resize(3);
    machine->begin(three);
    EXPECT_EQ(machine->flights().size(), 3u);
    // Two staggers of 0.3 s and a flight of 0.55 s make 1.15 s.
    EXPECT_NEAR(until(Step::GRIND_WAIT), 1.15, FRAME);
}

TEST_F(CoffeeMachineTest, TheGaugeSweepsAndTurnsAtItsEnds) {
    struct Case {
        double start, speed;
        int frames;
        double value, next;
    };
    for (const Case& c : std::vector<Case>{
             {6, 80, 10, 46, 50},  // a stop after ten frames: 46
             {98, 100, 1, 97, 92},
             {97, 100, 20, 3, 2},  // moving down by 5 from 3: turns up at 2
             {97, 100, 21, 2, 7},
         }) {
        machine->begin(plan(c.start, c.speed));
        drive_to(Step::PULL);
        for (int i = 0; i < c.frames; ++i) frame(0.05);
        EXPECT_NEAR(machine->gauge(), c.value, 1e-9) << c.start << " " << c.frames;
        frame(0.05);
        EXPECT_NEAR(machine->gauge(), c.next, 1e-9) << c.start << " " << c.frames;
    }
    // A slow frame moves it by the longest frame only.
    machine->begin(plan(6, 80));
    drive_to(Step::PULL);
    frame(0.2);
    // At speed 80 a full 0.2 s would add 16. The gauge moves by 4 only, so a frame counts for at
    // most 0.05 s.
    EXPECT_NEAR(machine->gauge(), 10, 1e-9);
    EXPECT_NEAR(meter.value, 10, 1e-9);
}

TEST_F(CoffeeMachineTest, AStoppedPullIsScoredAndShownInDegrees) {
    machine->begin(plan(6, 80));
    drive_to(Step::PULL);
    for (int i = 0; i < 10; ++i) frame(0.05);
    machine->act();
    EXPECT_EQ(machine->step(), Step::MACHINE);
    // Ten frames of 4 from 6 give 46. That is 14 below the band, which scores the lowest value,
    // -1.
    EXPECT_EQ(machine->last_readout(), "46°");
    EXPECT_EQ(readouts.back(), "46°");
    EXPECT_TRUE(meter.stopped);
    EXPECT_EQ(machine->scores(), (std::vector<double>{-1.0}));

    // The band is 60 to 84.
    struct Case {
        double at, score;
    };
    // The middle, 72, scores 1. A stop 3 outside the band, at 57 or 87, costs half a point, and
    // one 7 outside, at 53 or 91, a whole one.
    for (const Case& c : std::vector<Case>{{72, 1.0}, {57, -0.5}, {87, -0.5}, {53, -1}, {91, -1}}) {
        machine->begin(plan(c.at));
        drive_to(Step::PULL);
        machine->act();
        ASSERT_EQ(machine->scores().size(), 1u);
        EXPECT_DOUBLE_EQ(machine->scores()[0], c.score) << c.at;
    }
}

TEST_F(CoffeeMachineTest, TheCountdownRunsOnlyWhenThePlanAsksAndCannotBeCutShort) {
    CoffeePlan p = plan();
    p.countdown = true;
    machine->begin(p);
    drive_to(Step::PULL_WAIT);
    // Drops the hints of the earlier steps, so the list compared below holds the countdown's and
    // the pull's alone.
    hints.clear();
    machine->act();
    ASSERT_EQ(machine->step(), Step::COUNTDOWN);
    EXPECT_EQ(machine->action_label(), "");
    machine->act();
    EXPECT_EQ(machine->step(), Step::COUNTDOWN);
    // Three counts share the 2.1 s, 0.7 s each.
    EXPECT_NEAR(until(Step::PULL), 2.1, FRAME);
    EXPECT_EQ(hints, (std::vector<std::string>{"get ready… 3", "get ready… 2", "get ready… 1",
                                               "click or press Space to stop"}));

    machine->begin(plan());
    drive_to(Step::PULL_WAIT);
    machine->act();
    EXPECT_EQ(machine->step(), Step::PULL);
}

TEST_F(CoffeeMachineTest, StepsWithoutAnActionIgnoreIt) {
    machine->begin(plan());
    // One run goes through all three, so they must be listed in the order the machine reaches
    // them.
    for (Step s : {Step::GRINDING, Step::MACHINE, Step::CUP_POUR}) {
        drive_to(s);
        EXPECT_EQ(machine->action_label(), "");
        machine->act();
        EXPECT_EQ(machine->step(), s);
    }
}

TEST_F(CoffeeMachineTest, OneTapCountsOnceThoughTheMouseEventMadeFromItFollows) {
    machine->begin(plan());
    drive_to(Step::PULL_WAIT);
    InputEvent touch = InputEvent::touch(0, engine::TouchPhase::PRESSED, {300, 200});
    InputEvent click = InputEvent::mouse_button(engine::MOUSE_LEFT, true, {300, 200});
    // The platform layer marks a mouse press made from a touch. Both events are taken, but only
    // the touch acts: a second action would stop the pull just started and leave a score.
    click.from_touch = true;
    EXPECT_TRUE(machine->input(touch));
    EXPECT_TRUE(machine->input(click));
    EXPECT_EQ(machine->step(), Step::PULL);
    EXPECT_TRUE(machine->scores().empty());
    // While the finger is down a mouse press is not one more.
    machine->input(InputEvent::mouse_button(engine::MOUSE_LEFT, true, {300, 200}));
    EXPECT_EQ(machine->step(), Step::PULL);
}

TEST_F(CoffeeMachineTest, PressesLandOnTheirPropsGrownByABoxUnitAndAHalf) {
    const CoffeePoints& p = machine->points();
    machine->begin(plan());
    drive_to(Step::GRIND_WAIT);
    // One and a half units are 16.5 pixels. The first press lies 17.6 pixels left of the grinder
    // and misses, the second 15.4 and hits.
    press({p.grinder_rect->position.x - 1.6f * U, p.grinder_rect->center().y});
    EXPECT_EQ(machine->step(), Step::GRIND_WAIT);
    press({p.grinder_rect->position.x - 1.4f * U, p.grinder_rect->center().y});
    EXPECT_EQ(machine->step(), Step::GRINDING);
    drive_to(Step::DOSE_WAIT);
    // The catch point has no size in the layout, yet a press 37.4 pixels beside it still counts.
    press(p.catch_point + Vec2{3.4f * U, 0});
    EXPECT_EQ(machine->step(), Step::DOSING);
    drive_to(Step::LOCK_WAIT);
    press(p.handle_rect->center());
    EXPECT_EQ(machine->step(), Step::LOCKING);

    // A prop the layout lacks is never a target: the step waits for the action.
    machine->set_points(coffee_points(U, {0, 0, 749, 396}, {}));
    machine->begin(plan());
    drive_to(Step::GRIND_WAIT);
    // The hopper still has a place to be drawn at, but with no grinder in the layout there is no
    // rectangle to hit.
    press(machine->points().hopper().center());
    EXPECT_EQ(machine->step(), Step::GRIND_WAIT);
}

TEST_F(CoffeeMachineTest, TheBeanBoxAsksForThePickerOnlyWhileCued) {
    const Vec2 box = machine->points().bean_box->center();
    machine->preview();
    press(box);
    EXPECT_EQ(pickers, 0);
    machine->set_bean_cue(true);
    press(box);
    EXPECT_EQ(pickers, 1);
    // Reset takes the cue away as well, so the box does not ask again until it is cued anew.
    machine->reset();
    EXPECT_FALSE(machine->bean_cue());
}

class CoffeeStirTest : public CoffeeMachineTest {
  protected:
    void stir_plan(double fill, double limit) {
        // Starts a stir after a perfect pull. Full progress takes `fill` seconds at a good speed,
        // and the step ends after `limit` seconds at the latest. The band lies 3.25 to either side
        // of the ideal 6.5 rad/s.
        CoffeePlan p = plan(72);
        p.has_extras = true;
        p.stir.lo = 3.25;
        p.stir.hi = 9.75;
        p.stir.ideal = 6.5;
        p.stir.fill_seconds = fill;
        p.stir.limit = limit;
        machine->begin(p);
        drive_to(Step::STIR_WAIT);
        machine->act();
        // An ASSERT in a helper leaves only the helper; the test that called it runs on.
        ASSERT_EQ(machine->step(), Step::STIR);
    }
    // Pointer travel in pixels that gives a sample of `rad_per_s` over `dt`.
    static float travel(double rad_per_s, double dt) {
        return static_cast<float>(rad_per_s * dt * CoffeeMachine::STIR_RX * U);
    }
    // Two moves that set the speed to 6.5 rad/s at once: a sample of 32.5 into a speed of 0.
    void kick() {
        // The first move only sets the point to measure from. The second comes 0.1 s later and
        // gives the sample, of which a fifth enters the speed: 0.2 * 32.5 = 6.5.
        move({x, 200});
        clock.advance_us(100000);
        x += travel(32.5, 0.1);
        move({x, 200});
    }
    float x = 300;
};

TEST_F(CoffeeStirTest, ATimedOutStirBelowNinetyPercentMissesAndAtNinetyIsGraded) {
    struct Case {
        double seconds, score;
    };
    for (const Case& c : std::vector<Case>{{0.89, -0.5}, {0.9, 1.0}}) {
        stir_plan(1.0, c.seconds);
        kick();
        EXPECT_DOUBLE_EQ(machine->stir_speed(), 6.5);
        // One tick covers the whole limit. At the ideal speed and a fill time of 1 s, 0.89 s bring
        // 89% and a miss, 0.9 s bring 90% and a graded stir. The gauge's cap on long frames does
        // not apply here.
        machine->tick(c.seconds);
        EXPECT_EQ(machine->step(), Step::CUP_POUR) << c.seconds;
        // The pull's score comes first and the stir's second.
        ASSERT_EQ(machine->scores().size(), 2u);
        EXPECT_DOUBLE_EQ(machine->scores()[1], c.score) << c.seconds;
    }
    EXPECT_EQ(machine->last_readout(), "90%");
}

TEST_F(CoffeeStirTest, ScrubbingSideToSideByMouseMotionFillsInTheFillTime) {
    stir_plan(4.2, 16);
    kick();
    // Back and forth at a steady 6.5 rad/s, with no button held.
    int side = -1;
    const double took = [&] {
        const double start = now;
        while (machine->step() == Step::STIR && now - start < 20) {
            // frame() is not used because the move must fall between the clock and the tick: the
            // sample is then measured over exactly one frame and is in the speed when the tick
            // counts it.
            clock.advance_us(static_cast<uint64_t>(std::llround(FRAME * 1e6)));
            x += side * travel(6.5, FRAME);
            // Turning round at each frame shows that only the length of the way counts, not its
            // direction.
            side = -side;
            move({x, 200});
            now += FRAME;
            machine->tick(FRAME);
        }
        return now - start;
    }();
    EXPECT_NEAR(took, 4.2, 2 * FRAME);
    EXPECT_NEAR(machine->scores()[1], 1.0, 1e-9);
    EXPECT_TRUE(sounds.heard("prep_stir"));
}

TEST_F(CoffeeStirTest, AStirAboveTheBandLosesProgressAndRunsToTheLimit) {
    stir_plan(4.2, 16);
    kick();
    for (int i = 0; i < 120; ++i) {
        clock.advance_us(16667);
        // 12 rad/s lies above the band's upper edge of 9.75, so whatever the kick gained is lost
        // again within these two seconds.
        x += travel(12, FRAME) * (i % 2 ? 1 : -1);
        move({x, 200});
        now += FRAME;
        machine->tick(FRAME);
    }
    EXPECT_EQ(machine->step(), Step::STIR);
    EXPECT_DOUBLE_EQ(machine->stir_progress(), 0.0);
    EXPECT_EQ(hints.back(), "Too fast, it's splashing");
    EXPECT_EQ(meter.style, "tempo");
    // Left alone the speed eases to nothing and the limit ends it.
    EXPECT_NEAR(until(Step::CUP_POUR), 14.0, FRAME);
    EXPECT_DOUBLE_EQ(machine->scores()[1], -0.5);
}

TEST_F(CoffeeStirTest, LiftingTheFingerDropsTheSample) {
    stir_plan(4.2, 16);
    machine->input(InputEvent::touch(0, engine::TouchPhase::PRESSED, {300, 200}));
    clock.advance_us(100000);
    machine->input(InputEvent::touch(0, engine::TouchPhase::RELEASED, {300, 200}));
    // Far away: without a held sample this only starts a new one.
    machine->input(InputEvent::touch(0, engine::TouchPhase::DRAG, {600, 200}));
    EXPECT_EQ(machine->stir_speed(), 0.0);
}

class CoffeePourTest : public CoffeeMachineTest {
  protected:
    void to_art() {
        CoffeePlan p = plan(72);
        p.has_milk = true;
        machine->begin(p);
        drive_to(Step::ART_WAIT);
    }
    // One move per direction word, each well past a stroke.
    void draw(const std::vector<std::string>& dirs) {
        Vec2 at = machine->points().art_home();
        // The press both starts the pour and sets the point the first stroke is measured from, so
        // an empty list still pours, only without strokes.
        press(at);
        const float step = 40;
        for (const std::string& d : dirs) {
            at += d == "up"     ? Vec2{0, -step}
                  : d == "down" ? Vec2{0, step}
                  : d == "left" ? Vec2{-step, 0}
                                : Vec2{step, 0};
            move(at);
        }
    }
};

TEST_F(CoffeePourTest, StrokesGradeAsThePatternsTheyDraw) {
    struct Case {
        std::vector<std::string> moves;
        std::string pattern;
        double accuracy;
    };
    for (const Case& c : std::vector<Case>{
             {{"up", "down", "left"}, "leaf", 1.0},
             {{"up", "down", "left", "right", "left"}, "heart", 1.0},
             {{"up", "down", "left", "right"}, "leaf", 0.3},  // one edit from both
             {{}, "", -0.5},
         }) {
        to_art();
        draw(c.moves);
        // With no more moves the pour runs out by itself and is graded at its end.
        until(Step::FINISH);
        EXPECT_EQ(machine->art_grade().pattern, c.pattern);
        EXPECT_DOUBLE_EQ(machine->scores().back(), c.accuracy);
    }
}

TEST_F(CoffeePourTest, ALongDragIsOneStrokeAndTurnsAddStrokes) {
    to_art();
    draw({"right", "right", "right", "right"});
    // Moves that keep their direction lengthen the stroke under way; only a change of direction
    // begins a new one.
    EXPECT_EQ(machine->strokes(), (std::vector<std::string>{"right"}));
    to_art();
    draw({"right", "up", "right"});
    EXPECT_EQ(machine->strokes(), (std::vector<std::string>{"right", "up", "right"}));
    // The readout is checked after a frame, when the strokes have been shown as arrows.
    frame();
    EXPECT_EQ(readouts.back(), "→↑→");
}

TEST_F(CoffeePourTest, APourByTheActionMeasuresFromItsFirstMove) {
    const Vec2 home = machine->points().art_home();
    // Started by the action, the first move is only a point.
    to_art();
    machine->act();
    move(home + Vec2{0, -40});
    EXPECT_TRUE(machine->strokes().empty());
    // Started by a press, the first move is measured from the press.
    to_art();
    press(home);
    move(home + Vec2{0, -40});
    EXPECT_EQ(machine->strokes(), (std::vector<std::string>{"up"}));
    // The jug keeps within its reach of the cup; the strokes follow the pointer.
    move(home + Vec2{0, 400});
    // Only the drawn jug is held back. The move of 400 pixels down still counts in full as a
    // stroke, so a player may draw beyond the cup.
    EXPECT_FLOAT_EQ(machine->jug_position().y, home.y + CoffeeMachine::ART_REACH_Y * U);
    EXPECT_EQ(machine->strokes().back(), "down");
}

TEST_F(CoffeePourTest, AHeartLatteEndsInLatteArtAndHandsTheMeanOver) {
    to_art();
    draw({"up", "down", "left", "right", "left"});
    until(Step::FINISH);
    EXPECT_EQ(machine->sound_word(), "LATTE ART!");
    // A hot milk drink has three scores, the pull's first and the art's last. Their mean, 1.0, is
    // what finished hands over as 100%.
    EXPECT_EQ(machine->scores(), (std::vector<double>{1.0, 1.0, 1.0}));
    EXPECT_EQ(titles.back(), "Quality");
    EXPECT_NEAR(until(Step::IDLE), CoffeeMachine::FINISH_SECONDS, FRAME);
    ASSERT_EQ(results.size(), 1u);
    EXPECT_DOUBLE_EQ(results[0].accuracy, 1.0);
    EXPECT_EQ(results[0].readout, "100%");
    EXPECT_FALSE(machine->shown());
}

TEST_F(CoffeeMachineTest, TheFinishWordFollowsTheStarsAndTheMilk) {
    struct Case {
        double start;  // where the pull stops; the band is 60 to 84
        bool milk, correct, iced;
        std::string word, readout;
    };
    // About 1.49 above the middle: with a half-width of 12 that scores about 0.876, which is over
    // the perfect mark of 0.85 and reads as 88% when rounded.
    const double at_876 = 72 + (1 - 0.876) * 12.001;
    for (const Case& c : std::vector<Case>{
             {72, false, true, false, "PERFECT!", "100%"},
             {at_876, false, true, false, "PERFECT!", "88%"},
             {80, false, true, false, "TA-DAA!", "33%"},
             {40, false, true, false, "OOPS...", "0%"},
             {72, true, false, true, "OOPS...", "100%"},  // the wrong milk
             {72, true, true, true, "PERFECT!", "100%"},  // iced: no art to be had
         }) {
        CoffeePlan p = plan(c.start);
        p.has_milk = c.milk;
        p.iced = c.iced;
        p.needs_ice = c.iced;
        machine->begin(p);
        drive_to(Step::FINISH, c.correct);
        EXPECT_EQ(machine->sound_word(), c.word) << c.start;
        EXPECT_EQ(machine->last_readout(), c.readout) << c.start;
        // The pull alone is scored: neither plain coffee nor an iced milk drink has the two
        // further scores of hot milk.
        EXPECT_EQ(machine->scores().size(), 1u);
    }
}

TEST_F(CoffeeMachineTest, AnIcedMilkDrinkPoursColdThenTakesItsIce) {
    CoffeePlan p = plan(72);
    p.has_milk = true;
    p.needs_ice = true;
    machine->begin(p);
    drive_to(Step::MILK_WAIT);
    EXPECT_EQ(milk_asked, 1);
    // The board says the order is iced.
    machine->add_milk({}, true, true);
    EXPECT_GE(until(Step::MILK_COLD), 0.0);
    EXPECT_GE(until(Step::ICE_WAIT), 0.0);
    const Vec2 ice = machine->points().ice_box->center();
    press(ice);
    EXPECT_EQ(machine->step(), Step::ICE_DROP);
    EXPECT_TRUE(sounds.heard("plop"));
    EXPECT_GE(until(Step::FINISH), 0.0);
}

TEST_F(CoffeeMachineTest, ExtrasAndMilkAreTakenOnlyWhenAskedFor) {
    CoffeePlan p = plan(72);
    p.has_extras = true;
    machine->begin(p);
    machine->add_extras({{}, {}});
    // Too early, so the call is dropped whole: its "wrong milk" must not stick either, as the last
    // check shows.
    machine->add_milk({}, false, false);
    EXPECT_EQ(machine->step(), Step::BEANS_IN);
    drive_to(Step::MIX_WAIT);
    EXPECT_EQ(extras_asked, 1);
    machine->add_extras({{}, {}});
    EXPECT_EQ(machine->step(), Step::MIX_ADD);
    // Each extra given flies on its own, even one without a picture.
    EXPECT_EQ(machine->flights().size(), 2u);
    EXPECT_TRUE(machine->correct_milk());
}

TEST_F(CoffeeMachineTest, NothingIsTakenOrToldAfterTheFinishOrAReset) {
    machine->begin(plan(72));
    drive_to(Step::FINISH);
    EXPECT_FALSE(machine->input(InputEvent::mouse_button(engine::MOUSE_LEFT, true, {300, 200})));
    // Beginning again in FINISH drops the result that was still to be handed over, so results
    // stays empty to the end.
    machine->begin(plan(72));
    drive_to(Step::MACHINE);
    // Counted just before the reset; 5 s of further frames must add neither a title nor a readout.
    const size_t told = readouts.size() + titles.size();
    machine->reset();
    run(5);
    EXPECT_EQ(readouts.size() + titles.size(), told);
    EXPECT_TRUE(results.empty());
    EXPECT_FALSE(machine->shown());
}

TEST_F(CoffeeMachineTest, TheShotSteamsOnItsOwnRhythmWhateverTheFrameRate) {
    std::vector<size_t> puffs;
    for (double dt : {1.0 / 30, 1.0 / 144}) {
        machine->begin(plan(72));
        drive_to(Step::MACHINE);
        run(0.6, dt);
        puffs.push_back(machine->puffs().size());
    }
    // Six puffs in 0.6 s are one every 0.1 s. At 144 frames a second a puff per frame would give
    // some 86 instead.
    EXPECT_NEAR(static_cast<double>(puffs[0]), 6.0, 1.0);
    EXPECT_NEAR(static_cast<double>(puffs[1]), static_cast<double>(puffs[0]), 1.0);
}

TEST(CoffeePoints, AMissingPropStandsWhereTheArrangementPutsIt) {
    const CoffeePoints p = coffee_points(22, {100, 0, 1000, 400}, {});
    // Without a layout the spout stands in the middle of the rectangle: 100 + 1000 / 2 and 400 /
    // 2.
    EXPECT_EQ(p.spout, (Vec2{600, 200}));
    EXPECT_EQ(p.grinder, (Vec2{100 + 12 * 22, 340}));
    EXPECT_EQ(p.cup, (Vec2{360, 400 - 3 * 22}));
    // At 22 pixels a unit the sizes are twice those at 11: a grinder of 62 by 81 becomes 124 by
    // 162.
    EXPECT_EQ(p.grinder_size, (Vec2{124, 162}));
    EXPECT_EQ(p.art_home(), (Vec2{360, 334 - 1.9f * 74 - 6 * 22}));
    // A prop without a rectangle is never hit, not even at the point where it is drawn.
    EXPECT_FALSE(p.hits(p.bean_box, p.bean_start));

    // A placed prop's point is the design frame's corner plus its anchor times the fit.
    const CoffeePoints placed = coffee_points(11, {0, 0, 1498, 792}, {{"Cup", {100, 50, 40, 20}}});
    EXPECT_EQ(placed.cup, (Vec2{240, 140}));
    EXPECT_EQ(placed.cup_size, (Vec2{80, 40}));
}

}  // namespace
}  // namespace game
