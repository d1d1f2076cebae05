/*
 * Keeps a cached list of the tree's point lights and answers each request from it, walking the
 * tree again only when the list is too old. Each light is stored with a weak life token, which
 * does not keep it alive but tells whether it still exists.
 */
#include "game/world/shadow_lights.h"

#include "engine/core/clock.h"
#include "engine/core/scene_tree.h"
#include "engine/render/point_light.h"

namespace game {

namespace {

void gather(const engine::Node& node, std::vector<const engine::PointLight*>& out) {
    if (auto* light = dynamic_cast<const engine::PointLight*>(&node)) out.push_back(light);
    for (const auto& child : node.children()) gather(*child, out);
}

}  // namespace

ShadowLights::ShadowLights(const engine::Clock* clock) : clock_(clock) {}

std::vector<const engine::PointLight*> ShadowLights::lights(const engine::SceneTree& tree) {
    const uint64_t now = clock_ ? clock_->monotonic_ms() : 0;
    // `gathered_` forces the first walk: with a clock reading of 200 ms, the difference from the
    // initial 0 would pass for a fresh list.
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

}  // namespace game
