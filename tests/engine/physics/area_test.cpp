#include <gtest/gtest.h>

#include "engine/core/canvas_layer.h"
#include "engine/core/scene_tree.h"
#include "engine/physics/area_2d.h"
#include "engine/physics/collision_polygon_2d.h"
#include "engine/physics/collision_shape_2d.h"
#include "tests/engine/core/recording_node.h"

namespace engine {
namespace {

// A guest standing in a room, its interaction area a circle over its middle;
// the room hears what the area leaves, as the floor's click does.
class AreaPicking : public testing::Test {
  protected:
    AreaPicking() {
        room = tree.root()->make_child<test::RecordingNode>("Room", &room_log);
        room->set_process_unhandled_input(true);
        guest = room->make_child<Node2D>("Guest");
        guest->set_position({300, 200});
        area = guest->make_child<Area2D>("InteractArea");
        hit = area->make_child<CollisionShape2D>("Hit");
        hit->set_shape(ShapeKind::CIRCLE);
        hit->set_radius(10);
        hit->set_position({0, -20});  // half the guest's height up from its feet
        area->input_event.connect(area, [this](const InputEvent& e) {
            heard.push_back(e.position);
            if (take) tree.set_input_as_handled();
        });
        // The camera: the world shown twice as large, scrolled.
        tree.set_canvas_transform(Transform2D::make({-300, -100}, 0, {2, 2}));
        room_log.clear();
    }

    // A left press at a world point, sent where the player would click.
    void press_at_world(Vec2 world) {
        InputEvent e =
            InputEvent::mouse_button(MOUSE_LEFT, true, tree.canvas_transform().xform(world));
        tree.dispatch_input(e);
    }

    // The log outlives the tree, which writes the room's exit into it.
    test::EventLog room_log;
    SceneTree tree;
    test::RecordingNode* room = nullptr;
    Node2D* guest = nullptr;
    Area2D* area = nullptr;
    CollisionShape2D* hit = nullptr;
    std::vector<Vec2> heard;
    bool take = false;
};

TEST_F(AreaPicking, APressOnTheShapeIsHeardAndGoesOnToTheRoom) {
    press_at_world({305, 178});
    ASSERT_EQ(heard.size(), 1u);
    EXPECT_EQ(heard[0], tree.canvas_transform().xform({305, 178}));
    EXPECT_EQ(room_log, (test::EventLog{"Room:unhandled"}));
    // At the guest's feet, outside the hit shape: only the room hears it.
    press_at_world({300, 200});
    EXPECT_EQ(heard.size(), 1u);
    EXPECT_EQ(room_log.size(), 2u);
}

TEST_F(AreaPicking, ASlotThatActsStopsThePress) {
    take = true;
    press_at_world({300, 180});
    EXPECT_EQ(heard.size(), 1u);
    EXPECT_TRUE(room_log.empty());
}

TEST_F(AreaPicking, NotHeardWhenOffHiddenOrTakenByAControl) {
    area->set_pickable(false);
    press_at_world({300, 180});
    area->set_pickable(true);
    hit->set_disabled(true);
    press_at_world({300, 180});
    hit->set_disabled(false);
    room->set_process_mode(ProcessMode::DISABLED);  // the room is hidden
    press_at_world({300, 180});
    room->set_process_mode(ProcessMode::INHERIT);
    tree.set_control_input_handler([](InputEvent&) { return true; });
    press_at_world({300, 180});
    EXPECT_TRUE(heard.empty());
}

TEST_F(AreaPicking, PolygonsTurnedShapesAndScreenLayers) {
    hit->set_disabled(true);
    auto* box = area->make_child<CollisionShape2D>("Box");
    box->set_size({40, 4});
    box->set_rotation(PI / 2);  // now 4 wide and 40 tall
    press_at_world({301, 215});
    press_at_world({310, 200});  // where the unturned box would reach
    EXPECT_EQ(heard.size(), 1u);

    auto* poly = area->make_child<CollisionPolygon2D>("Tray");
    poly->set_polygon({{20, 0}, {40, 0}, {30, 10}});
    press_at_world({330, 203});
    EXPECT_EQ(heard.size(), 2u);

    // On a screen-space layer the camera does not count.
    auto* layer = tree.root()->make_child<CanvasLayer>("Hud");
    auto* button = layer->make_child<Area2D>("Badge");
    button->set_position({50, 50});
    button->make_child<CollisionShape2D>()->set_size({20, 20});
    int badge = 0;
    button->input_event.connect(button, [&](const InputEvent&) { ++badge; });
    InputEvent e = InputEvent::mouse_button(MOUSE_LEFT, true, {55, 45});
    tree.dispatch_input(e);
    EXPECT_EQ(badge, 1);
}

}  // namespace
}  // namespace engine
