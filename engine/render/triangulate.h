#pragma once
// Ear-clipping triangulation of simple polygons, concave ones and ones with
// holes (each hole is bridged into the outline before clipping).

#include <vector>

#include "engine/core/math.h"

namespace engine {

struct Triangulation {
    std::vector<Vec2> points;  // the outline's points, then each hole's
    std::vector<int> indices;  // three per triangle, into `points`
};

// Indices into `polygon`, three per triangle; empty for fewer than 3 points
// or no area. Either winding is accepted.
std::vector<int> triangulate(const std::vector<Vec2>& polygon);

// Holes must lie inside the outline and not cross each other.
Triangulation triangulate_with_holes(const std::vector<Vec2>& outer,
                                     const std::vector<std::vector<Vec2>>& holes);

// Positive for counter-clockwise in a y-up frame (clockwise on screen).
float signed_area(const std::vector<Vec2>& polygon);

}  // namespace engine
