/*
 * Covers the node hierarchy itself: naming, path look-up, adding, moving and removing children,
 * and groups. Parents own their children, so make_child hands back a plain pointer and
 * remove_child returns ownership to the caller. Most cases need only loose nodes; a SceneTree
 * appears where absolute paths or enter and exit hooks matter.
 */
#include "engine/core/node.h"

#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "engine/core/scene_tree.h"
#include "tests/engine/core/recording_node.h"

namespace engine {
namespace {

using test::EventLog;
using test::RecordingNode;

TEST(Node, SiblingNamesAreMadeUnique) {
    Node parent("Room");
    Node* a = parent.make_child<Node>("Seat");
    Node* b = parent.make_child<Node>("Seat");
    Node* c = parent.make_child<Node>("Seat");
    EXPECT_EQ(a->name(), "Seat");
    EXPECT_EQ(b->name(), "Seat2");
    EXPECT_EQ(c->name(), "Seat3");
    // "Seat" is still taken by a, so b ends up with Seat2 again; its own current name does not
    // count as a clash.
    b->set_name("Seat");
    EXPECT_EQ(b->name(), "Seat2");
    // An empty name falls back to "Node".
    a->set_name("");
    EXPECT_EQ(a->name(), "Node");
}

TEST(Node, PathsResolveRelativeUpAndAbsolute) {
    SceneTree tree;
    Node* world = tree.root()->make_child<Node>("World");
    Node* room = world->make_child<Node>("MainRoom");
    Node* seat = room->make_child<Node>("Seat");
    EXPECT_EQ(seat->get_path(), "/root/World/MainRoom/Seat");
    EXPECT_EQ(world->get_node("MainRoom/Seat"), seat);
    EXPECT_EQ(seat->get_node("../.."), world);
    EXPECT_EQ(seat->get_node("./"), seat);
    EXPECT_EQ(seat->get_node("/root/World"), world);
    // An absolute path has to begin with the root's own name, otherwise nothing is found.
    EXPECT_EQ(seat->get_node("/other/World"), nullptr);
    EXPECT_EQ(world->get_node("MainRoom/Nope"), nullptr);
    // Climbing above the root gives null.
    EXPECT_EQ(tree.root()->get_node("../x"), nullptr);
    // Only direct children are searched unless the second argument asks for the whole subtree.
    EXPECT_EQ(world->find_child("Seat"), nullptr);
    EXPECT_EQ(world->find_child("Seat", true), seat);
}

TEST(Node, AddChildRefusesCyclesAndSecondParentsWithoutDestroyingAnything) {
    LogCapture log;
    auto a = std::make_unique<Node>("A");
    Node* b = a->make_child<Node>("B");
    Node* c = b->make_child<Node>("C");
    // Handing A to its own grandchild would make a loop.
    Node* raw_a = a.get();
    // The refusal lets go of the pointer without deleting it, because freeing A would also free C,
    // the node being called.
    EXPECT_EQ(c->add_child(std::move(a)), nullptr);
    EXPECT_EQ(raw_a->child_count(), 1u);
    EXPECT_EQ(c->add_child(nullptr), nullptr);
    Node other("Other");
    // A node with a parent already; the refused unique_ptr must not free it.
    EXPECT_EQ(other.add_child(std::unique_ptr<Node>(b)), nullptr);
    EXPECT_EQ(b->get_parent(), raw_a);
    EXPECT_TRUE(log.contains("Node: add_child"));
    // The refused add_child left A with no owner, so the test frees it, and B and C go with it.
    delete raw_a;
}

TEST(Node, MoveAndRemoveChildKeepOrder) {
    Node parent("P");
    Node* a = parent.make_child<Node>("A");
    Node* b = parent.make_child<Node>("B");
    Node* c = parent.make_child<Node>("C");
    int order_changes = 0;
    // Connected after the three children were added, so only later changes count: two moves and
    // one successful removal make 3.
    parent.child_order_changed.connect([&] { ++order_changes; });
    parent.move_child(c, 0);
    EXPECT_EQ(parent.get_child(0), c);
    EXPECT_EQ(a->get_index(), 1);
    // Index -1 means the last place.
    parent.move_child(c, -1);
    EXPECT_EQ(parent.get_child(2), c);
    auto out = parent.remove_child(b);
    EXPECT_EQ(out.get(), b);
    EXPECT_EQ(b->get_parent(), nullptr);
    EXPECT_EQ(b->get_index(), -1);
    // B is no longer a child, so this returns null and emits no order change.
    EXPECT_EQ(parent.remove_child(b), nullptr);
    EXPECT_EQ(order_changes, 3);
}

TEST(Node, RemovingAllChildrenFreesThemLastFirstAndLeavesTheTree) {
    SceneTree tree;
    EventLog log;
    Node* list = tree.root()->make_child<Node>("List");
    for (const char* name : {"A", "B", "C"}) list->make_child<RecordingNode>(name, &log);
    log.clear();
    list->remove_all_children();
    EXPECT_EQ(list->child_count(), 0u);
    EXPECT_EQ(log, (EventLog{"C:exit", "B:exit", "A:exit"}));
    list->remove_all_children();
    EXPECT_EQ(list->child_count(), 0u);
}

TEST(Node, GroupsAreNamedOnceAndTracked) {
    Node n("N");
    // Joining twice counts once, and an empty group name is ignored, which leaves one group.
    n.add_to_group("tables");
    n.add_to_group("tables");
    n.add_to_group("");
    EXPECT_EQ(n.groups().size(), 1u);
    EXPECT_TRUE(n.is_in_group("tables"));
    n.remove_from_group("tables");
    EXPECT_FALSE(n.is_in_group("tables"));
}

}  // namespace
}  // namespace engine
