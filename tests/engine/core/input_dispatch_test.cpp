/*
 * Sends input events through a small scene and compares the order in which listeners log them. An
 * event goes first to nodes with input processing on, then to the control handler, then to nodes
 * with unhandled input on, and it stops as soon as something marks it handled. The fixture builds
 * the scene and dispatch() returns the log of one event, so each expectation starts from an empty
 * log.
 */
#include <gtest/gtest.h>

#include "engine/core/scene_tree.h"
#include "recording_node.h"

namespace engine {
namespace {

using test::EventLog;
using test::RecordingNode;

class InputDispatch : public ::testing::Test {
  protected:
    InputDispatch() {
        world = tree.root()->make_child<RecordingNode>("World", &log);
        floor = world->make_child<RecordingNode>("Floor", &log);
        fixture = world->make_child<RecordingNode>("Fixture", &log);
        sound = tree.root()->make_child<RecordingNode>("ClickSound", &log);
        for (RecordingNode* n : {world, floor, fixture}) n->set_process_unhandled_input(true);
        sound->set_process_input(true);
        // Returning true marks the event handled. Only button presses can be stopped here, so
        // motion and keys pass even with control_stops set.
        tree.set_control_input_handler([this](InputEvent& e) {
            log.push_back("controls");
            return control_stops && e.is_button_press();
        });
        // Drops the enter and ready lines written while the scene was built.
        log.clear();
    }

    // The event is taken by value, so the handled flag is copied into the fixture before the local
    // event goes away.
    EventLog dispatch(InputEvent e) {
        log.clear();
        tree.dispatch_input(e);
        handled = e.handled;
        return log;
    }

    // Declared before the tree so that it is destroyed after it: nodes still write their exit
    // lines here while the tree is torn down.
    EventLog log;
    SceneTree tree;
    // The tree owns these nodes; the pointers dangle once a test removes them.
    RecordingNode *world, *floor, *fixture, *sound;
    bool control_stops = false;
    bool handled = false;
};

TEST_F(InputDispatch, ObserversThenControlsThenWorldTopmostFirst) {
    EXPECT_EQ(dispatch(InputEvent::mouse_button(MOUSE_LEFT, true, {1, 1})),
              (EventLog{"ClickSound:input", "controls", "Fixture:unhandled", "Floor:unhandled",
                        "World:unhandled"}));
    EXPECT_FALSE(handled);
}

TEST_F(InputDispatch, APressAControlStopsNeverReachesTheWorld) {
    control_stops = true;
    EXPECT_EQ(dispatch(InputEvent::mouse_button(MOUSE_LEFT, true, {1, 1})),
              (EventLog{"ClickSound:input", "controls"}));
    EXPECT_TRUE(handled);
    // Motion passes the controls here and still reaches the floor.
    EXPECT_EQ(dispatch(InputEvent::mouse_motion({2, 2}, {1, 1})).back(), "World:unhandled");
}

TEST_F(InputDispatch, EachPhaseCanMarkItHandled) {
    fixture->consume_unhandled = true;
    EXPECT_EQ(dispatch(InputEvent::key(32, 44, true)),
              (EventLog{"ClickSound:input", "controls", "Fixture:unhandled"}));
    EXPECT_TRUE(handled);

    sound->consume_input = true;
    EXPECT_EQ(dispatch(InputEvent::key(32, 44, true)), (EventLog{"ClickSound:input"}));
    // An event already handled when it arrives goes nowhere.
    InputEvent done = InputEvent::key(32, 44, true);
    done.handled = true;
    log.clear();
    tree.dispatch_input(done);
    EXPECT_TRUE(log.empty());
}

TEST_F(InputDispatch, HiddenAndPausedNodesHearNothing) {
    // Floor and Fixture inherit the mode from World, so disabling the parent silences all three.
    world->set_process_mode(ProcessMode::DISABLED);
    EXPECT_EQ(dispatch(InputEvent::key(32, 44, true)), (EventLog{"ClickSound:input", "controls"}));
    world->set_process_mode(ProcessMode::INHERIT);
    // ALWAYS exempts Fixture from the pause. The other nodes go quiet, but the control handler is
    // still called.
    fixture->set_process_mode(ProcessMode::ALWAYS);
    tree.set_paused(true);
    EXPECT_EQ(dispatch(InputEvent::key(32, 44, true)), (EventLog{"controls", "Fixture:unhandled"}));
}

TEST_F(InputDispatch, NodeFreedOrRemovedByAHandlerIsSkipped) {
    struct Closer : Node {
        Node* victim = nullptr;
        Closer() : Node("Closer") { set_process_unhandled_input(true); }
        void unhandled_input(const InputEvent&) override {
            // The returned unique_ptr is discarded, which destroys World and its two children
            // while the dispatch is still running.
            if (victim) victim->get_parent()->remove_child(victim);  // destroyed at once
            victim = nullptr;
        }
    };
    // Added last, so it is topmost and hears the event before the nodes it destroys. None of them
    // may log an unhandled line afterwards.
    auto* closer = tree.root()->make_child<Closer>();
    closer->victim = world;
    EXPECT_EQ(
        dispatch(InputEvent::key(32, 44, true)),
        (EventLog{"ClickSound:input", "controls", "Fixture:exit", "Floor:exit", "World:exit"}));
}

TEST_F(InputDispatch, SetInputAsHandledOutsideADispatchIsHarmless) {
    tree.set_input_as_handled();
    // All five listeners still hear the event, so the earlier call left no handled state behind.
    EXPECT_EQ(dispatch(InputEvent::key(32, 44, true)).size(), 5u);
}

}  // namespace
}  // namespace engine
