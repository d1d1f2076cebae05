/*
 * Measures the gap between convex cores grown by a radius, finds when a moving one reaches a still
 * one, and builds hulls from loose points. hull_contact first tries separating axes to measure an
 * overlap of the cores, and turns to the nearest corner and edge when they are apart. sweep_hull
 * calls it again and again on a copy moved along the motion. The radii are only subtracted at the
 * end, so the core tests work on bare points.
 */
#include "engine/physics/rounded_hull.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

constexpr int MAX_SWEEP_STEPS = 32;
// The sweep may approach the margin without landing on it exactly, so a hit is accepted this far
// outside it.
constexpr float SWEEP_TOLERANCE = 0.01f;  // pixels

struct Interval {
    float lo, hi;
};

Interval project(const std::vector<Vec2>& points, Vec2 axis) {
    // An inverted interval, so the first point sets both ends.
    Interval out{INFINITY, -INFINITY};
    for (Vec2 p : points) {
        float d = p.dot(axis);
        out.lo = std::min(out.lo, d);
        out.hi = std::max(out.hi, d);
    }
    return out;
}

// The axes that can separate two convex cores: each edge's normal, and a
// segment's own direction (two segments on one line part along it).
void add_axes(const std::vector<Vec2>& points, std::vector<Vec2>& axes) {
    const size_t n = points.size();
    if (n < 2) return;
    // Two points share a single edge; going round would visit it twice.
    const size_t edges = n == 2 ? 1 : n;
    for (size_t i = 0; i < edges; ++i) {
        Vec2 edge = points[(i + 1) % n] - points[i];
        if (edge.length_squared() == 0) continue;
        Vec2 dir = edge.normalized();
        axes.push_back({-dir.y, dir.x});
        if (n == 2) axes.push_back(dir);
    }
}

// The cores overlap: the axis of least overlap, pointing from b to a.
std::optional<HullContact> overlap_contact(const RoundedHull& a, const RoundedHull& b) {
    std::vector<Vec2> axes;
    add_axes(a.points, axes);
    add_axes(b.points, axes);
    // Both cores are single points or have collapsed to one, which the distance test handles.
    if (axes.empty()) return std::nullopt;
    float least = INFINITY;
    Vec2 normal{0, -1};
    for (Vec2 axis : axes) {
        Interval pa = project(a.points, axis), pb = project(b.points, axis);
        // How far a must go up the axis, or down it, to clear b.
        float up = pb.hi - pa.lo, down = pa.hi - pb.lo;
        // Cores that just touch give 0 and stay here, so their normal comes from an axis and not
        // from a distance of zero.
        if (up < 0 || down < 0) return std::nullopt;  // separated after all
        if (std::min(up, down) < least) {
            least = std::min(up, down);
            // If a spans 0 to 10 and b 8 to 20, up is 20 and down is 2, so a leaves down the axis.
            normal = up <= down ? axis : -axis;
        }
    }
    // The radii deepen the overlap: a depth of 2 with radii 3 and 0 gives a gap of -5.
    return HullContact{-least - a.radius - b.radius, normal};
}

void visit_edges(const std::vector<Vec2>& points, auto&& fn) {
    const size_t n = points.size();
    // A lone point is passed as an edge of no length, which closest_point_on_segment answers with
    // the point itself.
    if (n == 1) fn(points[0], points[0]);
    const size_t edges = n == 2 ? 1 : n;
    for (size_t i = 0; n >= 2 && i < edges; ++i) fn(points[i], points[(i + 1) % n]);
}

}  // namespace

Rect2 RoundedHull::bounds() const {
    if (points.empty()) return {};
    float x0 = INFINITY, y0 = INFINITY, x1 = -INFINITY, y1 = -INFINITY;
    for (Vec2 p : points) {
        x0 = std::min(x0, p.x), y0 = std::min(y0, p.y);
        x1 = std::max(x1, p.x), y1 = std::max(y1, p.y);
    }
    return Rect2{x0, y0, x1 - x0, y1 - y0}.grown(radius);
}

RoundedHull RoundedHull::moved(Vec2 by) const {
    RoundedHull out = *this;
    for (Vec2& p : out.points) p += by;
    return out;
}

Vec2 closest_point_on_segment(Vec2 p, Vec2 a, Vec2 b) {
    Vec2 ab = b - a;
    float len2 = ab.length_squared();
    if (len2 == 0) return a;
    float t = std::clamp((p - a).dot(ab) / len2, 0.0f, 1.0f);
    return a + ab * t;
}

std::optional<HullContact> hull_contact(const RoundedHull& a, const RoundedHull& b) {
    if (a.points.empty() || b.points.empty()) return std::nullopt;
    if (a.points.size() >= 2 || b.points.size() >= 2)
        if (auto inside = overlap_contact(a, b)) return inside;
    // Apart: the nearest pair is a corner of one against an edge of the other.
    float best = INFINITY;
    Vec2 from_b, on_a;
    auto corners_against = [&](const RoundedHull& corners, const RoundedHull& edges, bool a_first) {
        for (Vec2 c : corners.points)
            visit_edges(edges.points, [&](Vec2 e0, Vec2 e1) {
                Vec2 q = closest_point_on_segment(c, e0, e1);
                float d = (c - q).length_squared();
                if (d < best) {
                    best = d;
                    // The roles swap between the two passes; sorting the points by owner keeps the
                    // normal pointing from b to a.
                    on_a = a_first ? c : q;
                    from_b = a_first ? q : c;
                }
            });
    };
    corners_against(a, b, true);
    corners_against(b, a, false);
    const float distance = std::sqrt(best);
    // Points that coincide give no direction, so a fixed one stands in and the division by zero is
    // avoided.
    Vec2 normal = distance > 0 ? (on_a - from_b) / distance : Vec2{0, -1};
    return HullContact{distance - a.radius - b.radius, normal};
}

std::optional<HullHit> sweep_hull(const RoundedHull& a, Vec2 motion, const RoundedHull& b,
                                  float margin) {
    // Conservative advancement: the gap along a straight motion is convex, so
    // stepping by gap / closing speed never passes the moment of contact.
    float t = 0;
    HullHit hit;
    for (int step = 0; step < MAX_SWEEP_STEPS; ++step) {
        auto c = hull_contact(t == 0 ? a : a.moved(motion * t), b);
        if (!c) return std::nullopt;
        // How much the gap shrinks over the whole motion; zero or less means sliding past or
        // leaving.
        const float closing = -motion.dot(c->normal);
        hit = {t, c->normal};
        if (c->gap <= margin + SWEEP_TOLERANCE) {
            // A body resting at the margin may still move along or away from the surface; without
            // this, each slide would stop at once on the wall it follows.
            if (closing <= 0) return std::nullopt;
            return hit;
        }
        if (closing <= 0) return std::nullopt;
        // A gap of 10, a margin of 0.08 and a closing speed of 20 advance t by 9.92 / 20 = 0.496.
        t += (c->gap - margin) / closing;
        if (t > 1) return std::nullopt;
    }
    // The steps ran out: the last position tested counts as the hit, still outside the margin.
    return hit;
}

std::vector<Vec2> convex_hull(std::vector<Vec2> points) {
    // Both chains below need this order, and it puts equal points side by side for unique.
    std::sort(points.begin(), points.end(),
              [](Vec2 p, Vec2 q) { return p.x < q.x || (p.x == q.x && p.y < q.y); });
    points.erase(std::unique(points.begin(), points.end()), points.end());
    if (points.size() < 3) return points;
    // Andrew's monotone chain.
    std::vector<Vec2> hull(2 * points.size());
    size_t k = 0;
    // Zero means the three points are collinear; the loops drop the middle one then too, so a row
    // of points ends up as its two ends.
    auto turn = [](Vec2 o, Vec2 p, Vec2 q) { return (p - o).cross(q - o); };
    for (Vec2 p : points) {
        while (k >= 2 && turn(hull[k - 2], hull[k - 1], p) <= 0) --k;
        hull[k++] = p;
    }
    // The way back starts at the last point but one, as the last is already in. `lower` keeps this
    // pass from removing points of the first chain.
    for (size_t i = points.size() - 1, lower = k + 1; i-- > 0;) {
        while (k >= lower && turn(hull[k - 2], hull[k - 1], points[i]) <= 0) --k;
        hull[k++] = points[i];
    }
    // The second chain ends on the starting point, which is already at the front.
    hull.resize(k - 1);
    return hull;
}

}  // namespace engine
