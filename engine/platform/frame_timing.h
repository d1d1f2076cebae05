#pragma once
// The step one frame hands to the scene tree: the real time since the last
// frame, capped so a stall never becomes one giant step, then scaled by the
// game-wide time scale (a catch-up raises it; the cap applies before it).

#include <algorithm>

namespace engine {

constexpr double MAX_FRAME_TIME = 0.25;
constexpr double HEADLESS_FRAME_TIME = 1.0 / 60.0;

inline double frame_step(double real_seconds, double time_scale) {
    return std::clamp(real_seconds, 0.0, MAX_FRAME_TIME) * std::max(time_scale, 0.0);
}

}  // namespace engine
