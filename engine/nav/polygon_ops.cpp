/*
 * Converts outlines to Clipper's integer paths, runs the operation there and converts the rings
 * back.
 */
#include "engine/nav/polygon_ops.h"

#include <cmath>

#include "engine/nav/clipper_paths.h"

namespace engine {

using namespace clipper_paths;

std::vector<std::vector<Vec2>> merge_polygons(const std::vector<Vec2>& a,
                                              const std::vector<Vec2>& b) {
    ClipperLib::Clipper clipper;
    for (const auto* outline : {&a, &b})
        clipper.AddPaths(covered(*outline), ClipperLib::ptSubject, true);
    ClipperLib::Paths out;
    clipper.Execute(ClipperLib::ctUnion, out, ClipperLib::pftNonZero, ClipperLib::pftNonZero);
    return from_paths(out);
}

std::vector<std::vector<Vec2>> offset_polygon(const std::vector<Vec2>& outline, float delta) {
    // An infinite or NaN delta gives no rings.
    if (!std::isfinite(delta)) return {};
    return from_paths(grown(covered(outline), delta));
}

bool is_point_in_polygon(Vec2 point, const std::vector<Vec2>& outline) {
    ClipperLib::Path path = to_path(outline);
    if (path.size() < 3) return false;
    ClipperLib::Path at = to_path({point});
    // A point that is not finite was dropped by to_path and is inside nothing.
    if (at.empty()) return false;
    // Clipper answers 1 inside, -1 on an edge and 0 outside.
    return ClipperLib::PointInPolygon(at.front(), path) != 0;
}

}  // namespace engine
