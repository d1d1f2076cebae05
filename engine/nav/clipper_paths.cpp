/*
 * Converts outlines between float pixels and Clipper's integer coordinates, and cleans or offsets
 * them there. An outline usually goes in through covered(), may be passed to grown(), and comes
 * back through from_paths(). The functions keep no state.
 */
#include "engine/nav/clipper_paths.h"

#include <algorithm>
#include <cmath>

namespace engine::clipper_paths {

namespace {

constexpr double SCALE = 1024.0;
constexpr double LIMIT = 1.0e9;         // pixels; far beyond any room
constexpr double ARC_TOLERANCE = 0.25;  // pixels

ClipperLib::cInt to_int(float v) {
    // Clamping comes before scaling, so the largest result is about 1.0e12, well within 64 bits.
    // 1.5 pixels become 1536.
    return static_cast<ClipperLib::cInt>(
        std::llround(std::clamp<double>(v, -LIMIT, LIMIT) * SCALE));
}

}  // namespace

ClipperLib::Path to_path(const std::vector<Vec2>& outline) {
    ClipperLib::Path path;
    path.reserve(outline.size());
    // Clamping cannot mend a NaN, so such points are left out and the path may be shorter than the
    // outline.
    for (Vec2 p : outline)
        if (std::isfinite(p.x) && std::isfinite(p.y)) path.emplace_back(to_int(p.x), to_int(p.y));
    return path;
}

ClipperLib::Paths covered(const std::vector<Vec2>& outline) {
    ClipperLib::Path path = to_path(outline);
    // Counted after the bad points are dropped; fewer than three points enclose no area.
    if (path.size() < 3) return {};
    ClipperLib::Paths out;
    ClipperLib::SimplifyPolygon(path, out, ClipperLib::pftNonZero);
    return out;
}

std::vector<Vec2> from_path(const ClipperLib::Path& path) {
    std::vector<Vec2> out;
    out.reserve(path.size());
    for (const auto& p : path)
        out.emplace_back(static_cast<float>(p.X / SCALE), static_cast<float>(p.Y / SCALE));
    return out;
}

std::vector<std::vector<Vec2>> from_paths(const ClipperLib::Paths& paths) {
    std::vector<std::vector<Vec2>> out;
    out.reserve(paths.size());
    for (const auto& p : paths) out.push_back(from_path(p));
    return out;
}

ClipperLib::Paths grown(const ClipperLib::Paths& rings, float pixels) {
    // The miter limit of 2.0 has no effect with round joins. The arc tolerance is in scaled units:
    // 0.25 * 1024 = 256.
    ClipperLib::ClipperOffset offset(2.0, ARC_TOLERANCE * SCALE);
    offset.AddPaths(rings, ClipperLib::jtRound, ClipperLib::etClosedPolygon);
    ClipperLib::Paths out;
    // The distance is scaled like the points, so 8 pixels are 8192 units. Shrinking by more than a
    // ring's half-width leaves nothing of it.
    offset.Execute(out, pixels * SCALE);
    return out;
}

}  // namespace engine::clipper_paths
