#pragma once
// Collision geometry in world space: a convex core (one point, a segment or
// a convex polygon) grown by a radius. A circle is a point grown by its
// radius, a capsule a segment, a rectangle a polygon grown by nothing, so
// one distance test serves every pair of shapes.

#include <optional>
#include <vector>

#include "engine/core/math.h"

namespace engine {

struct RoundedHull {
    std::vector<Vec2> points;  // convex, in order (either winding)
    float radius = 0;

    Rect2 bounds() const;
    RoundedHull moved(Vec2 by) const;
};

struct HullContact {
    // Between the grown shapes: negative while they overlap.
    float gap = 0;
    // From `b` toward `a`: the way `a` leaves `b`.
    Vec2 normal{0, -1};
};

// How two hulls lie to each other; nothing when either has no points.
std::optional<HullContact> hull_contact(const RoundedHull& a, const RoundedHull& b);

struct HullHit {
    float fraction = 0;  // of the motion, before the shapes come within the margin
    Vec2 normal;         // from `b` toward `a` at that moment
};

// Moving `a` by `motion` toward a still `b`: where along the motion `a`
// comes within `margin` of `b`. Nothing when it never does, or when `a`
// starts that close but is moving away.
std::optional<HullHit> sweep_hull(const RoundedHull& a, Vec2 motion, const RoundedHull& b,
                                  float margin);

// The convex hull of some points, in order; a point or a segment when they
// are one or collinear.
std::vector<Vec2> convex_hull(std::vector<Vec2> points);

// The point of segment ab nearest `p`.
Vec2 closest_point_on_segment(Vec2 p, Vec2 a, Vec2 b);

}  // namespace engine
