#pragma once
// Polygon geometry for walkable regions and obstacles, over Clipper: union,
// growth with round corners, point in polygon. Outlines are lists of points,
// closed implicitly, in either winding; points that are not finite are
// dropped. (A ring's area is `signed_area`, engine/render/triangulate.h.)

#include <vector>

#include "engine/core/math.h"

namespace engine {

// The union of `a` and `b` (non-zero fill, so a self-crossing outline counts
// whole): its outer rings and holes, holes wound against the outer rings.
// Two outlines that do not touch come back as two rings; empty outlines and
// ones with fewer than 3 points add nothing.
std::vector<std::vector<Vec2>> merge_polygons(const std::vector<Vec2>& a,
                                              const std::vector<Vec2>& b);

// The outline grown by `delta` (shrunk when negative) with round corners,
// within a quarter pixel of the true arcs. Shrinking may split it or make it
// vanish (an empty list).
std::vector<std::vector<Vec2>> offset_polygon(const std::vector<Vec2>& outline, float delta);

// Inside or on an edge (a self-crossing outline by even-odd); false for
// fewer than 3 points.
bool is_point_in_polygon(Vec2 point, const std::vector<Vec2>& outline);

}  // namespace engine
