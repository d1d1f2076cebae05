#pragma once
// Recast and Detour are 3D with y up; our flat floor is their x-z plane at
// FLOOR_Y, so a point (x, y) is (x, FLOOR_Y, y) to them.

#include "engine/core/math.h"

namespace engine::detour_points {

constexpr float FLOOR_Y = 0.0f;

inline void to3(Vec2 v, float* out) {
    out[0] = v.x;
    out[1] = FLOOR_Y;
    out[2] = v.y;
}

inline Vec2 from3(const float* v) {
    return {v[0], v[2]};
}

}  // namespace engine::detour_points
