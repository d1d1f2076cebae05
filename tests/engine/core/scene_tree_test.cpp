/*
 * Tests how the scene tree runs its nodes: hook order on entering and leaving, groups, typed
 * look-ups, the per-frame passes, and deferred work. Most cases build a few nodes, call frame()
 * and compare a log with the expected order. A frame runs process, then deferred calls in queue
 * order, and nodes queued for freeing are gone when it returns. Several tests change the tree from
 * inside a pass, where the tree must cope with nodes that appear or vanish.
 */
#include "engine/core/scene_tree.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/log.h"
#include "recording_node.h"

namespace engine {
namespace {

using test::EventLog;
using test::RecordingNode;

TEST(SceneTree, EnterTopDownReadyBottomUpExitChildrenFirst) {
    EventLog log;
    SceneTree tree;
    auto room = std::make_unique<RecordingNode>("Room", &log);
    // The branch is built outside the tree, so no hook runs until add_child brings it in as a
    // whole.
    room->make_child<RecordingNode>("A", &log)->make_child<RecordingNode>("A1", &log);
    room->make_child<RecordingNode>("B", &log);
    Node* r = tree.root()->add_child(std::move(room));
    EXPECT_EQ(log, (EventLog{"Room:enter", "A:enter", "A1:enter", "B:enter", "A1:ready", "A:ready",
                             "B:ready", "Room:ready"}));
    log.clear();
    // Holding the returned pointer keeps the branch alive, so it can be added again below.
    auto out = tree.root()->remove_child(r);
    EXPECT_EQ(log, (EventLog{"B:exit", "A1:exit", "A:exit", "Room:exit"}));
    EXPECT_FALSE(out->is_inside_tree());
    log.clear();
    // Entering again runs enter, but ready only ever once.
    tree.root()->add_child(std::move(out));
    EXPECT_EQ(log, (EventLog{"Room:enter", "A:enter", "A1:enter", "B:enter"}));
}

TEST(SceneTree, NodeAddedHookSeesEveryNodeEnteringAndRemovedOnExit) {
    SceneTree tree;
    std::vector<std::string> added, removed;
    tree.node_added.connect([&](Node* n) { added.push_back(n->name()); });
    tree.node_removed.connect([&](Node* n) { removed.push_back(n->name()); });
    auto a = std::make_unique<Node>("A");
    a->make_child<Node>("B");
    Node* raw = tree.root()->add_child(std::move(a));
    // Only queues the node; both removals are reported during the frame that follows.
    raw->queue_free();
    tree.frame(0.016);
    // The root is absent because it was in the tree before the handlers were connected.
    EXPECT_EQ(added, (std::vector<std::string>{"A", "B"}));
    EXPECT_EQ(removed, (std::vector<std::string>{"B", "A"}));
}

TEST(SceneTree, GroupsComeInTreeOrderWhateverTheJoinOrder) {
    SceneTree tree;
    Node* a = tree.root()->make_child<Node>("A");
    Node* b = tree.root()->make_child<Node>("B");
    Node* a1 = a->make_child<Node>("A1");
    b->add_to_group("tables");
    a1->add_to_group("tables");
    a->add_to_group("tables");
    // Tree order is depth first, so A1 comes between A and B although B joined first.
    EXPECT_EQ(tree.get_nodes_in_group("tables"), (std::vector<Node*>{a, a1, b}));
    // Moving a node must also reorder the group, without anyone joining again.
    tree.root()->move_child(b, 0);
    EXPECT_EQ(tree.get_nodes_in_group("tables"), (std::vector<Node*>{b, a, a1}));
    EXPECT_EQ(tree.first_node_in_group("tables"), b);
    // Removing A takes A1 out of the group count as well, which leaves only B.
    auto gone = tree.root()->remove_child(a);
    EXPECT_EQ(tree.get_nodes_in_group("tables"), (std::vector<Node*>{b}));
    EXPECT_EQ(tree.group_size("tables"), 1u);
    // Groups set outside the tree count once the node enters.
    tree.root()->add_child(std::move(gone));
    EXPECT_EQ(tree.group_size("tables"), 3u);
    EXPECT_EQ(tree.get_nodes_in_group("nothing"), std::vector<Node*>{});
    EXPECT_EQ(tree.first_node_in_group("nothing"), nullptr);
}

struct Hud : Node {
    using Node::Node;
};
struct Shop : Node {
    using Node::Node;
};

TEST(SceneTree, TypedLookUpsCheckTheType) {
    SceneTree tree;
    tree.root()->make_child<Node>("Plain")->add_to_group("hud");
    Hud* hud = tree.root()->make_child<Hud>("Hud");
    hud->add_to_group("hud");
    tree.root()->make_child<Shop>("Shop")->add_to_group("shop");
    // The first member is a plain node: it offers nothing a Hud does.
    EXPECT_EQ(tree.first_in_group<Hud>("hud"), nullptr);
    // The list skips members of another type, while first_in_group looks only at the very first
    // member and gives null if that one does not match.
    EXPECT_EQ(tree.nodes_in_group<Hud>("hud"), std::vector<Hud*>{hud});
    EXPECT_NE(tree.first_in_group<Shop>("shop"), nullptr);
    EXPECT_EQ(tree.first_in_group<Hud>("shop"), nullptr);
    EXPECT_EQ(tree.root()->get_node_as<Hud>("Hud"), hud);
    EXPECT_EQ(tree.root()->get_node_as<Shop>("Hud"), nullptr);
}

TEST(SceneTree, ProcessRunsInTreeOrderOnlyForNodesThatAsked) {
    EventLog log;
    SceneTree tree;
    auto* a = tree.root()->make_child<RecordingNode>("A", &log);
    auto* a1 = a->make_child<RecordingNode>("A1", &log);
    auto* b = tree.root()->make_child<RecordingNode>("B", &log);
    tree.root()->make_child<RecordingNode>("Idle", &log);
    // Processing is switched on in reverse order to show that the order of asking does not matter.
    b->set_process(true);
    a1->set_process(true);
    a->set_process(true);
    log.clear();
    tree.frame(0.01);
    EXPECT_EQ(log, (EventLog{"A:process", "A1:process", "B:process"}));
    EXPECT_EQ(tree.frame_count(), 1u);
    // The root counts too: root, A, A1, B and Idle.
    EXPECT_EQ(tree.node_count(), 5u);
}

TEST(SceneTree, FixedStepsAtSixtyHertzWithExcessDropped) {
    EventLog log;
    SceneTree tree;
    auto* n = tree.root()->make_child<RecordingNode>("N", &log);
    n->set_fixed_process(true);
    log.clear();
    // Frames of exactly 1/60 s give one step each, with no drift.
    for (int i = 0; i < 120; ++i) tree.frame(1.0 / 60.0);
    EXPECT_EQ(log.size(), 120u);
    // Half steps add up.
    log.clear();
    // Half a step is kept over: the first frame runs nothing and the second completes one step.
    tree.frame(0.5 / 60.0);
    EXPECT_EQ(tree.fixed_steps_last_frame(), 0);
    tree.frame(0.5 / 60.0);
    EXPECT_EQ(tree.fixed_steps_last_frame(), 1);
    // A stall runs the cap and drops the rest instead of catching up later.
    tree.set_max_fixed_steps_per_frame(3);
    // 0.25 s is worth 15 steps at 1/60 s each. Three run and the other twelve are dropped, so the
    // next normal frame runs just one.
    tree.frame(0.25);
    EXPECT_EQ(tree.fixed_steps_last_frame(), 3);
    tree.frame(1.0 / 60.0);
    EXPECT_EQ(tree.fixed_steps_last_frame(), 1);
    // The cap cannot go below 1, since with 0 fixed processing would never run.
    tree.set_max_fixed_steps_per_frame(0);
    EXPECT_EQ(tree.max_fixed_steps_per_frame(), 1);
}

TEST(SceneTree, DeferredCallsRunAfterProcessInOrderIncludingOnesQueuedMeanwhile) {
    SceneTree tree;
    std::vector<std::string> got;
    struct Caller : Node {
        std::vector<std::string>* got;
        explicit Caller(std::vector<std::string>* g) : Node("Caller"), got(g) { set_process(true); }
        void process(double) override {
            tree()->call_deferred([this] {
                got->push_back("first");
                // Queued while the queue is being worked off, so it goes to the end, behind
                // "second", but still runs in the same frame.
                tree()->call_deferred([this] { got->push_back("nested"); });
            });
            tree()->call_deferred([this] { got->push_back("second"); });
            got->push_back("process");
        }
    };
    tree.root()->make_child<Caller>(&got);
    tree.frame(0.01);
    EXPECT_EQ(got, (std::vector<std::string>{"process", "first", "second", "nested"}));
}

TEST(SceneTree, EndlesslyRequeueingDeferredCallDoesNotHangTheFrame) {
    SceneTree tree;
    int runs = 0;
    // The function captures itself by reference and queues a copy on each run, so the queue never
    // becomes empty.
    std::function<void()> again = [&] {
        ++runs;
        tree.call_deferred(again);
    };
    tree.call_deferred(again);
    tree.frame(0.01);
    // More than one run shows that requeued calls are served within the frame, and returning at
    // all shows that there is a limit.
    EXPECT_GT(runs, 1);
    const int after_first = runs;
    tree.frame(0.01);
    // The call left over when the limit was reached is kept and goes on in the next frame.
    EXPECT_GT(runs, after_first);
}

// A node that frees others (and itself) from its own process call.
struct Freer : Node {
    std::vector<Node*> victims;
    Freer() : Node("Freer") { set_process(true); }
    void process(double) override {
        for (Node* v : victims) v->queue_free();
        // The node is still running its own method here, so it has to stay alive until the frame
        // ends.
        queue_free();
    }
};

TEST(SceneTree, QueueFreeDuringProcessFreesAtFrameEndAndOthersStillRun) {
    EventLog log;
    SceneTree tree;
    auto* freer = tree.root()->make_child<Freer>();
    auto* victim = tree.root()->make_child<RecordingNode>("Victim", &log);
    victim->make_child<RecordingNode>("Child", &log);
    victim->set_process(true);
    // Listed twice, so queue_free is called twice on the same node, and the node must still be
    // freed once.
    freer->victims = {victim, victim};
    // Weak tokens tell whether a node was destroyed without touching its pointer, which dangles
    // after the frame.
    std::weak_ptr<void> victim_life = victim->life_token();
    std::weak_ptr<void> freer_life = freer->life_token();
    log.clear();
    tree.frame(0.01);
    // Still processed this frame (freed at its end), exits children first.
    EXPECT_EQ(log, (EventLog{"Victim:process", "Child:exit", "Victim:exit"}));
    EXPECT_TRUE(victim_life.expired());
    EXPECT_TRUE(freer_life.expired());
    EXPECT_EQ(tree.root()->child_count(), 0u);
    // One more frame shows that no pass or queue still refers to the freed nodes.
    tree.frame(0.01);
}

TEST(SceneTree, NodeRemovedAndDestroyedMidPassIsSkipped) {
    EventLog log;
    SceneTree tree;
    struct Remover : Node {
        Node* target = nullptr;
        Remover() : Node("Remover") { set_process(true); }
        void process(double) override {
            if (target) target->get_parent()->remove_child(target);  // dropped at once
            target = nullptr;
        }
    };
    // Added before Later, so it runs first and destroys a node that is still due in the same pass.
    auto* remover = tree.root()->make_child<Remover>();
    auto* later = tree.root()->make_child<RecordingNode>("Later", &log);
    later->set_process(true);
    remover->target = later;
    log.clear();
    tree.frame(0.01);
    // Only the exit line appears; a process line would mean the pass had called a destroyed node.
    EXPECT_EQ(log, (EventLog{"Later:exit"}));
}

TEST(SceneTree, FreeingParentAndChildTogetherIsSafe) {
    SceneTree tree;
    Node* parent = tree.root()->make_child<Node>("P");
    Node* child = parent->make_child<Node>("C");
    // Freeing the parent also destroys the child, so the child's own entries in the queue, before
    // and after the parent's, must not free it again.
    child->queue_free();
    parent->queue_free();
    child->queue_free();
    tree.frame(0.01);
    EXPECT_EQ(tree.root()->child_count(), 0u);
    // Only the root remains.
    EXPECT_EQ(tree.node_count(), 1u);
}

TEST(SceneTree, QueueFreeOnTheRootIsRefused) {
    SceneTree tree;
    LogCapture log;
    tree.root()->queue_free();
    // A frame is run so that a wrongly queued root would really be freed before the check.
    tree.frame(0.01);
    EXPECT_NE(tree.root(), nullptr);
    EXPECT_TRUE(log.contains("SceneTree: the root cannot be freed"));
}

TEST(SceneTree, NodesAddedDuringProcessStartNextFrame) {
    EventLog log;
    SceneTree tree;
    struct Spawner : Node {
        EventLog* log;
        explicit Spawner(EventLog* l) : Node("Spawner"), log(l) { set_process(true); }
        void process(double) override {
            // The child enters the tree at once and asks for processing while the pass is under
            // way.
            if (child_count() == 0) make_child<RecordingNode>("Kid", log)->set_process(true);
        }
    };
    tree.root()->make_child<Spawner>(&log);
    tree.frame(0.01);
    // Enter and ready have run but process has not, because the running pass does not pick up the
    // newcomer.
    EXPECT_EQ(log, (EventLog{"Kid:enter", "Kid:ready"}));
    tree.frame(0.01);
    EXPECT_EQ(log.back(), "Kid:process");
}

TEST(SceneTree, DestroyingTheTreeExitsEveryNode) {
    // Lives outside the block, so it can still be read, and written by the exit hooks, when the
    // tree is destroyed.
    EventLog log;
    {
        SceneTree tree;
        tree.root()->make_child<RecordingNode>("A", &log)->make_child<RecordingNode>("B", &log);
        // The timer and the queued free are both still pending when the tree goes away. Each node
        // must exit once all the same, children first.
        tree.create_timer(1.0, tree.root());
        tree.root()->get_child(0)->queue_free();
        log.clear();
    }
    EXPECT_EQ(log, (EventLog{"B:exit", "A:exit"}));
}

}  // namespace
}  // namespace engine
