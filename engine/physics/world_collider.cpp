/*
 * Turns collider nodes into world-space geometry through their global transforms. For a solid,
 * world_collider keeps a polygon's true outline, dents included, as separate edges plus the filled
 * area; for a mover, moving_hull gives the single convex piece that a sweep needs. Point tests go
 * the other way and bring the point into the node's own space.
 */
#include "engine/physics/world_collider.h"

#include <algorithm>
#include <cmath>

#include "engine/nav/polygon_ops.h"
#include "engine/physics/collision_polygon_2d.h"
#include "engine/physics/collision_shape_2d.h"

namespace engine {

namespace {

// A round shape under a scaled parent keeps its largest stretch.
float world_scale(const Node2D& node) {
    const Transform2D& t = node.get_global_transform();
    // The lengths of the axis vectors are the stretch along each: 2 and 3 turn a radius of 10 into
    // 30.
    return std::max(t.x.length(), t.y.length());
}

RoundedHull shape_hull(const CollisionShape2D& shape) {
    RoundedHull hull;
    const Transform2D& t = shape.get_global_transform();
    switch (shape.shape()) {
        case ShapeKind::RECTANGLE: {
            Vec2 h = shape.size() * 0.5f;
            // Transforming each corner keeps rotation and uneven scale, and the order runs round
            // the rectangle as a hull requires.
            hull.points = {t.xform({-h.x, -h.y}), t.xform({h.x, -h.y}), t.xform(h),
                           t.xform({-h.x, h.y})};
            break;
        }
        case ShapeKind::CIRCLE:
            hull.points = {t.xform({0, 0})};
            // The transformed point carries no size, so the scale has to be applied to the radius
            // separately.
            hull.radius = shape.radius() * world_scale(shape);
            break;
        case ShapeKind::CAPSULE: {
            // Upright: the segment between the caps' centres, a point when the caps meet.
            float half = std::max(shape.height() * 0.5f - shape.radius(), 0.0f);
            hull.points = half > 0 ? std::vector<Vec2>{t.xform({0, -half}), t.xform({0, half})}
                                   : std::vector<Vec2>{t.xform({0, 0})};
            hull.radius = shape.radius() * world_scale(shape);
            break;
        }
    }
    return hull;
}

std::vector<Vec2> world_outline(const CollisionPolygon2D& polygon) {
    std::vector<Vec2> out;
    const Transform2D& t = polygon.get_global_transform();
    for (Vec2 p : polygon.polygon()) out.push_back(t.xform(p));
    return out;
}

}  // namespace

Rect2 WorldCollider::bounds() const {
    Rect2 out;
    bool first = true;
    for (const auto& piece : pieces) {
        // The first box replaces the default one, which would otherwise pull the world's origin
        // into the union.
        out = first ? piece.bounds() : out.merged(piece.bounds());
        first = false;
    }
    return out;
}

std::optional<WorldCollider> world_collider(const Node& node) {
    if (auto* shape = dynamic_cast<const CollisionShape2D*>(&node)) {
        if (shape->is_disabled()) return std::nullopt;
        // The outline stays empty because a shape's single hull already covers its inside.
        return WorldCollider{{shape_hull(*shape)}, {}};
    }
    auto* polygon = dynamic_cast<const CollisionPolygon2D*>(&node);
    if (!polygon || polygon->is_disabled() || polygon->polygon().size() < 3) return std::nullopt;
    WorldCollider out;
    out.filled = world_outline(*polygon);
    // The last edge runs back to the first point, so the outline need not repeat it.
    for (size_t i = 0, n = out.filled.size(); i < n; ++i)
        out.pieces.push_back({{out.filled[i], out.filled[(i + 1) % n]}, 0});
    return out;
}

std::optional<RoundedHull> moving_hull(const Node& node) {
    if (auto* shape = dynamic_cast<const CollisionShape2D*>(&node)) {
        if (shape->is_disabled()) return std::nullopt;
        return shape_hull(*shape);
    }
    auto* polygon = dynamic_cast<const CollisionPolygon2D*>(&node);
    if (!polygon || polygon->is_disabled() || polygon->polygon().size() < 3) return std::nullopt;
    // Dents are filled in: an L-shaped outline moves as if its notch were solid.
    return RoundedHull{convex_hull(world_outline(*polygon)), 0};
}

bool collider_has_point(const Node& node, Vec2 world_point) {
    if (auto* shape = dynamic_cast<const CollisionShape2D*>(&node)) {
        if (shape->is_disabled()) return false;
        // In the shape's own space, where it is upright and unscaled.
        Vec2 p = shape->to_local(world_point);
        switch (shape->shape()) {
            case ShapeKind::RECTANGLE:
                // Comparing with half the size works because the rectangle is centred on the node;
                // its border counts as inside.
                return std::fabs(p.x) <= shape->size().x * 0.5f &&
                       std::fabs(p.y) <= shape->size().y * 0.5f;
            case ShapeKind::CIRCLE:
                return p.length() <= shape->radius();
            case ShapeKind::CAPSULE: {
                // The same segment as in shape_hull, but before the transform. When it shrinks to
                // a point, the test below becomes that of a circle.
                float half = std::max(shape->height() * 0.5f - shape->radius(), 0.0f);
                return (p - closest_point_on_segment(p, {0, -half}, {0, half})).length() <=
                       shape->radius();
            }
        }
        return false;
    }
    auto* polygon = dynamic_cast<const CollisionPolygon2D*>(&node);
    if (!polygon || polygon->is_disabled()) return false;
    // Moving one point into local space saves transforming the whole outline.
    return is_point_in_polygon(polygon->to_local(world_point), polygon->polygon());
}

}  // namespace engine
