/*
 * Holds two caches for the contact shadows of one world. The light list is rebuilt when it has
 * aged past the scan interval, while ring pictures are kept for as long as this object lives.
 * Requests fill both caches on demand, so nothing has to be prepared beforehand.
 */
#include "game/world/shared_shadows.h"

#include "engine/core/clock.h"
#include "engine/core/scene_tree.h"
#include "engine/render/canvas.h"
#include "engine/render/image.h"
#include "engine/render/point_light.h"
#include "game/world/contact_shadow.h"

#include <optional>

namespace game {

namespace {

void gather(const engine::Node& node, std::vector<const engine::PointLight*>& out) {
    if (auto* light = dynamic_cast<const engine::PointLight*>(&node)) out.push_back(light);
    for (const auto& child : node.children()) gather(*child, out);
}

}  // namespace

SharedShadows::SharedShadows(const engine::Clock* clock) : clock_(clock) {}

std::vector<const engine::PointLight*> SharedShadows::lights(const engine::SceneTree& tree) {
    const uint64_t now = clock_ ? clock_->monotonic_ms() : 0;
    // A light added just after a walk can go unseen for up to 500 ms, whereas a freed one drops
    // out at the next request through its expired token.
    if (!clock_ || !gathered_ || now - gathered_at_ms_ >= SCAN_INTERVAL_MS) {
        std::vector<const engine::PointLight*> found;
        if (tree.root()) gather(*tree.root(), found);
        seen_.clear();
        for (const engine::PointLight* light : found) seen_.push_back({light, light->life_token()});
        gathered_ = true;
        gathered_at_ms_ = now;
    }
    std::vector<const engine::PointLight*> out;
    for (const Seen& s : seen_)
        if (!s.life.expired()) out.push_back(s.light);
    return out;
}

SharedShadows::RingPicture SharedShadows::ring_picture(const std::vector<engine::Vec2>& outline,
                                                       engine::Vec2 centroid,
                                                       engine::Canvas& canvas) {
    // The canvas is part of the key because the texture is created on it. Outlines must match
    // point for point. The centroid is not compared, so a repeated outline gets the picture made
    // with its first centroid.
    for (const Pictured& known : pictures_)
        if (known.canvas == &canvas && known.outline == outline) return known.picture;
    RingPicture made;
    if (std::optional<engine::Image> rings =
            ContactShadow::ring_picture(outline, centroid, &made.corner))
        made.texture = engine::TextureRegion::whole(canvas.create_texture(*rings));
    // Stored even when no picture could be made, so that a failed outline is not tried again at
    // each request.
    pictures_.push_back({outline, &canvas, std::move(made)});
    return pictures_.back().picture;
}

}  // namespace game
