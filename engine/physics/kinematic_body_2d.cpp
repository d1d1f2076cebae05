/*
 * Moves a body past static colliders in stages that share one offset, `at`: gather the solids near
 * the path, push the body out of what it already overlaps, then sweep and slide the motion. The
 * hull is taken once, in world space, and shifted by `at`. With a hull, the node's position is
 * written only at the end, so the gathered colliders and the hull stay in step throughout.
 */
#include "engine/physics/kinematic_body_2d.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

#include "engine/core/scene_tree.h"
#include "engine/nav/polygon_ops.h"
#include "engine/physics/static_body_2d.h"
#include "engine/physics/world_collider.h"

namespace engine {

namespace {

// Leaving one collider can lead into another, so the list is gone through again, up to this many
// rounds.
constexpr int MAX_PUSH_OUTS = 4;
constexpr float MIN_MOTION = 1e-4f;

bool finite(Vec2 v) {
    return std::isfinite(v.x) && std::isfinite(v.y);
}

std::optional<RoundedHull> own_hull(const Node& body) {
    for (const auto& child : body.children())
        if (auto hull = moving_hull(*child)) return hull;
    return std::nullopt;
}

// Every static collider near `area`, in world space.
std::vector<WorldCollider> colliders_near(const KinematicBody2D& body, Rect2 area) {
    std::vector<WorldCollider> out;
    if (!body.tree()) return out;
    for (auto* solid : body.tree()->nodes_in_group<StaticBody2D>(StaticBody2D::GROUP)) {
        // A solid below the body in the tree would travel with it and block it.
        if (solid->is_disabled_in_tree() || body.is_ancestor_of(solid)) continue;
        for (const auto& child : solid->children()) {
            auto collider = world_collider(*child);
            if (collider && collider->bounds().grown(1).intersects(area))
                out.push_back(std::move(*collider));
        }
    }
    return out;
}

// The mean of the corners, which lies within a convex core. It divides by their number, so the
// hull needs at least one point.
Vec2 core_centre(const RoundedHull& hull) {
    Vec2 sum;
    for (Vec2 p : hull.points) sum += p;
    return sum / static_cast<float>(hull.points.size());
}

// How far the hull reaches from its centre toward `dir`.
float reach(const RoundedHull& hull, Vec2 centre, Vec2 dir) {
    float most = 0;
    for (Vec2 p : hull.points) most = std::max(most, (p - centre).dot(dir));
    return most + hull.radius;
}

// Out of a polygon that holds the hull's centre: through its nearest edge,
// the hull's whole reach beyond it.
Vec2 out_of_polygon(const RoundedHull& hull, Vec2 centre, const std::vector<Vec2>& outline) {
    Vec2 exit = centre, edge_dir{1, 0};
    float best = INFINITY;
    for (size_t i = 0, n = outline.size(); i < n; ++i) {
        Vec2 a = outline[i], b = outline[(i + 1) % n];
        Vec2 q = closest_point_on_segment(centre, a, b);
        if ((q - centre).length_squared() < best) {
            best = (q - centre).length_squared();
            exit = q;
            edge_dir = (b - a).normalized();
        }
    }
    // The centre is inside, so the way to the nearest edge is also the way out.
    Vec2 dir = (exit - centre).normalized();
    if (dir.length_squared() == 0) {
        // On the edge itself: whichever side of it is outside.
        dir = {-edge_dir.y, edge_dir.x};
        // Probing just beside the edge finds the outer side, whichever way the outline winds.
        if (is_point_in_polygon(exit + dir * 0.01f, outline)) dir = -dir;
    }
    // A circle of radius 10 with its centre 3 inside the edge moves 3 + 10 + 0.08 = 13.08.
    return exit - centre + dir * (reach(hull, centre, dir) + KinematicBody2D::SAFE_MARGIN);
}

// How far to move `hull` to leave `collider` with the margin kept; nothing when it is clear.
std::optional<Vec2> push_out(const RoundedHull& hull, const WorldCollider& collider) {
    const Vec2 centre = core_centre(hull);
    // A polygon's pieces are bare edges, and a hull deep inside touches none of them, so this test
    // must come first.
    if (collider.filled.size() >= 3 && is_point_in_polygon(centre, collider.filled))
        return out_of_polygon(hull, centre, collider.filled);
    std::optional<Vec2> push;
    for (const auto& piece : collider.pieces) {
        auto c = hull_contact(hull, piece);
        if (c && c->gap < 0) {
            // The gap is negative here: -2 gives a step of 0.08 + 2 = 2.08.
            Vec2 step = c->normal * (KinematicBody2D::SAFE_MARGIN - c->gap);
            // Only the longest step is kept, since adding those of neighbouring edges would count
            // one overlap twice.
            if (!push || step.length_squared() > push->length_squared()) push = step;
        }
    }
    return push;
}

}  // namespace

KinematicBody2D::KinematicBody2D(std::string name) : Node2D(std::move(name)) {}

bool KinematicBody2D::move_and_slide(double dt) {
    last_motion_ = {};
    if (!finite(velocity_)) velocity_ = {};
    const Vec2 start = global_position();
    Vec2 motion = velocity_ * static_cast<float>(dt);
    auto hull0 = own_hull(*this);
    // Without a hull the whole motion is applied. A motion that is not finite, from dt or an
    // overflow, leaves the body where it is.
    if (!hull0 || !finite(motion)) {
        if (finite(motion)) set_global_position(start + motion);
        last_motion_ = global_position() - start;
        return false;
    }

    const Rect2 reach = hull0->bounds().merged(hull0->moved(motion).bounds()).grown(SAFE_MARGIN);
    const std::vector<WorldCollider> colliders = colliders_near(*this, reach);
    Vec2 at;  // offset from the start
    bool touched = false;
    for (int i = 0; i < MAX_PUSH_OUTS; ++i) {
        bool pushed = false;
        for (const auto& collider : colliders) {
            // Each test uses the offset already corrected by the colliders before it.
            if (auto push = push_out(hull0->moved(at), collider)) {
                at += *push;
                pushed = touched = true;
            }
        }
        if (!pushed) break;
    }

    for (int slide = 0; slide < MAX_SLIDES && motion.length() > MIN_MOTION; ++slide) {
        const RoundedHull hull = hull0->moved(at);
        std::optional<HullHit> first;
        for (const auto& collider : colliders)
            for (const auto& piece : collider.pieces)
                if (auto hit = sweep_hull(hull, motion, piece, SAFE_MARGIN))
                    if (!first || hit->fraction < first->fraction) first = hit;
        if (!first) {
            at += motion;
            break;
        }
        touched = true;
        at += motion * first->fraction;
        const Vec2 n = first->normal;
        Vec2 rest = motion * (1 - first->fraction);
        // The normal points from the wall to the body, so a negative dot is the part going in, and
        // only that is removed. A rest of (3, 4) against a normal of (0, -1) has dot -4 and
        // becomes (3, 0).
        rest -= n * std::min(rest.dot(n), 0.0f);
        // The velocity is kept between calls; left whole, it would press into the same wall on the
        // next move.
        velocity_ -= n * std::min(velocity_.dot(n), 0.0f);
        motion = rest;
    }
    set_global_position(start + at);
    last_motion_ = at;
    return touched;
}

}  // namespace engine
