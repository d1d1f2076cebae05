/*
 * Lists the diamond's corners and pulls outside points along the line to its centre until they
 * meet the edge.
 */
#include "game/world/floor_diamond.h"

#include <cmath>

namespace game {

std::vector<engine::Vec2> FloorDiamond::corners() const {
    return {{center.x, center.y - half_h},
            {center.x + half_w, center.y},
            {center.x, center.y + half_h},
            {center.x - half_w, center.y}};
}

engine::Vec2 FloorDiamond::clamp(engine::Vec2 point) const {
    // A diamond without area holds no point but its centre; this also keeps zero out of the
    // divisions below.
    if (!(half_w > 0.0f) || !(half_h > 0.0f)) return center;
    const engine::Vec2 off = point - center;
    const float reach = std::abs(off.x) / half_w + std::abs(off.y) / half_h;
    if (reach <= 1.0f) return point;
    return center + off * (1.0f / reach);
}

}  // namespace game
