/*
 * Guards the outline so that it is either empty or has at least three points.
 */
#include "engine/physics/collision_polygon_2d.h"

namespace engine {

CollisionPolygon2D::CollisionPolygon2D(std::string name) : Node2D(std::move(name)) {}

bool CollisionPolygon2D::set_polygon(std::vector<Vec2> points) {
    if (!points.empty() && points.size() < 3) return false;
    polygon_ = std::move(points);
    return true;
}

}  // namespace engine
