/*
 * Builds four-cornered outlines and measures how far points, segments and whole paths stay from
 * them. The path measure takes the least over its segments, which in turn sample point distances,
 * so a result of 0 means that a sample touched or entered the solid.
 */
#pragma once
// Outlines and measures shared by the navigation tests.

#include <cmath>
#include <vector>

#include "engine/core/math.h"
#include "engine/nav/polygon_ops.h"
#include "engine/physics/rounded_hull.h"
#include "engine/render/triangulate.h"

namespace engine::test {

using Outline = std::vector<Vec2>;

// half holds half-extents: centre (200, 150) with half (40, 60) spans x 160 to 240 and y 90 to
// 210. Corners run in the same order as in rect.
inline Outline box(Vec2 centre, Vec2 half) {
    return {centre + Vec2{-half.x, -half.y}, centre + Vec2{half.x, -half.y}, centre + half,
            centre + Vec2{-half.x, half.y}};
}

inline Outline rect(float x0, float y0, float x1, float y1) {
    return {{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}};
}

// Signs are kept until the end, so a ring wound the other way, such as a hole, is subtracted.
inline float total_area(const std::vector<Outline>& rings) {
    float sum = 0;
    for (const auto& r : rings) sum += signed_area(r);
    return std::fabs(sum);
}

inline float distance_to_outline(Vec2 p, const Outline& outline) {
    float best = INFINITY;
    // The modulo joins the last corner to the first. An empty outline gives infinity.
    for (size_t i = 0, n = outline.size(); i < n; ++i)
        best = std::min(
            best, (p - closest_point_on_segment(p, outline[i], outline[(i + 1) % n])).length());
    return best;
}

// How far `p` is from the solid `outline`: 0 inside it.
inline float distance_to_solid(Vec2 p, const Outline& outline) {
    return is_point_in_polygon(p, outline) ? 0.0f : distance_to_outline(p, outline);
}

// The least distance from segment ab to the solid outline, sampled every pixel.
inline float segment_clearance(Vec2 a, Vec2 b, const Outline& outline) {
    // At least one step, so a zero-length segment does not divide by zero.
    const int steps = std::max(1, static_cast<int>((b - a).length()));
    float best = INFINITY;
    for (int i = 0; i <= steps; ++i)
        best = std::min(best, distance_to_solid(a.lerp(b, float(i) / steps), outline));
    return best;
}

inline float path_clearance(const std::vector<Vec2>& path, const Outline& outline) {
    // A path of fewer than two points has no segments and gives infinity, which passes any minimum
    // clearance check; test the path's size as well.
    float best = INFINITY;
    for (size_t i = 0; i + 1 < path.size(); ++i)
        best = std::min(best, segment_clearance(path[i], path[i + 1], outline));
    return best;
}

inline bool on_polygons(Vec2 p, const std::vector<Outline>& polygons) {
    for (const auto& poly : polygons)
        if (is_point_in_polygon(p, poly)) return true;
    return false;
}

}  // namespace engine::test
