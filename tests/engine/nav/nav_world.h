/*
 * Supplies a fresh tree and map to each test; rooms added afterwards hang baked regions under the
 * root, where the map finds them.
 */
#pragma once
// A scene tree with a navigation map, and rooms that each hold a region.

#include <gtest/gtest.h>

#include <memory>

#include "engine/core/node_2d.h"
#include "engine/core/scene_tree.h"
#include "engine/nav/navigation_map.h"
#include "engine/nav/navigation_region_2d.h"
#include "tests/engine/nav/nav_fixtures.h"

namespace engine::test {

class NavWorld : public testing::Test {
  protected:
    static constexpr float RADIUS = 10;

    NavigationRegion2D* add_room(const std::string& name, const Outline& floor,
                                 const std::vector<Outline>& obstacles) {
        auto* room = tree.root()->make_child<Node2D>(name);
        auto* region = room->make_child<NavigationRegion2D>("NavRegion");
        // Baking keeps the walkable ground RADIUS away from walls and obstacles, so expected
        // positions in tests are offset by it.
        region->set_navigation_polygon(NavigationPolygon::bake(floor, obstacles, RADIUS));
        return region;
    }

    SceneTree tree;
    // Initialised from tree, so it must be declared after it. The tree owns the node.
    NavigationMap* map = tree.root()->make_child<NavigationMap>();
};

}  // namespace engine::test
