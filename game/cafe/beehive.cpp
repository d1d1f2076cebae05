/*
 * Animates a small swarm over a hive from one running clock. ready() makes hidden bee sprites,
 * process() decides twice a second whether they fly, and place_bees() then sets position, facing
 * and frame from the static formulas. Those formulas depend only on their arguments, so the same
 * time gives the same picture.
 */
#include "game/cafe/beehive.h"

#include "engine/render/sprite.h"
#include "engine/render/texture_cache.h"
#include "game/garden/garden_system.h"
#include "game/state/services.h"
#include "game/world/service_lookup.h"

#include <cmath>
#include <numbers>

namespace game {

Beehive::Beehive(engine::TextureCache* textures) : Node2D("Beehive"), textures_(textures) {}

// Bees start evenly spread around the circle, and each higher index flies faster, wider and 5
// pixels higher: bee 0 reaches 16 pixels sideways, bee 2 reaches 22. The max keeps n of 0 from
// dividing by zero, and rounding keeps offsets on whole pixels.
engine::Vec2 Beehive::bee_offset(double t, int i, int n) {
    const double phase = t * (1.6 + 0.4 * i) + i * 2.0 * std::numbers::pi / std::max(1, n);
    const double x = std::cos(phase) * (16.0 + 3.0 * i);
    const double y = std::sin(1.3 * phase) * 7.0 + std::sin(5.0 * t + i) * 1.5 - 5.0 * i;
    return {static_cast<float>(std::round(x)), static_cast<float>(std::round(y))};
}

// Must use the same phase as bee_offset(): x follows its cosine, so a positive sine means the bee
// is moving left.
bool Beehive::bee_mirrored(double t, int i, int n) {
    const double phase = t * (1.6 + 0.4 * i) + i * 2.0 * std::numbers::pi / std::max(1, n);
    return std::sin(phase) > 0.0;
}

// Shifts each bee by three frames so they don't flap together. At t = 1, bee 2 gives 14 + 6 = 20,
// which is frame 4. Time must not be negative, or the remainder could be too.
int Beehive::bee_frame(double t, int i) {
    return static_cast<int>(std::floor(t * BEE_FPS + 3.0 * i)) % BEE_FRAMES;
}

void Beehive::ready() {
    services_ = find_services(*this);
    const engine::TextureRegion sheet = textures_ && textures_->exists(BEE_SHEET)
                                            ? textures_->get(BEE_SHEET)
                                            : engine::TextureRegion{};
    // Without a usable sheet bees_ stays empty and the later loops do nothing.
    if (sheet.valid()) {
        frame_size_ = {sheet.size().x / BEE_FRAMES, sheet.size().y};
        for (int i = 0; i < bee_count; ++i) {
            auto* bee = make_child<engine::Sprite>("Bee" + std::to_string(i));
            bee->set_texture(sheet);
            bee->set_region_rect({{0.0f, 0.0f}, frame_size_});
            bee->set_visible(false);
            bees_.push_back(bee);
        }
    }
    set_process(true);
}

// The picture is a sibling named "Sprite", placed in the parent's space, so this node's own
// position is subtracted to get a local point. It lies halfway across the picture and 30% down.
engine::Vec2 Beehive::swarm_centre() const {
    const auto* picture =
        get_parent() ? get_parent()->get_node_as<engine::Sprite>("Sprite") : nullptr;
    if (!picture || !picture->texture().valid()) return DEFAULT_CENTRE;
    const engine::Rect2 drawn = picture->get_rect();
    return picture->position() + drawn.position +
           engine::Vec2{drawn.size.x * 0.5f, drawn.size.y * 0.3f} - position();
}

bool Beehive::should_fly() const {
    return services_ && global_modulate().a >= MIN_ALPHA &&
           services_->garden_system().has_blooming_producer("beehive");
}

void Beehive::process(double dt) {
    t_ += dt;
    since_check_ += dt;
    // since_check_ starts at CHECK_EVERY, so the first frame already checks.
    if (since_check_ >= CHECK_EVERY) {
        since_check_ = 0.0;
        const bool fly = should_fly();
        if (fly != on_) {
            on_ = fly;
            for (engine::Sprite* bee : bees_) bee->set_visible(on_);
        }
    }
    // Runs in the same frame as the switch to visible, so the bees don't appear at an old place.
    if (on_) place_bees();
}

void Beehive::place_bees() {
    const engine::Vec2 centre = swarm_centre();
    const int n = static_cast<int>(bees_.size());
    for (int i = 0; i < n; ++i) {
        engine::Sprite* bee = bees_[static_cast<size_t>(i)];
        bee->set_position(centre + bee_offset(t_, i, n));
        bee->set_flip_h(bee_mirrored(t_, i, n));
        bee->set_region_rect(
            {{frame_size_.x * static_cast<float>(bee_frame(t_, i)), 0.0f}, frame_size_});
    }
}

}  // namespace game
