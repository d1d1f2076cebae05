/*
 * Loads one scene text through the scene loader and checks that the nodes and their properties
 * arrive as written. Types from the scene, physics and navigation modules are registered first,
 * since the text mixes them. The loader then builds the tree, the nodes are fetched by path, and
 * the log is compared last to show which property was refused.
 */
#include <gtest/gtest.h>

#include "engine/nav/nav_types.h"
#include "engine/nav/navigation_agent_2d.h"
#include "engine/nav/navigation_obstacle_2d.h"
#include "engine/nav/navigation_region_2d.h"
#include "engine/physics/area_2d.h"
#include "engine/physics/collision_shape_2d.h"
#include "engine/physics/kinematic_body_2d.h"
#include "engine/physics/physics_types.h"
#include "engine/scene/scene_loader.h"
#include "engine/scene/scene_types.h"

namespace engine {
namespace {

// A guest's body and the player's, as room scenes will write them.
constexpr const char* BODIES = R"({ "type": "Node2D", "name": "Layer", "children": [
    { "type": "Node2D", "name": "Guest", "children": [
        { "type": "NavigationAgent2D", "name": "Agent",
          "props": { "path_desired_distance": 10, "target_desired_distance": 10 } },
        { "type": "NavigationObstacle2D", "name": "NavObstacle",
          "props": { "radius": 14, "avoidance_enabled": false } },
        { "type": "Area2D", "name": "InteractArea", "props": { "pickable": false }, "children": [
            { "type": "CollisionShape2D", "name": "Hit",
              "props": { "shape": "circle", "radius": 12, "position": [0, -20] } } ] } ] },
    { "type": "KinematicBody2D", "name": "Player", "children": [
        { "type": "CollisionShape2D", "name": "Feet", "props": { "shape": "circle", "radius": 6 } },
        { "type": "NavigationAgent2D", "name": "Agent",
          "props": { "radius": 8, "max_speed": 160, "avoidance_enabled": true,
                     "path_desired_distance": -1 } } ] },
    { "type": "NavigationRegion2D", "name": "NavRegion", "props": { "enabled": false } } ] })";

TEST(NavScene, BodiesAgentsObstaclesAndRegionsComeFromSceneFiles) {
    TypeRegistry types;
    register_scene_types(types);
    register_physics_types(types);
    register_nav_types(types);
    // The reader ignores the path it is given and returns the same text, so "bodies.json" serves
    // just as the name that shows up in the log.
    SceneLoader loader(types, [](std::string_view) { return std::optional<std::string>(BODIES); });
    auto layer = loader.instance("bodies.json");
    ASSERT_TRUE(layer);

    auto* guest_agent = layer->get_node_as<NavigationAgent2D>("Guest/Agent");
    ASSERT_TRUE(guest_agent);
    EXPECT_EQ(guest_agent->path_desired_distance(), 10);
    // The scene does not mention avoidance for this agent, so this is the default. The obstacle
    // below has it switched off explicitly.
    EXPECT_FALSE(guest_agent->is_avoidance_enabled());
    auto* obstacle = layer->get_node_as<NavigationObstacle2D>("Guest/NavObstacle");
    ASSERT_TRUE(obstacle);
    EXPECT_EQ(obstacle->radius(), 14);
    EXPECT_FALSE(obstacle->is_avoidance_enabled());
    auto* area = layer->get_node_as<Area2D>("Guest/InteractArea");
    ASSERT_TRUE(area);
    EXPECT_FALSE(area->is_pickable());
    // The circle is centred at (0, -20) with radius 12. The point lies (3, -2) from the centre,
    // about 3.6 away, so it is inside. Being not pickable does not change what has_point answers.
    EXPECT_TRUE(area->has_point({3, -22}));

    ASSERT_TRUE(layer->get_node_as<KinematicBody2D>("Player"));
    auto* player_agent = layer->get_node_as<NavigationAgent2D>("Player/Agent");
    ASSERT_TRUE(player_agent);
    EXPECT_TRUE(player_agent->is_avoidance_enabled());
    EXPECT_EQ(player_agent->radius(), 8);
    EXPECT_EQ(player_agent->max_speed(), 160);
    // The 10 here is the agent's own default, left standing after the refusal; the guest's 10 was
    // written in the scene. One bad property does not stop the others on the same node, as the
    // radius and speed above show.
    EXPECT_EQ(player_agent->path_desired_distance(), 10);  // -1 refused
    EXPECT_FALSE(layer->get_node_as<NavigationRegion2D>("NavRegion")->is_enabled());
    // Comparing the complete log also proves that no other property or type in the scene raised a
    // message.
    EXPECT_EQ(
        loader.log().lines(),
        (std::vector<std::string>{"SceneLoader: bodies.json: Player/Agent: property "
                                  "\"path_desired_distance\" value -1 not accepted; skipped"}));
}

}  // namespace
}  // namespace engine
