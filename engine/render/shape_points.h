#pragma once
// Outline points of the curved shapes the canvas draws.

#include <vector>

#include "engine/core/math.h"

namespace engine {

// Enough segments that no chord strays more than about a quarter pixel at
// `screen_radius`, for a sweep of `sweep` radians.
int arc_segments(float screen_radius, float sweep);

// Points from `start` to `end` (radians, y down, so positive turns clockwise
// on screen), `segments` + 1 of them.
std::vector<Vec2> arc_points(Vec2 center, Vec2 radii, float start, float end, int segments);

// Clockwise on screen from the top-left corner's arc; `steps` segments per
// corner, so always 4 (steps + 1) points (repeated corners for radius 0).
std::vector<Vec2> rounded_rect_points(Rect2 rect, float radius, int steps);

}  // namespace engine
