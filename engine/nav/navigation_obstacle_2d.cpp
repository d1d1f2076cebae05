/*
 * Puts the obstacle in the group the navigation map searches, and checks its radius before storing
 * it.
 */
#include "engine/nav/navigation_obstacle_2d.h"

#include <cmath>

namespace engine {

NavigationObstacle2D::NavigationObstacle2D(std::string name) : Node2D(std::move(name)) {
    add_to_group(GROUP);
}

bool NavigationObstacle2D::set_radius(float radius) {
    if (!std::isfinite(radius) || radius < 0) return false;
    radius_ = radius;
    return true;
}

}  // namespace engine
