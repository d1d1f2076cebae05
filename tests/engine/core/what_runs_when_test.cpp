// The what-runs-when table, one row per state, every column checked.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "engine/core/scene_tree.h"
#include "recording_node.h"

namespace engine {
namespace {

using test::EventLog;
using test::RecordingNode;

// Each state is one way of setting up the tree around the probe; the switch in Cell puts it into
// effect.
enum class State { ENABLED, HIDDEN_ROOM, PAUSED_PAUSABLE, PAUSED_EXEMPT };

// One state with the outcome expected in each column. The label is printed when a check fails, to
// show which row it was.
struct Row {
    State state;
    const char* label;
    bool process;  // process and fixed process
    bool input;    // observers and unhandled
    bool timers_and_tweens;
    bool signals;
};

// Holds nothing of its own: each row builds a fresh tree in the test body, so no state leaks from
// one row to the next.
class WhatRunsWhen : public ::testing::TestWithParam<Row> {};

bool has(const EventLog& log, const std::string& entry) {
    return std::find(log.begin(), log.end(), entry) != log.end();
}

TEST_P(WhatRunsWhen, Cell) {
    const Row row = GetParam();
    // Declared before the tree so that it is destroyed after it; the probe keeps a pointer to this
    // log for as long as it lives.
    EventLog log;
    SceneTree tree;
    Node* room = tree.root()->make_child<Node>("Room");
    // The probe sits one level down: the state comes from its room.
    auto* probe = room->make_child<Node>("Holder")->make_child<RecordingNode>("Probe", &log);
    // All four kinds of callback are switched on by hand. Left off, they would stay silent in
    // every state, and the rows that expect silence would prove nothing.
    probe->set_process(true);
    probe->set_fixed_process(true);
    probe->set_process_input(true);
    probe->set_process_unhandled_input(true);
    // The mode is set on the room and never on the probe, so a pass shows that the state is
    // inherited through the holder between them.
    switch (row.state) {
        case State::ENABLED:
            break;
        case State::HIDDEN_ROOM:
            room->set_process_mode(ProcessMode::DISABLED);
            break;
        case State::PAUSED_PAUSABLE:
            tree.set_paused(true);
            break;
        case State::PAUSED_EXEMPT:
            room->set_process_mode(ProcessMode::ALWAYS);
            tree.set_paused(true);
            break;
    }

    bool timer_fired = false;
    // The 0.01 wait is shorter than one frame of about 0.0167, so a timer that is allowed to run
    // fires within the frames below.
    tree.create_timer(0.01, probe)->timeout.connect([&] { timer_fired = true; });
    double tweened = 0;
    tree.create_tween(probe)->tween_value(0, 1, 0.1, [&](double v) { tweened = v; });
    Signal<int> announced;
    int heard = 0, heard_deferred = 0;
    announced.connect(probe, [&](int n) { heard += n; });
    // The tree itself serves as the queue here, so the call made by emit() waits for a later
    // frame.
    announced.connect_deferred(tree, probe, [&](int n) { heard_deferred += n; });

    tree.frame(1.0 / 60.0);
    InputEvent click = InputEvent::mouse_button(MOUSE_LEFT, true, {5, 5});
    tree.dispatch_input(click);
    // Emitted between the two frames on purpose: the direct slot hears it at once, and the second
    // frame gives the deferred one its turn.
    announced.emit(2);
    tree.frame(1.0 / 60.0);

    EXPECT_EQ(has(log, "Probe:process"), row.process) << row.label;
    EXPECT_EQ(has(log, "Probe:fixed"), row.process) << row.label;
    EXPECT_EQ(has(log, "Probe:input"), row.input) << row.label;
    EXPECT_EQ(has(log, "Probe:unhandled"), row.input) << row.label;
    EXPECT_EQ(timer_fired, row.timers_and_tweens) << row.label;
    // Any progress counts. Two frames of 1/60 cover about a third of the 0.1 tween, so the exact
    // value is left unchecked.
    EXPECT_EQ(tweened > 0, row.timers_and_tweens) << row.label;
    EXPECT_EQ(heard, row.signals ? 2 : 0) << row.label;
    EXPECT_EQ(heard_deferred, row.signals ? 2 : 0) << row.label;
}

// The rows differ in what they stop: a disabled room silences callbacks and input but not timers
// and tweens, while a pause stops those too. Signals arrive in every row.
INSTANTIATE_TEST_SUITE_P(
    Table, WhatRunsWhen,
    ::testing::Values(Row{State::ENABLED, "visible and enabled", true, true, true, true},
                      Row{State::HIDDEN_ROOM, "hidden room", false, false, true, true},
                      Row{State::PAUSED_PAUSABLE, "paused, pausable", false, false, false, true},
                      Row{State::PAUSED_EXEMPT, "paused, exempt", true, true, true, true}),
    [](const auto& info) {
        // Test names may hold only letters, digits and underscores, so the labels, with their
        // spaces and commas, cannot be used here.
        switch (info.param.state) {
            case State::ENABLED:
                return std::string("Enabled");
            case State::HIDDEN_ROOM:
                return std::string("HiddenRoom");
            case State::PAUSED_PAUSABLE:
                return std::string("PausedPausable");
            case State::PAUSED_EXEMPT:
                return std::string("PausedExempt");
        }
        return std::string();
    });

TEST(ProcessModes, DisabledWinsOverAlwaysBelowItAndPausableInsideExempt) {
    SceneTree tree;
    Node* room = tree.root()->make_child<Node>("Room");
    Node* music = room->make_child<Node>("Music");
    room->set_process_mode(ProcessMode::DISABLED);
    music->set_process_mode(ProcessMode::ALWAYS);
    // An ancestor's DISABLED cannot be undone from below, even by ALWAYS on the node itself.
    EXPECT_FALSE(music->can_process());
    EXPECT_TRUE(music->is_disabled_in_tree());

    room->set_process_mode(ProcessMode::ALWAYS);
    Node* inner = music->make_child<Node>("Inner");
    // The nearest explicit mode decides about pausing: PAUSABLE below two ALWAYS nodes makes this
    // node stop again.
    inner->set_process_mode(ProcessMode::PAUSABLE);
    tree.set_paused(true);
    EXPECT_TRUE(music->can_process());
    EXPECT_FALSE(inner->can_process());
    EXPECT_TRUE(music->is_pause_exempt());
    EXPECT_FALSE(inner->is_pause_exempt());
    tree.set_paused(false);
    EXPECT_TRUE(inner->can_process());
    // Outside a tree nothing runs.
    Node loose("Loose");
    EXPECT_FALSE(loose.can_process());
}

TEST(ProcessModes, OwnerlessTimersAndTweensPauseUnlessProcessAlways) {
    SceneTree tree;
    tree.set_paused(true);
    int plain = 0, always = 0;
    tree.create_timer(0.01)->timeout.connect([&] { ++plain; });
    tree.create_timer(0.01, nullptr, true)->timeout.connect([&] { ++always; });
    double a = 0, b = 0;
    tree.create_tween()->tween_value(0, 1, 1, [&](double v) { a = v; });
    tree.create_tween()->set_process_always().tween_value(0, 1, 1, [&](double v) { b = v; });
    // While paused, only the two marked as always processing move: the timer passes its 0.01 wait
    // and b leaves 0.
    tree.frame(0.1);
    EXPECT_EQ(plain, 0);
    EXPECT_EQ(always, 1);
    EXPECT_EQ(a, 0);
    EXPECT_GT(b, 0);
    tree.set_paused(false);
    // The paused pair kept its place and was not dropped, so the timer fires and a starts to rise
    // in this frame.
    tree.frame(0.1);
    EXPECT_EQ(plain, 1);
    EXPECT_GT(a, 0);
}

TEST(ProcessModes, TimerOfANodeOutsideTheTreeWaitsAndDiesWithIt) {
    SceneTree tree;
    Node* n = tree.root()->make_child<Node>("N");
    int fired = 0;
    auto timer = tree.create_timer(0.05, n);
    timer->timeout.connect([&] { ++fired; });
    // The returned owner keeps the node alive outside the tree, so the raw pointer n stays valid
    // and the timer has a live owner to wait for.
    auto held = tree.root()->remove_child(n);
    tree.frame(0.1);
    EXPECT_EQ(fired, 0);
    tree.root()->add_child(std::move(held));
    tree.frame(0.1);
    EXPECT_EQ(fired, 1);

    auto second = tree.create_timer(0.05, n);
    second->timeout.connect([&] { ++fired; });
    n->queue_free();
    // This short frame carries out the free while staying below the 0.05 wait. The next frame is
    // long enough to fire the timer, had it not died with its node.
    tree.frame(0.01);
    tree.frame(0.1);
    EXPECT_EQ(fired, 1);
    EXPECT_TRUE(second->is_stopped());
}

}  // namespace
}  // namespace engine
