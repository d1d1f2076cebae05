/*
 * Enters the three navigation node types in the type registry, each with its base type and the
 * properties that can be set by name. Each property pairs a setter with its getter.
 */
#include "engine/nav/nav_types.h"

#include "engine/nav/navigation_agent_2d.h"
#include "engine/nav/navigation_obstacle_2d.h"
#include "engine/nav/navigation_region_2d.h"

namespace engine {

// The strings are what scene files spell out, so renaming one breaks the files that use it, even
// though the C++ still compiles.
void register_nav_types(TypeRegistry& types) {
    types.add<NavigationRegion2D>("NavigationRegion2D", "Node")
        .prop("enabled", &NavigationRegion2D::set_enabled, &NavigationRegion2D::is_enabled);
    // Based on Node, not Node2D: an agent takes its position from its parent. The agent's float
    // setters return false for a negative or non-finite value and keep the old one. Its target is
    // not a property; code sets it with set_target_position().
    types.add<NavigationAgent2D>("NavigationAgent2D", "Node")
        .prop("path_desired_distance", &NavigationAgent2D::set_path_desired_distance,
              &NavigationAgent2D::path_desired_distance)
        .prop("target_desired_distance", &NavigationAgent2D::set_target_desired_distance,
              &NavigationAgent2D::target_desired_distance)
        .prop("radius", &NavigationAgent2D::set_radius, &NavigationAgent2D::radius)
        .prop("max_speed", &NavigationAgent2D::set_max_speed, &NavigationAgent2D::max_speed)
        .prop("avoidance_enabled", &NavigationAgent2D::set_avoidance_enabled,
              &NavigationAgent2D::is_avoidance_enabled);
    // An obstacle has a position of its own, hence the Node2D base.
    types.add<NavigationObstacle2D>("NavigationObstacle2D", "Node2D")
        .prop("radius", &NavigationObstacle2D::set_radius, &NavigationObstacle2D::radius)
        .prop("avoidance_enabled", &NavigationObstacle2D::set_avoidance_enabled,
              &NavigationObstacle2D::is_avoidance_enabled);
}

}  // namespace engine
