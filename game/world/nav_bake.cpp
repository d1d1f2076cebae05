/*
 * Builds a room's navigation mesh from its floor outline and the solid colliders under its host
 * node. A rebake gathers the collider outlines in world points, shifts and grows them, unites
 * those that meet, and bakes the result with the floor into a region owned by the host. The other
 * functions work on the same kind of outline: one extends a floor up its walls, one pulls a point
 * back inside, and one asks the navigation map for the nearest reachable point.
 */
#include "game/world/nav_bake.h"

#include "engine/core/node_2d.h"
#include "engine/nav/navigation_map.h"
#include "engine/nav/navigation_polygon.h"
#include "engine/nav/navigation_region_2d.h"
#include "engine/nav/polygon_ops.h"
#include "engine/physics/collision_polygon_2d.h"
#include "engine/physics/collision_shape_2d.h"
#include "engine/physics/rounded_hull.h"
#include "engine/physics/static_body_2d.h"
#include "engine/render/shape_2d.h"
#include "engine/render/triangulate.h"
#include "game/world/floor_walker.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace game {

namespace {

using engine::Vec2;
using Outline = NavBake::Outline;

// Outlines are in the shape's own space, centred on its origin; the caller takes them to world
// points.
Outline shape_points(const engine::CollisionShape2D& shape) {
    Outline local;
    switch (shape.shape()) {
        case engine::ShapeKind::RECTANGLE: {
            const Vec2 h = shape.size() * 0.5f;
            local = {{-h.x, -h.y}, {h.x, -h.y}, {h.x, h.y}, {-h.x, h.y}};
            break;
        }
        case engine::ShapeKind::CIRCLE:
            for (int i = 0; i < NavBake::CIRCLE_POINTS; ++i) {
                const float a = static_cast<float>(i) * 2.0f * engine::PI / NavBake::CIRCLE_POINTS;
                local.push_back(Vec2{std::cos(a), std::sin(a)} * shape.radius());
            }
            break;
        // A capsule is taken as its bounding box, so the corners beside its round ends are blocked
        // as well.
        case engine::ShapeKind::CAPSULE: {
            const Vec2 h{shape.radius(), shape.height() * 0.5f};
            local = {{-h.x, -h.y}, {h.x, -h.y}, {h.x, h.y}, {-h.x, h.y}};
            break;
        }
    }
    return local;
}

// Only colliders that are direct children of a static body count, but bodies are found at any
// depth, even inside other bodies. The offset is subtracted from world points, so a positive y
// moves the obstacles up the screen.
void visit_solid_bodies(const engine::Node& node, Vec2 offset, std::vector<Outline>& out) {
    if (dynamic_cast<const engine::StaticBody2D*>(&node)) {
        for (const auto& child : node.children()) {
            Outline outline = NavBake::collider_outline(*child);
            if (outline.empty()) continue;
            for (Vec2& p : outline) p = p - offset;
            out.push_back(std::move(outline));
        }
    }
    for (const auto& child : node.children()) visit_solid_bodies(*child, offset, out);
}

engine::Rect2 bounds_of(const Outline& outline) {
    engine::Vec2 low = outline.front(), high = low;
    for (engine::Vec2 p : outline) {
        low = {std::min(low.x, p.x), std::min(low.y, p.y)};
        high = {std::max(high.x, p.x), std::max(high.y, p.y)};
    }
    return {low, high - low};
}

// Touching counts: outlines that share an edge unite into one.
bool bounds_meet(const engine::Rect2& a, const engine::Rect2& b) {
    return a.position.x <= b.end().x && b.position.x <= a.end().x && a.position.y <= b.end().y &&
           b.position.y <= a.end().y;
}

// The one ring the union of two outlines makes; empty when it makes none or several.
Outline single_union(const Outline& a, const Outline& b) {
    std::vector<Outline> rings = engine::merge_polygons(a, b);
    // Several rings mean that the outlines lie apart or that their union encloses a hole; one ring
    // could not describe either, so the caller keeps the two separate.
    if (rings.size() != 1 || rings.front().size() < 3) return {};
    return std::move(rings.front());
}

bool owns_child(const engine::Node& host, const engine::Node* child) {
    for (const auto& c : host.children())
        if (c.get() == child) return true;
    return false;
}

}  // namespace

// Reuses the region while it is still a direct child of the host and makes a new one otherwise, so
// the caller must keep the returned pointer for the next call.
engine::NavigationRegion2D* NavBake::rebake(engine::Node& host, engine::NavigationRegion2D* region,
                                            const FloorWalker* avatar, float agent_radius,
                                            const engine::Shape2D* floor_polygon,
                                            Vec2 obstacle_offset, float pad) {
    // Compared, never followed: a freed region leaves only its old address behind.
    if (!region || !owns_child(host, region))
        region = host.make_child<engine::NavigationRegion2D>(REGION_NAME);
    // Growing comes before merging, so obstacles that touch only once padded still become one.
    std::vector<Outline> obstacles =
        merge_obstacles(grow(obstacle_outlines(host, obstacle_offset), pad));
    region->set_navigation_polygon(engine::NavigationPolygon::bake(
        floor_outline(avatar, floor_polygon), std::move(obstacles), agent_radius));
    return region;
}

// A drawn polygon with at least 3 points wins over the diamond. Both are taken to world points,
// the space the obstacle outlines are gathered in.
Outline NavBake::floor_outline(const FloorWalker* avatar, const engine::Shape2D* floor_polygon) {
    Outline out;
    if (floor_polygon && floor_polygon->points.size() >= 3) {
        for (Vec2 p : floor_polygon->points) out.push_back(floor_polygon->to_global(p));
        return out;
    }
    const FloorDiamond diamond = avatar ? avatar->floor_diamond() : FloorDiamond{};
    const engine::Transform2D space = avatar ? avatar->floor_space() : engine::Transform2D{};
    for (Vec2 corner : diamond.corners()) out.push_back(space.xform(corner));
    return out;
}

std::vector<Outline> NavBake::obstacle_outlines(const engine::Node& host, Vec2 offset) {
    std::vector<Outline> out;
    visit_solid_bodies(host, offset, out);
    return out;
}

// An empty result means the node is no collider, is disabled, or has a polygon of fewer than 3
// points; such nodes add no obstacle.
Outline NavBake::collider_outline(const engine::Node& collider) {
    Outline local;
    const engine::Node2D* placed = nullptr;
    if (auto* polygon = dynamic_cast<const engine::CollisionPolygon2D*>(&collider)) {
        if (polygon->is_disabled() || polygon->polygon().size() < 3) return {};
        local = polygon->polygon();
        placed = polygon;
    } else if (auto* shape = dynamic_cast<const engine::CollisionShape2D*>(&collider)) {
        if (shape->is_disabled()) return {};
        local = shape_points(*shape);
        placed = shape;
    } else {
        return {};
    }
    for (Vec2& p : local) p = placed->to_global(p);
    return local;
}

std::vector<Outline> NavBake::grow(const std::vector<Outline>& outlines, float pad) {
    if (!(pad > 0.0f)) return outlines;
    std::vector<Outline> out;
    for (const Outline& outline : outlines) {
        std::vector<Outline> grown = engine::offset_polygon(outline, pad);
        // An outline that the offset turns into nothing is kept at its old size, so the obstacle
        // does not vanish from the bake.
        if (grown.empty()) {
            out.push_back(outline);
            continue;
        }
        for (Outline& g : grown) out.push_back(std::move(g));
    }
    return out;
}

// No two outlines in the kept list unite into one ring. If A and C lie apart and B touches both, B
// first unites with C, C leaves the list, and the scan restarts and takes in A, leaving one
// outline.
std::vector<Outline> NavBake::merge_obstacles(const std::vector<Outline>& outlines) {
    std::vector<Outline> kept;
    std::vector<engine::Rect2> kept_bounds;
    for (const Outline& outline : outlines) {
        if (outline.empty()) continue;
        Outline current = outline;
        engine::Rect2 bounds = bounds_of(current);
        // Every union may reach outlines the current one missed before, so the scan
        // starts again from the last kept one. Outlines whose boxes do not meet cannot
        // unite, which spares most of the unions.
        for (bool merged = true; merged;) {
            merged = false;
            for (size_t i = kept.size(); i-- > 0;) {
                if (!bounds_meet(bounds, kept_bounds[i])) continue;
                Outline together = single_union(current, kept[i]);
                if (together.empty()) continue;
                // Both lists must lose the same index, since each box is looked up by its
                // outline's place.
                kept.erase(kept.begin() + static_cast<std::ptrdiff_t>(i));
                kept_bounds.erase(kept_bounds.begin() + static_cast<std::ptrdiff_t>(i));
                current = std::move(together);
                bounds = bounds_of(current);
                merged = true;
                break;
            }
        }
        kept.push_back(std::move(current));
        kept_bounds.push_back(bounds);
    }
    return kept;
}

// Extends the floor upward by the height, covering all that the outline sweeps over as it rises. A
// square floor from y 0 to 100 with height 50 gives a zone from y -50 to 100. A floor of fewer
// than 3 points or a height that is not positive gives the floor back.
Outline NavBake::wall_zone(const Outline& floor, float height) {
    if (floor.size() < 3 || !(height > 0.0f)) return floor;
    const Vec2 lift{0.0f, -height};
    std::vector<Outline> pieces;
    for (size_t i = 0; i < floor.size(); ++i) {
        const Vec2 a = floor[i], b = floor[(i + 1) % floor.size()];
        // Each edge and its raised copy span a four-sided piece; together with the raised floor
        // these fill the sweep.
        pieces.push_back({a, b, b + lift, a + lift});
    }
    Outline raised;
    for (Vec2 p : floor) raised.push_back(p + lift);
    pieces.push_back(std::move(raised));

    Outline zone = floor;
    for (const Outline& piece : pieces) {
        float best = 0.0f;
        Outline widest;
        // A union may give several rings, and the zone must stay one outline, so the ring with the
        // largest area is kept. If none has any area, the zone stays as it was.
        for (Outline& ring : engine::merge_polygons(zone, piece)) {
            const float area = std::abs(engine::signed_area(ring));
            if (area > best) {
                best = area;
                widest = std::move(ring);
            }
        }
        if (!widest.empty()) zone = std::move(widest);
    }
    return zone;
}

// Without a navigation map the point comes back unchanged.
Vec2 NavBake::closest_navmesh_point(const engine::Node& any, Vec2 point) {
    const engine::NavigationMap* map = engine::NavigationMap::of(any);
    return map ? map->closest_point(point) : point;
}

// The strict comparison keeps the first edge on a tie, and squared distances suffice because only
// their order matters.
Vec2 NavBake::clamp_to_outline(Vec2 point, const Outline& outline) {
    if (outline.size() < 3 || engine::is_point_in_polygon(point, outline)) return point;
    Vec2 best = point;
    float best_d2 = INFINITY;
    for (size_t i = 0; i < outline.size(); ++i) {
        const Vec2 p =
            engine::closest_point_on_segment(point, outline[i], outline[(i + 1) % outline.size()]);
        const float d2 = (p - point).length_squared();
        if (d2 < best_d2) {
            best_d2 = d2;
            best = p;
        }
    }
    return best;
}

}  // namespace game
