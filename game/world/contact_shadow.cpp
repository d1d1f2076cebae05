#include "game/world/contact_shadow.h"

#include "engine/core/scene_tree.h"
#include "engine/render/canvas.h"
#include "engine/render/point_light.h"
#include "game/world/shadow_lights.h"

#include <algorithm>
#include <utility>

namespace game {

namespace {

constexpr float LIGHT_FLOOR = 0.01f;

}  // namespace

ContactShadow::ContactShadow(std::vector<engine::Vec2> outline,
                             std::shared_ptr<ShadowLights> lights)
    : Node2D(NAME), outline_(std::move(outline)), lights_(std::move(lights)) {
    for (engine::Vec2 p : outline_) centroid_ = centroid_ + p;
    if (!outline_.empty()) centroid_ = centroid_ * (1.0f / static_cast<float>(outline_.size()));
    set_z_index(Z);
    set_process(true);
}

void ContactShadow::enter_tree() {
    base_ = position();
}

void ContactShadow::retarget() {
    if (!lights_ || !tree()) return;
    const engine::Vec2 at = global_position();
    float strength = 0.0f;
    engine::Vec2 push;
    for (const engine::PointLight* light : lights_->lights(*tree())) {
        if (!light->is_visible_in_tree() || !light->is_enabled() ||
            light->energy() <= LIGHT_FLOOR || !light->texture().valid())
            continue;
        const float radius = light->radius();
        if (!(radius > 0.0f)) continue;
        const engine::Vec2 away = at - light->global_position();
        const float d = away.length();
        if (d >= radius) continue;
        const float w = light->energy() * (1.0f - d / radius);
        strength += w;
        if (d > 1.0f) push = push + away * (w / d);
    }
    target_opacity_ = std::clamp(0.75f + 0.45f * strength, ALPHA_MIN, ALPHA_MAX);
    target_lean_ = push * LEAN_PER_PUSH;
    const float lean = target_lean_.length();
    if (lean > MAX_LEAN) target_lean_ = target_lean_ * (MAX_LEAN / lean);
}

void ContactShadow::process(double dt) {
    // A random first wait, so shadows made together do not re-target together.
    if (wait_ < 0.0) wait_ = lights_ ? lights_->rng().randf() * RETARGET_INTERVAL : 0.0;
    wait_ -= dt;
    if (wait_ <= 0.0) {
        wait_ = RETARGET_INTERVAL + (lights_ ? lights_->rng().randf() * RETARGET_SPREAD : 0.0);
        retarget();
    }
    const float t = std::min(1.0f, EASE_RATE * static_cast<float>(dt));
    opacity_ += (target_opacity_ - opacity_) * t;
    engine::Vec2 lean = target_lean_;
    if (auto* parent = dynamic_cast<const engine::Node2D*>(get_parent()))
        lean = parent->get_global_transform().affine_inverse().basis_xform(lean);
    const engine::Vec2 goal = base_ + lean;
    if (t > 0.0f && goal != position()) set_position(position() + (goal - position()) * t);
}

void ContactShadow::draw(engine::Canvas& canvas) {
    if (outline_.size() < 3) return;
    std::vector<engine::Vec2> ring(outline_.size());
    for (const Ring& r : RINGS) {
        for (size_t i = 0; i < outline_.size(); ++i)
            ring[i] = centroid_ + (outline_[i] - centroid_) * r.scale;
        engine::Color c = COLOR;
        c.a = r.opacity * opacity_;
        canvas.draw_polygon(ring, c, true);
    }
}

}  // namespace game
