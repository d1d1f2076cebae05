/*
 * Covers what a drawable node takes from the nodes above it: visibility, colour, z order and
 * transform, and how far each of these reaches. Small trees are built by hand, a value above is
 * changed, and the result is read at the bottom. Global transforms are cached, so several tests
 * read a position once before moving something, to catch a stale value. Drawing order and the box
 * a node covers on the canvas follow from the same state.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/canvas_item.h"
#include "engine/core/canvas_layer.h"
#include "engine/core/node_2d.h"
#include "engine/core/scene_tree.h"

namespace engine {
namespace {

// Compares with a tolerance because rotating by PI / 2 leaves small rounding errors.
void expect_near(Vec2 a, Vec2 b) {
    EXPECT_NEAR(a.x, b.x, 1e-4);
    EXPECT_NEAR(a.y, b.y, 1e-4);
}

TEST(CanvasItem, VisibilityIsInheritedThroughPlainNodesAndLayers) {
    SceneTree tree;
    auto* room = tree.root()->make_child<Node2D>("Room");
    // A plain Node has no visibility of its own, so it must pass on the room's instead of breaking
    // the chain.
    auto* holder = room->make_child<Node>("Holder");
    auto* table = holder->make_child<Node2D>("Table");
    auto* layer = tree.root()->make_child<CanvasLayer>("Hud");
    auto* label = layer->make_child<CanvasItem>("Label");
    int changes = 0;
    room->visibility_changed.connect([&] { ++changes; });
    EXPECT_TRUE(table->is_visible_in_tree());
    room->hide();
    room->hide();
    // The second hide() changes nothing and must not signal again.
    EXPECT_EQ(changes, 1);
    EXPECT_TRUE(table->is_visible());
    EXPECT_FALSE(table->is_visible_in_tree());
    room->show();
    layer->hide();
    EXPECT_FALSE(label->is_visible_in_tree());
    EXPECT_TRUE(table->is_visible_in_tree());
}

TEST(CanvasItem, ModulateMultipliesDownToTheLayerAndZAddsUp) {
    CanvasLayer layer;
    auto* outer = layer.make_child<Node2D>("Outer");
    auto* inner = outer->make_child<Node2D>("Inner");
    layer.set_layer(3);
    outer->set_modulate(Color(0.5f, 1, 1, 0.5f));
    inner->set_modulate(Color(1, 0.5f, 1, 0.5f));
    // Channel by channel, alpha included: 0.5 * 0.5 = 0.25.
    EXPECT_EQ(inner->global_modulate(), Color(0.5f, 0.5f, 1, 0.25f));
    EXPECT_EQ(inner->canvas_layer(), &layer);
    EXPECT_EQ(layer.layer(), 3);
    outer->set_z_index(3);
    inner->set_z_index(-1);
    // 3 + (-1) = 2. The layer's own number, also 3, stays out of the sum.
    EXPECT_EQ(inner->global_z_index(), 2);
    inner->set_z_index(100000);
    // Values out of range are clamped, not refused.
    EXPECT_EQ(inner->z_index(), CanvasItem::Z_MAX);
    EXPECT_EQ(inner->light_mask(), 1u);
}

TEST(CanvasItem, RedrawFlagIsSetByChangesAndClearedByTheRenderer) {
    Node2D n;
    EXPECT_TRUE(n.needs_redraw());
    n.clear_redraw();
    n.set_modulate(Color(1, 1, 1, 0.5f));
    EXPECT_TRUE(n.needs_redraw());
    n.clear_redraw();
    n.set_position({1, 0});
    EXPECT_TRUE(n.needs_redraw());
    n.clear_redraw();
    // Setting the position it already has must not cost a redraw.
    n.set_position({1, 0});
    EXPECT_FALSE(n.needs_redraw());
    n.queue_redraw();
    EXPECT_TRUE(n.needs_redraw());
}

TEST(Node2D, GlobalTransformComposesAndFollowsChangesAbove) {
    Node2D root("Root");
    auto* arm = root.make_child<Node2D>("Arm");
    auto* hand = arm->make_child<Node>("Plain")->make_child<Node2D>("Hand");
    root.set_position({100, 0});
    arm->set_rotation(PI / 2);
    arm->set_scale({2, 2});
    hand->set_position({10, 0});
    // The hand's (10, 0) is scaled to (20, 0), turned to (0, 20) and moved by the root's 100. The
    // plain node in between passes the arm's transform through.
    expect_near(hand->global_position(), {100, 20});
    // The cached value must go stale when anything above moves.
    root.set_position({0, 0});
    expect_near(hand->global_position(), {0, 20});
    arm->set_scale({1, 1});
    expect_near(hand->global_position(), {0, 10});
    expect_near(hand->to_local({0, 10}), {0, 0});
    hand->set_global_position({5, 5});
    expect_near(hand->global_position(), {5, 5});
    // The arm, now unscaled, turns x into y, so undoing its quarter turn takes (5, 5) to the local
    // (5, -5).
    expect_near(hand->position(), {5, -5});
    // A node that went astray (a position no longer finite) can still be put back.
    hand->set_position({NAN, NAN});
    // This can't be worked out as a step from the old position, since any sum with NAN stays NAN.
    hand->set_global_position({5, 5});
    expect_near(hand->global_position(), {5, 5});
}

TEST(Node2D, ReparentingRefreshesTheCachedTransform) {
    Node2D a("A"), b("B");
    a.set_position({10, 0});
    b.set_position({0, 50});
    auto* child = a.make_child<Node2D>("C");
    expect_near(child->global_position(), {10, 0});
    // remove_child() hands over ownership and add_child() takes it, so the child pointer stays
    // valid. Its own position is never set; only the parent's shows.
    b.add_child(a.remove_child(child));
    expect_near(child->global_position(), {0, 50});
    auto loose = b.remove_child(child);
    // With no parent left, the global position is the node's own.
    expect_near(child->global_position(), {0, 0});
    EXPECT_EQ(loose.get(), child);
}

TEST(Node2D, ACanvasRectIsTheUprightBoxThroughTheCameraAndAFlip) {
    SceneTree tree;
    auto* piece = tree.root()->make_child<Node2D>("Piece");
    piece->set_position({100, 50});
    piece->set_scale({-1, 1});
    const Rect2 local{-10, -20, 30, 20};
    // The flip sends x from -10..20 to 110..80, and the box is given from its left edge with a
    // positive width. y from -20..0 becomes 30..50.
    EXPECT_EQ(piece->canvas_rect(local), (Rect2{80, 30, 30, 20}));
    // The camera zoomed 2x and panned.
    tree.set_canvas_transform(Transform2D::make({-40, 0}, 0, {2, 2}));
    // Zoom first, then pan: x is 80 * 2 - 40 = 120, y is 30 * 2 = 60, and both sizes double.
    EXPECT_EQ(piece->canvas_rect(local), (Rect2{120, 60, 60, 40}));
    Node2D loose;
    // Outside a tree there is no canvas to measure on, so the box is empty.
    EXPECT_EQ(loose.canvas_rect(local), Rect2{});
}

TEST(Node2D, LayerTransformStaysOutsideItsItems) {
    CanvasLayer layer;
    layer.set_offset({300, 0});
    auto* item = layer.make_child<Node2D>("Item");
    item->set_position({1, 2});
    expect_near(item->global_position(), {1, 2});
    // The layer's offset is applied on top of the item's global position: 1 + 300 = 301.
    expect_near(layer.get_transform().xform(item->global_position()), {301, 2});
}

TEST(Node2D, YSortIsStableWithTiesInTreeOrder) {
    Node2D room("Room");
    auto* a = room.make_child<Node2D>("A");
    auto* b = room.make_child<Node2D>("B");
    auto* c = room.make_child<Node2D>("C");
    room.make_child<Node>("NotDrawn");
    auto* d = room.make_child<Node2D>("D");
    a->set_position({0, 30});
    b->set_position({0, 10});
    c->set_position({0, 30});
    d->set_position({0, 10});
    EXPECT_EQ(room.draw_order_children(), (std::vector<CanvasItem*>{a, b, c, d}));
    room.set_y_sort_enabled(true);
    // B and D tie at 10, A and C at 30, and each pair keeps its tree order. The plain node is in
    // neither list.
    EXPECT_EQ(room.draw_order_children(), (std::vector<CanvasItem*>{b, d, a, c}));
    // Sorted by where the child stands on screen: its own origin, not its children's.
    auto* lifted = room.make_child<Node2D>("Lifted");
    lifted->set_position({0, -100});
    lifted->make_child<Node2D>("Inner")->set_position({0, 500});
    // Inner stands at 400, below all the others, yet Lifted is sorted by its own -100 and is drawn
    // first.
    EXPECT_EQ(room.draw_order_children().front(), lifted);
}

}  // namespace
}  // namespace engine
