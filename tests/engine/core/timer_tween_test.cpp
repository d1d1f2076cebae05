/*
 * Steps timers and tweens with hand-picked frame lengths, so elapsed time is exact and no real
 * clock is involved. Slots and setters write to locals, which the checks read between frames. A
 * frame's length may end one step and spill into the next, so the size and order of the frames are
 * part of each test. Ownership, pausing and killing are checked by running further frames and
 * seeing that nothing moves.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/scene_tree.h"

namespace engine {
namespace {

TEST(Timer, OneShotFiresOnceAfterItsTimeAndStartsNextFrame) {
    SceneTree tree;
    int fired = 0;
    std::shared_ptr<Timer> t;
    // Runs its function once, from inside a frame, so that the timer is born mid-frame. Without
    // the reset to null, each later frame would replace t with a new timer.
    struct Starter : Node {
        std::function<void()> on_process;
        Starter() : Node("Starter") { set_process(true); }
        void process(double) override {
            if (on_process) on_process();
            on_process = nullptr;
        }
    };
    auto* starter = tree.root()->make_child<Starter>();
    starter->on_process = [&] {
        t = tree.create_timer(0.5, starter);
        t->timeout.connect([&] { ++fired; });
    };
    tree.frame(0.4);  // created during this frame: not counted
    EXPECT_DOUBLE_EQ(t->time_left(), 0.5);
    tree.frame(0.4);
    EXPECT_EQ(fired, 0);
    // 0.4 and 0.1 use up the 0.5 wait. The timer then stops itself, so a further full second adds
    // nothing.
    tree.frame(0.1);
    EXPECT_EQ(fired, 1);
    EXPECT_TRUE(t->is_stopped());
    tree.frame(1.0);
    EXPECT_EQ(fired, 1);
}

TEST(Timer, RepeatingKeepsItsPhaseAndStopEndsIt) {
    SceneTree tree;
    int fired = 0;
    // The last argument turns off one-shot, so the timer starts again after each timeout.
    auto t = tree.create_timer(0.25, nullptr, false, false);
    t->timeout.connect([&] { ++fired; });
    for (int i = 0; i < 10; ++i) tree.frame(0.1);  // 1.0 s
    // Shots fall due at 0.25, 0.5, 0.75 and 1.0. The first comes in the frame ending at 0.3, and
    // its 0.05 overshoot counts towards the next; restarting from a full wait would fire at 0.3,
    // 0.6 and 0.9 only.
    EXPECT_EQ(fired, 4);
    EXPECT_NEAR(t->time_left(), 0.25, 1e-9);
    t->stop();
    tree.frame(1.0);
    EXPECT_EQ(fired, 4);
}

TEST(Timer, ZeroWaitFiresOnTheFirstFrameAndStoppingFromItsSlotIsSafe) {
    SceneTree tree;
    int fired = 0;
    auto t = tree.create_timer(0, nullptr, false, false);
    // A repeating timer with no wait is always due again, so stopping it from its own slot must
    // take effect before another shot.
    t->timeout.connect([&] {
        ++fired;
        t->stop();
    });
    tree.frame(0.01);
    tree.frame(0.01);
    EXPECT_EQ(fired, 1);
}

TEST(Timer, TimeScaleSpeedsTimersThroughTheScaledStep) {
    SceneTree tree;
    tree.set_time_scale(2.0);
    int fired = 0;
    tree.create_timer(1.0)->timeout.connect([&] { ++fired; });
    // The main loop hands the tree real time times the scale.
    tree.frame(0.5 * tree.time_scale());
    EXPECT_EQ(fired, 1);
    // A negative scale is clamped to 0, which freezes time instead of running it backwards.
    tree.set_time_scale(-3);
    EXPECT_EQ(tree.time_scale(), 0);
}

TEST(Tween, StepsRunInSequenceWithEasedValues) {
    SceneTree tree;
    std::vector<std::string> got;
    double x = -1;
    auto tw = tree.create_tween();
    tw->tween_value(0, 10, 1.0, [&](double v) { x = v; }).tween_interval(0.5).tween_callback([&] {
        got.push_back("done");
    });
    tw->finished.connect([&] { got.push_back("finished"); });
    tree.frame(0.25);
    EXPECT_DOUBLE_EQ(x, 2.5);
    // This brings the total to 1.25: the value step ends at 1.0 and 0.25 goes into the interval.
    // The next 0.25 ends the interval at 1.5, and the callback, taking no time, runs in that same
    // frame, before finished.
    tree.frame(1.0);  // carries past the end of the value step into the interval
    EXPECT_DOUBLE_EQ(x, 10);
    EXPECT_TRUE(got.empty());
    tree.frame(0.25);
    EXPECT_EQ(got, (std::vector<std::string>{"done", "finished"}));
    EXPECT_FALSE(tw->is_valid());
}

TEST(Tween, ParallelStepsShareAStartAndTheLongestEndsTheGroup) {
    SceneTree tree;
    double a = 0, b = 0;
    bool after = false;
    auto tw = tree.create_tween();
    // parallel() joins the next step to the one before it. The callback has no parallel() ahead of
    // it, so it waits for the whole group, which lasts 2.0.
    tw->tween_value(0, 1, 1.0, [&](double v) { a = v; })
        .parallel()
        .tween_value(0, 1, 2.0, [&](double v) { b = v; })
        .tween_callback([&] { after = true; });
    tree.frame(1.0);
    EXPECT_DOUBLE_EQ(a, 1);
    EXPECT_DOUBLE_EQ(b, 0.5);
    EXPECT_FALSE(after);
    tree.frame(1.0);
    EXPECT_TRUE(after);
}

TEST(Tween, LoopsRepeatAndEndlessLoopsStopWhenKilled) {
    SceneTree tree;
    auto tw = tree.create_tween();
    int calls = 0;
    tw->set_loops(3).tween_interval(0.1).tween_callback([&] { ++calls; });
    for (int i = 0; i < 10; ++i) tree.frame(0.1);
    EXPECT_EQ(calls, 3);
    EXPECT_EQ(tw->loops_done(), 3);

    auto endless = tree.create_tween();
    int spins = 0;
    // A loop count of 0 means endless.
    endless->set_loops(0).tween_callback([&] { ++spins; });
    for (int i = 0; i < 5; ++i) tree.frame(0.1);
    // A loop that takes no time runs once per frame instead of hanging.
    EXPECT_EQ(spins, 5);
    endless->kill();
    tree.frame(0.1);
    EXPECT_EQ(spins, 5);
}

TEST(Tween, DiesWithItsOwnerAndKillFromACallbackStopsAtOnce) {
    SceneTree tree;
    Node* n = tree.root()->make_child<Node>("N");
    double x = 0;
    auto tw = tree.create_tween(n);
    tw->tween_value(0, 1, 1.0, [&](double v) { x = v; });
    tree.frame(0.5);
    n->queue_free();
    tree.frame(0.1);
    // Sampled after the frame that carries out the queued free, because queue_free() leaves the
    // node alive until then.
    const double at_free = x;
    tree.frame(0.1);
    EXPECT_EQ(x, at_free);
    EXPECT_FALSE(tw->is_valid());

    auto self_kill = tree.create_tween();
    bool second = false;
    // Both callbacks take no time and would run in one frame, so the kill has to be noticed
    // between steps.
    self_kill->tween_callback([&] { self_kill->kill(); }).tween_callback([&] { second = true; });
    tree.frame(0.1);
    EXPECT_FALSE(second);
}

TEST(Tween, PausedTweenHoldsAndPlayResumes) {
    SceneTree tree;
    double x = 0;
    auto tw = tree.create_tween();
    tw->tween_value(0, 1, 1.0, [&](double v) { x = v; });
    tree.frame(0.25);
    tw->pause();
    // Time spent paused is not saved up: x goes on from 0.25 to 0.5 afterwards, not to 1.
    tree.frame(0.5);
    EXPECT_DOUBLE_EQ(x, 0.25);
    tw->play();
    tree.frame(0.25);
    EXPECT_DOUBLE_EQ(x, 0.5);
}

}  // namespace
}  // namespace engine
