/*
 * Loads scenes through SceneLoader and checks what comes out: nodes of the right type at the
 * expected paths, with the values the scene gives them. A second scene, written inline, shows that
 * refused values are logged while the rest of the scene still loads. Both depend on the node types
 * being registered before anything is instanced.
 */
#include <gtest/gtest.h>

#include "engine/physics/collision_polygon_2d.h"
#include "engine/physics/collision_shape_2d.h"
#include "engine/physics/physics_types.h"
#include "engine/physics/static_body_2d.h"
#include "engine/render/light_occluder.h"
#include "engine/render/point_light.h"
#include "engine/scene/nodes/marker_2d.h"
#include "engine/scene/scene_loader.h"
#include "engine/scene/scene_types.h"
#include "tests/engine/render/render_type_rig.h"
#include "tests/engine/scene/scene_fixtures.h"

namespace engine {
namespace {

// A room authored from data-only nodes: furniture pieces with seats and bodies,
// a lamp, an occluder and walls, instanced with overrides.
class RoomScene : public testing::Test {
  protected:
    // Runs after the members are built, so the loader already exists when these types are added;
    // it has to find them in the registry at the time it instances a scene.
    void SetUp() override {
        register_scene_types(types);
        register_physics_types(types);
    }

    // Content and types come before the rig and the loader because members are built in order of
    // declaration, and both are constructed from them.
    Content content = test::fixture_content();
    TypeRegistry types;
    test::RenderTypeRig render{types, content};
    SceneLoader loader{types, content};
};

TEST_F(RoomScene, EveryNodeComesWithItsType) {
    auto room = loader.instance("scenes/rooms/room.json");
    ASSERT_TRUE(room);
    // An empty log means the loader had nothing to report. front() is reached only when the check
    // fails, that is, when there is at least one line.
    EXPECT_TRUE(loader.log().lines().empty()) << loader.log().lines().front();

    auto* seat = room->get_node_as<Marker2D>("Tables/ChairLeft/Seat");
    ASSERT_TRUE(seat);
    EXPECT_EQ(seat->position(), (Vec2{5, -9}));
    EXPECT_EQ(seat->facing(), "down-right");
    // The two chairs have the same inner paths but must keep their own values: one faces
    // down-right, the other down-left.
    EXPECT_EQ(room->get_node_as<Marker2D>("Tables/Chair/Seat")->facing(), "down-left");
    EXPECT_TRUE(room->get_node_as<Marker2D>("Tables/Approach"));

    auto* chair_shape = room->get_node_as<CollisionShape2D>("Tables/ChairLeft/Body/Shape");
    ASSERT_TRUE(chair_shape);
    EXPECT_TRUE(dynamic_cast<StaticBody2D*>(chair_shape->get_parent()));
    EXPECT_EQ(chair_shape->shape(), ShapeKind::RECTANGLE);
    EXPECT_EQ(chair_shape->size(), (Vec2{18, 10}));
    EXPECT_EQ(chair_shape->position(), (Vec2{0, 3}));

    auto* outline = room->get_node_as<CollisionPolygon2D>("Walls/Outline");
    ASSERT_TRUE(outline);
    EXPECT_EQ(outline->polygon().size(), 3u);
    auto* pillar = room->get_node_as<CollisionShape2D>("Walls/Pillar");
    ASSERT_TRUE(pillar);
    EXPECT_EQ(pillar->shape(), ShapeKind::CIRCLE);
    EXPECT_EQ(pillar->radius(), 6);
    auto* rail = room->get_node_as<CollisionShape2D>("Walls/Rail");
    ASSERT_TRUE(rail);
    EXPECT_EQ(rail->shape(), ShapeKind::CAPSULE);
    // The bounds check radius and height together: 2 * 4 = 8 wide and 30 tall, centred on the
    // node.
    EXPECT_EQ(rail->local_bounds(), (Rect2{-4, -15, 8, 30}));

    auto* lamp = room->get_node_as<PointLight>("Lamp");
    ASSERT_TRUE(lamp);
    EXPECT_EQ(lamp->color(), Color::from_hex("#ffcc88"));
    EXPECT_FLOAT_EQ(lamp->energy(), 0.8f);
    EXPECT_FLOAT_EQ(lamp->texture_scale(), 2);
    EXPECT_TRUE(lamp->is_shadow_enabled());
    EXPECT_EQ(room->get_node_as<LightOccluder>("Occluder")->polygon().size(), 4u);
}

TEST_F(RoomScene, ABadColliderValueIsLoggedAndTheDefaultKept) {
    // Returns the same text for whatever path is asked, so "body.json" below matters only as the
    // name in the log lines.
    SceneLoader inline_loader(types, [](std::string_view) -> std::optional<std::string> {
        return R"({ "type": "StaticBody2D", "name": "Body", "children": [
            { "type": "CollisionShape2D", "name": "A", "props": { "shape": "hexagon", "radius": -2 } },
            { "type": "CollisionPolygon2D", "name": "B", "props": { "polygon": [[0, 0], [1, 1]] } } ] })";
    });
    auto body = inline_loader.instance_as<StaticBody2D>("body.json");
    ASSERT_TRUE(body);
    auto* a = body->get_node_as<CollisionShape2D>("A");
    ASSERT_TRUE(a);
    EXPECT_EQ(a->shape(), ShapeKind::RECTANGLE);
    EXPECT_EQ(a->radius(), 10);
    // The whole list is compared, order included: radius comes before shape although the scene
    // text gives shape first.
    EXPECT_EQ(inline_loader.log().lines(),
              (std::vector<std::string>{
                  "SceneLoader: body.json: A: property \"radius\" value -2 not accepted; skipped",
                  "SceneLoader: body.json: A: property \"shape\" value \"hexagon\" not accepted; "
                  "skipped",
                  "SceneLoader: body.json: B: property \"polygon\" value [[0,0],[1,1]] not "
                  "accepted; skipped"}));
}

}  // namespace
}  // namespace engine
