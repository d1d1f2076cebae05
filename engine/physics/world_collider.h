#pragma once
// What a collider node (CollisionShape2D or CollisionPolygon2D) takes up in
// world space, with its node's whole transform: the hulls a moving body
// meets, and whether a point lies inside it.

#include <optional>
#include <vector>

#include "engine/core/math.h"
#include "engine/physics/rounded_hull.h"

namespace engine {

class Node;

struct WorldCollider {
    // A shape is one hull; a polygon is its edges, one hull each.
    std::vector<RoundedHull> pieces;
    // A polygon's outline: what lies inside it is inside the collider.
    std::vector<Vec2> filled;

    Rect2 bounds() const;
};

// Nothing for a disabled collider, a polygon of fewer than 3 points or a
// node that is no collider.
std::optional<WorldCollider> world_collider(const Node& node);

// The collider as one convex hull, for a body that moves with it: a
// polygon counts by its convex hull.
std::optional<RoundedHull> moving_hull(const Node& node);

// On or inside the collider (false for one that `world_collider` skips).
bool collider_has_point(const Node& node, Vec2 world_point);

}  // namespace engine
