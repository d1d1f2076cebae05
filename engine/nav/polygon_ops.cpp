#include "engine/nav/polygon_ops.h"

#include <cmath>

#include "engine/nav/clipper_paths.h"

namespace engine {

namespace {

using namespace clipper_paths;

constexpr float ARC_TOLERANCE = 0.25f;  // pixels

}  // namespace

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
    if (!std::isfinite(delta)) return {};
    // Clipper grows a ring by its winding: covered() winds every ring one way.
    ClipperLib::ClipperOffset offset(2.0, to_units(ARC_TOLERANCE));
    offset.AddPaths(covered(outline), ClipperLib::jtRound, ClipperLib::etClosedPolygon);
    ClipperLib::Paths out;
    offset.Execute(out, to_units(delta));
    return from_paths(out);
}

bool is_point_in_polygon(Vec2 point, const std::vector<Vec2>& outline) {
    ClipperLib::Path path = to_path(outline);
    if (path.size() < 3) return false;
    ClipperLib::Path at = to_path({point});
    if (at.empty()) return false;
    return ClipperLib::PointInPolygon(at.front(), path) != 0;
}

}  // namespace engine
