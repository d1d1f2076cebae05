/*
 * Draws a soft shadow as scaled copies of an outline, and lets nearby lights darken it and push it
 * away from them. At intervals retarget computes a target opacity and lean, and process eases the
 * present values towards them each frame. The rings are normally one texture obtained through the
 * shared shadows, tinted by the present opacity; without a valid texture they are drawn as
 * polygons.
 */
#include "game/world/contact_shadow.h"

#include "engine/core/scene_tree.h"
#include "engine/render/canvas.h"
#include "engine/render/image.h"
#include "engine/render/point_light.h"
#include "game/world/shared_shadows.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace game {

namespace {

constexpr float LIGHT_FLOOR = 0.01f;

// For a convex outline round `c`: each edge's outward normal and its distance from `c`,
// so that a point lies in the outline scaled by k about `c` exactly when, for every edge,
// n . (p - c) <= k d. Empty when the outline is not convex round `c`.
struct Edge {
    engine::Vec2 normal;
    float reach;
};

std::vector<Edge> gauge_edges(const std::vector<engine::Vec2>& outline, engine::Vec2 c) {
    // Twice the signed area: its sign gives the winding, so outlines listed in either direction
    // work.
    float area = 0.0f;
    for (size_t i = 0; i < outline.size(); ++i) {
        const engine::Vec2 a = outline[i], b = outline[(i + 1) % outline.size()];
        area += a.x * b.y - b.x * a.y;
    }
    const float turn = area > 0.0f ? 1.0f : -1.0f;
    std::vector<Edge> edges;
    for (size_t i = 0; i < outline.size(); ++i) {
        const engine::Vec2 a = outline[i], b = outline[(i + 1) % outline.size()];
        const engine::Vec2 next = outline[(i + 2) % outline.size()];
        const engine::Vec2 along = b - a;
        // A repeated point makes an edge of no length, which has no normal.
        if (along.length_squared() <= 0.0f) continue;
        // Every corner turns the same way, or the outline is not convex.
        const engine::Vec2 on = next - b;
        // The small tolerance lets corners on a straight line pass despite rounding.
        if ((along.x * on.y - along.y * on.x) * turn < -1e-4f) return {};
        const engine::Vec2 normal = engine::Vec2{along.y, -along.x} * (turn / along.length());
        const float reach = normal.dot(a - c);
        // The centre must lie strictly inside each edge, as gauge divides by reach. The negated
        // test also rejects NaN.
        if (!(reach > 0.0f)) return {};
        edges.push_back({normal, reach});
    }
    return edges;
}

// The least scale about `c` whose outline holds the point.
float gauge(const std::vector<Edge>& edges, engine::Vec2 offset) {
    // For a square of side 2 round the centre each reach is 1, so an offset of (1.5, 0) gives 1.5:
    // the point lies on the outline scaled by 1.5.
    float k = 0.0f;
    for (const Edge& e : edges) k = std::max(k, e.normal.dot(offset) / e.reach);
    return k;
}

}  // namespace

ContactShadow::ContactShadow(std::vector<engine::Vec2> outline,
                             std::shared_ptr<SharedShadows> shared)
    : Node2D(NAME), outline_(std::move(outline)), shared_(std::move(shared)) {
    // This is the mean of the corners, not the centre of area. Rings scale about it.
    for (engine::Vec2 p : outline_) centroid_ = centroid_ + p;
    if (!outline_.empty()) centroid_ = centroid_ * (1.0f / static_cast<float>(outline_.size()));
    set_z_index(Z);
    set_process(true);
}

void ContactShadow::enter_tree() {
    // The lean is added to this resting place; measuring from the current position would let the
    // shadow drift further with each frame.
    base_ = position();
}

void ContactShadow::retarget() {
    if (!shared_ || !tree()) return;
    const engine::Vec2 at = global_position();
    float strength = 0.0f;
    engine::Vec2 push;
    for (const engine::PointLight* light : shared_->lights(*tree())) {
        if (!light->is_visible_in_tree() || !light->is_enabled() ||
            light->energy() <= LIGHT_FLOOR || !light->texture().valid())
            continue;
        const float radius = light->radius();
        if (!(radius > 0.0f)) continue;
        const engine::Vec2 away = at - light->global_position();
        const float d = away.length();
        if (d >= radius) continue;
        // The weight falls linearly to zero at the radius: energy 1 at distance 50 of 200 gives
        // 0.75.
        const float w = light->energy() * (1.0f - d / radius);
        strength += w;
        // Dividing by d makes the push as long as the weight. A light within one unit has no clear
        // direction, so it adds strength but no push.
        if (d > 1.0f) push = push + away * (w / d);
    }
    // With no light the value is 0.75 and a strength of 0.2 makes it 0.84, before clamping.
    target_opacity_ = std::clamp(0.75f + 0.45f * strength, ALPHA_MIN, ALPHA_MAX);
    target_lean_ = push * LEAN_PER_PUSH;
    const float lean = target_lean_.length();
    // Scaling the whole vector shortens the lean without turning it.
    if (lean > MAX_LEAN) target_lean_ = target_lean_ * (MAX_LEAN / lean);
}

void ContactShadow::process(double dt) {
    // A random first wait, so shadows made together do not re-target together.
    if (wait_ < 0.0) wait_ = shared_ ? shared_->rng().randf() * RETARGET_INTERVAL : 0.0;
    wait_ -= dt;
    if (wait_ <= 0.0) {
        // The random extra keeps shadows from falling into step later on.
        wait_ = RETARGET_INTERVAL + (shared_ ? shared_->rng().randf() * RETARGET_SPREAD : 0.0);
        retarget();
    }
    // The cap at 1 keeps a long frame from carrying the values past their targets.
    const float t = std::min(1.0f, EASE_RATE * static_cast<float>(dt));
    opacity_ += (target_opacity_ - opacity_) * t;
    // The lean is a world direction but position() is relative to the parent, so it goes through
    // the inverse of the parent's basis, leaving out the translation.
    engine::Vec2 lean = target_lean_;
    if (auto* parent = dynamic_cast<const engine::Node2D*>(get_parent()))
        lean = parent->get_global_transform().affine_inverse().basis_xform(lean);
    const engine::Vec2 goal = base_ + lean;
    if (t > 0.0f && goal != position()) set_position(position() + (goal - position()) * t);
}

std::optional<engine::Image> ContactShadow::ring_picture(const std::vector<engine::Vec2>& outline,
                                                         engine::Vec2 centroid,
                                                         engine::Vec2* corner) {
    // Fewer than three points, or an outline that is not convex round the centroid, gives no
    // picture, and the caller gets nullopt with corner untouched.
    if (outline.size() < 3) return std::nullopt;
    const std::vector<Edge> edges = gauge_edges(outline, centroid);
    if (edges.empty()) return std::nullopt;
    // The bounds come from the first ring, so it has to be the widest or the others would be cut
    // off.
    const float widest = RINGS[0].scale;
    engine::Vec2 low = centroid, high = centroid;
    for (engine::Vec2 p : outline) {
        const engine::Vec2 q = centroid + (p - centroid) * widest;
        low = {std::min(low.x, q.x), std::min(low.y, q.y)};
        high = {std::max(high.x, q.x), std::max(high.y, q.y)};
    }
    // Rounding outwards with a spare pixel leaves room for the blurred edge. The corner is whole,
    // so picture pixels line up with the outline's units.
    const engine::Vec2 start{std::floor(low.x) - 1.0f, std::floor(low.y) - 1.0f};
    const int w = static_cast<int>(std::ceil(high.x) - start.x) + 1;
    const int h = static_cast<int>(std::ceil(high.y) - start.y) + 1;
    engine::Image image(w, h, engine::Color(COLOR.r, COLOR.g, COLOR.b, 0.0f));
    constexpr int N = PICTURE_SAMPLES;
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            float alpha = 0.0f;
            for (int sy = 0; sy < N; ++sy) {
                for (int sx = 0; sx < N; ++sx) {
                    // Samples sit at the centres of an N by N grid within the pixel, and their
                    // average smooths the ring edges.
                    const engine::Vec2 p =
                        start + engine::Vec2{x + (sx + 0.5f) / N, y + (sy + 0.5f) / N};
                    const float k = gauge(edges, p - centroid);
                    // The rings laid one over another, each where the point lies inside it.
                    float clear = 1.0f;
                    // What shows through is multiplied ring by ring: two layers of alpha 0.2 leave
                    // 0.8 * 0.8 = 0.64, so they cover 0.36 and not 0.4.
                    for (const Ring& r : RINGS)
                        if (k <= r.scale) clear *= 1.0f - r.opacity * ALPHA_MAX;
                    alpha += 1.0f - clear;
                }
            }
            image.set_pixel(x, y, engine::Color(COLOR.r, COLOR.g, COLOR.b, alpha / (N * N)));
        }
    }
    if (corner) *corner = start;
    return image;
}

void ContactShadow::draw(engine::Canvas& canvas) {
    if (outline_.size() < 3) return;
    if (!picture_sought_ && shared_) {
        // Set before the attempt, so a failure is not retried on each draw. While there is no
        // shared object the flag stays false.
        picture_sought_ = true;
        const SharedShadows::RingPicture rings = shared_->ring_picture(outline_, centroid_, canvas);
        picture_ = rings.texture;
        picture_corner_ = rings.corner;
    }
    if (!picture_.valid()) {
        draw_rings(canvas);
        return;
    }
    // The picture was made at ALPHA_MAX, so dividing by it brings the tint to 1 at full opacity
    // and scales down from there.
    canvas.draw_texture(picture_, picture_corner_, engine::Color(1, 1, 1, opacity_ / ALPHA_MAX));
}

void ContactShadow::draw_rings(engine::Canvas& canvas) const {
    std::vector<engine::Vec2> ring(outline_.size());
    for (const Ring& r : RINGS) {
        // One buffer serves all rings, since each pass overwrites every point.
        for (size_t i = 0; i < outline_.size(); ++i)
            ring[i] = centroid_ + (outline_[i] - centroid_) * r.scale;
        engine::Color c = COLOR;
        c.a = r.opacity * opacity_;
        canvas.draw_polygon(ring, c, true);
    }
}

}  // namespace game
