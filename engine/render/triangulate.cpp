/*
 * Turns an outline and its holes into one ring of point indices, then cuts triangles off that
 * ring. triangulate_with_holes winds the outline positively and the holes negatively, splices each
 * hole in at the point find_bridge picks, and hands the result to clip_ears. Points are never
 * moved or merged: the rings hold indices into one shared array, so a bridged ring can name the
 * same point twice. That order matters, since both the bridging and the ear test count on the
 * winding being settled first.
 */
#include "engine/render/triangulate.h"

#include <algorithm>
#include <numeric>

namespace engine {

namespace {

// Twice the signed area of triangle abc: positive for the winding clip_ears works in, zero when
// the points are in line.
float cross3(Vec2 a, Vec2 b, Vec2 c) {
    return (b - a).cross(c - a);
}

// Inside or on the edge of triangle abc, which winds positively.
bool in_triangle(Vec2 p, Vec2 a, Vec2 b, Vec2 c) {
    return cross3(a, b, p) >= 0.0f && cross3(b, c, p) >= 0.0f && cross3(c, a, p) >= 0.0f;
}

// Shoelace sum over the ring; its sign gives the winding. The unit square (0,0), (1,0), (1,1),
// (0,1) sums to 2 and returns 1.
float ring_area(const std::vector<Vec2>& pts, const std::vector<int>& ring) {
    float sum = 0.0f;
    for (size_t i = 0, n = ring.size(); i < n; ++i)
        sum += pts[ring[i]].cross(pts[ring[(i + 1) % n]]);
    return sum * 0.5f;
}

// Ear clipping over a ring of indices (positive winding). The ring may touch
// itself where holes were bridged; coincident points never block an ear.
void clip_ears(const std::vector<Vec2>& pts, std::vector<int> ring, std::vector<int>& out) {
    auto is_ear = [&](size_t i) {
        size_t n = ring.size();
        Vec2 a = pts[ring[(i + n - 1) % n]], b = pts[ring[i]], c = pts[ring[(i + 1) % n]];
        // A reflex or flat corner can't be an ear.
        if (cross3(a, b, c) <= 0.0f) return false;
        for (size_t j = 0; j < n; ++j) {
            if (j == i || j == (i + n - 1) % n || j == (i + 1) % n) continue;
            Vec2 p = pts[ring[j]];
            // Bridge ends appear twice in the ring, so a twin of a corner would otherwise count as
            // lying inside and block the ear.
            if (p == a || p == b || p == c) continue;
            if (in_triangle(p, a, b, c)) return false;
        }
        return true;
    };

    // `misses` counts corners tried in a row without a cut; each removal resets it, because it can
    // turn a neighbour into an ear.
    size_t i = 0, misses = 0;
    while (ring.size() > 3) {
        size_t n = ring.size();
        Vec2 a = pts[ring[(i + n - 1) % n]], b = pts[ring[i]], c = pts[ring[(i + 1) % n]];
        if (std::fabs(cross3(a, b, c)) < 1e-9f) {
            // A repeated, straight-through or spike point adds no area: drop it.
            ring.erase(ring.begin() + static_cast<long>(i));
            misses = 0;
            // Removing the last position leaves `i` one past the end, so it wraps to 0.
            i %= ring.size();
            continue;
        }
        if (is_ear(i)) {
            out.insert(out.end(), {ring[(i + n - 1) % n], ring[i], ring[(i + 1) % n]});
            ring.erase(ring.begin() + static_cast<long>(i));
            misses = 0;
            // Step back to the previous point, whose corner has just changed.
            i = (i + ring.size() - 1) % ring.size();
            continue;
        }
        if (++misses > n) {
            // A self-touching or slightly broken outline: cut the flattest convex corner
            // rather than fail the whole shape.
            size_t best = n;
            float best_area = 0.0f;
            for (size_t k = 0; k < n; ++k) {
                float area =
                    cross3(pts[ring[(k + n - 1) % n]], pts[ring[k]], pts[ring[(k + 1) % n]]);
                if (area > 0.0f && (best == n || area < best_area)) best = k, best_area = area;
            }
            // No convex corner is left to cut; the triangles found so far stand.
            if (best == n) return;
            out.insert(out.end(), {ring[(best + n - 1) % n], ring[best], ring[(best + 1) % n]});
            ring.erase(ring.begin() + static_cast<long>(best));
            misses = 0;
            i = best % ring.size();
            continue;
        }
        i = (i + 1) % n;
    }
    if (ring.size() == 3 && cross3(pts[ring[0]], pts[ring[1]], pts[ring[2]]) > 0.0f)
        out.insert(out.end(), ring.begin(), ring.end());
}

// Where a ray from `m` toward +x first meets the ring: the index of the ring
// point to bridge to, or -1.
int find_bridge(const std::vector<Vec2>& pts, const std::vector<int>& ring, Vec2 m) {
    size_t n = ring.size();
    float best_x = 0.0f;
    int edge = -1;
    for (size_t i = 0; i < n; ++i) {
        Vec2 a = pts[ring[i]], b = pts[ring[(i + 1) % n]];
        // Level edges would divide by zero below, and edges wholly above or below the ray can't
        // meet it.
        if (a.y == b.y || std::min(a.y, b.y) > m.y || std::max(a.y, b.y) < m.y) continue;
        float x = a.x + (m.y - a.y) / (b.y - a.y) * (b.x - a.x);
        if (x < m.x) continue;
        if (edge < 0 || x < best_x) best_x = x, edge = static_cast<int>(i);
    }
    if (edge < 0) return -1;
    Vec2 hit{best_x, m.y};
    size_t ia = static_cast<size_t>(edge), ib = (ia + 1) % n;
    // The edge's end farther right is the first choice for the bridge, unless the ray hits an end
    // exactly.
    size_t candidate = pts[ring[ia]].x > pts[ring[ib]].x ? ia : ib;
    if (pts[ring[ia]] == hit) return static_cast<int>(ia);
    if (pts[ring[ib]] == hit) return static_cast<int>(ib);

    // A ring point inside the triangle (m, hit, candidate) would make the
    // bridge cross the ring: take the one at the smallest angle to the ray.
    Vec2 p = pts[ring[candidate]];
    Vec2 ta = m, tb = hit, tc = p;
    // in_triangle expects positive winding, so two corners swap when the candidate lies on the
    // other side of the ray.
    if (cross3(ta, tb, tc) < 0.0f) std::swap(tb, tc);
    float best_angle = 0.0f, best_dist = 0.0f;
    bool found = false;
    size_t chosen = candidate;
    for (size_t i = 0; i < n; ++i) {
        Vec2 q = pts[ring[i]];
        if (i == candidate || q.x < m.x || q == m) continue;
        if (!in_triangle(q, ta, tb, tc)) continue;
        Vec2 d = q - m;
        // The sine of the angle to the ray. It grows with the angle here, as points left of `m`
        // were skipped; the small term avoids dividing by zero.
        float angle = std::fabs(d.y) / (d.length() + 1e-12f);
        float dist = d.length_squared();
        if (!found || angle < best_angle || (angle == best_angle && dist < best_dist)) {
            found = true, best_angle = angle, best_dist = dist, chosen = i;
        }
    }
    if (found) {
        Vec2 dp = p - m;
        float p_angle = std::fabs(dp.y) / (dp.length() + 1e-12f);
        if (p_angle < best_angle) chosen = candidate;
    }
    return static_cast<int>(chosen);
}

std::vector<int> iota_ring(int first, size_t count) {
    std::vector<int> ring(count);
    std::iota(ring.begin(), ring.end(), first);
    return ring;
}

}  // namespace

float signed_area(const std::vector<Vec2>& polygon) {
    float sum = 0.0f;
    for (size_t i = 0, n = polygon.size(); i < n; ++i)
        sum += polygon[i].cross(polygon[(i + 1) % n]);
    return sum * 0.5f;
}

// Without holes the point array equals `polygon`, so the indices fit it directly.
std::vector<int> triangulate(const std::vector<Vec2>& polygon) {
    return triangulate_with_holes(polygon, {}).indices;
}

Triangulation triangulate_with_holes(const std::vector<Vec2>& outer,
                                     const std::vector<std::vector<Vec2>>& holes) {
    Triangulation result;
    if (outer.size() < 3) return result;
    result.points = outer;
    std::vector<int> ring = iota_ring(0, outer.size());
    if (ring_area(result.points, ring) < 0.0f) std::reverse(ring.begin(), ring.end());
    if (std::fabs(ring_area(result.points, ring)) < 1e-9f) return result;

    struct HoleRing {
        std::vector<int> ring;
        int rightmost = 0;  // position in `ring`
    };
    std::vector<HoleRing> hole_rings;
    for (const auto& hole : holes) {
        if (hole.size() < 3) continue;
        int first = static_cast<int>(result.points.size());
        result.points.insert(result.points.end(), hole.begin(), hole.end());
        HoleRing h{iota_ring(first, hole.size()), 0};
        // Holes wind against the outline, so that walking the spliced ring keeps the filled area
        // on one side throughout.
        if (ring_area(result.points, h.ring) > 0.0f) std::reverse(h.ring.begin(), h.ring.end());
        for (size_t i = 1; i < h.ring.size(); ++i) {
            Vec2 a = result.points[h.ring[i]], b = result.points[h.ring[h.rightmost]];
            // Equal x goes to the smaller y, which makes the choice independent of where the
            // hole's list starts.
            if (a.x > b.x || (a.x == b.x && a.y < b.y)) h.rightmost = static_cast<int>(i);
        }
        hole_rings.push_back(std::move(h));
    }
    // Holes farthest right first, so each bridge sees the holes already merged.
    std::sort(hole_rings.begin(), hole_rings.end(), [&](const HoleRing& a, const HoleRing& b) {
        return result.points[a.ring[a.rightmost]].x > result.points[b.ring[b.rightmost]].x;
    });
    for (const HoleRing& h : hole_rings) {
        Vec2 m = result.points[h.ring[h.rightmost]];
        int at = find_bridge(result.points, ring, m);
        // With no edge to the right the hole is not spliced in, though its points stay in the
        // result.
        if (at < 0) continue;
        std::vector<int> spliced;
        spliced.reserve(ring.size() + h.ring.size() + 2);
        spliced.insert(spliced.end(), ring.begin(), ring.begin() + at + 1);
        // The hole is walked from its rightmost point back to that same point, and ring[at] is
        // repeated after it, giving the bridge its two sides. Ring 0 1 2 3 with `at` 1 and hole 4
        // 5 6 starting at 4 becomes 0 1 4 5 6 4 1 2 3.
        for (size_t k = 0; k <= h.ring.size(); ++k)
            spliced.push_back(h.ring[(h.rightmost + k) % h.ring.size()]);
        spliced.push_back(ring[at]);
        spliced.insert(spliced.end(), ring.begin() + at + 1, ring.end());
        ring = std::move(spliced);
    }
    clip_ears(result.points, std::move(ring), result.indices);
    return result;
}

}  // namespace engine
