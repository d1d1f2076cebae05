/*
 * Builds the occluder node and keeps its outline either empty or at least three points long.
 */
#include "engine/scene/nodes/light_occluder_2d.h"

namespace engine {

LightOccluder2D::LightOccluder2D(std::string name) : Node2D(std::move(name)) {}

bool LightOccluder2D::set_polygon(std::vector<Vec2> points) {
    if (!points.empty() && points.size() < 3) return false;
    polygon_ = std::move(points);
    return true;
}

}  // namespace engine
