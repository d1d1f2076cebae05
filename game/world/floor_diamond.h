#pragma once
// The walkable floor a room falls back to when its scene draws no outline: a diamond
// along the floor's axes, in the avatar's parent space, and the pull that keeps a point
// on it.

#include "engine/core/math.h"

#include <vector>

namespace game {

struct FloorDiamond {
    // The main room's floor as the art draws it, up to where the canvas cuts it.
    engine::Vec2 center{640.0f, 426.667f};
    float half_w = 533.333f;
    float half_h = 213.333f;

    // Top, right, bottom, left.
    std::vector<engine::Vec2> corners() const;
    // A point outside moved towards the centre onto the edge; one inside as it is.
    engine::Vec2 clamp(engine::Vec2 point) const;
};

}  // namespace game
