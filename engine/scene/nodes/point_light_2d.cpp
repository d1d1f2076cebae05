/*
 * Checks energy and picture scale before storing them: a refused value returns false and leaves
 * the old one, while zero energy is accepted.
 */
#include "engine/scene/nodes/point_light_2d.h"

#include <cmath>

namespace engine {

PointLight2D::PointLight2D(std::string name) : Node2D(std::move(name)) {}

bool PointLight2D::set_energy(float energy) {
    if (!std::isfinite(energy) || energy < 0) return false;
    energy_ = energy;
    return true;
}

bool PointLight2D::set_texture_scale(float scale) {
    if (!std::isfinite(scale) || scale <= 0) return false;
    texture_scale_ = scale;
    return true;
}

}  // namespace engine
