// DecorVisual's shadows: the occluder under a sprite piece, the contact shadows under
// pieces and characters, and the shield that keeps standing objects out of cast shadows.

#include "engine/core/canvas_item.h"
#include "engine/render/light_occluder.h"
#include "engine/render/shape_2d.h"
#include "engine/render/sprite.h"
#include "game/world/contact_shadow.h"
#include "game/world/decor_visual.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace game {

void DecorVisual::apply_shadow_occluder(engine::Node& picture, std::string_view item_id,
                                        engine::Sprite* sprite) {
    if (!sprite || !sprite->texture().valid() || item_anchor(item_id) == "center" ||
        casts_no_shadow(item_id) || first_occluder(picture))
        return;
    const float width = sprite->get_rect().size.x * std::abs(sprite->scale().x);
    const float half_w = std::max(width * SHADOW_HALF_WIDTH_RATIO, SHADOW_MIN_HALF_WIDTH);
    const float half_h = half_w * SHADOW_FLATTEN;
    // The art stands on the front corner of its footprint, the lowest point of the
    // footprint on screen: the ellipse rests on it, so it lies under the piece's base.
    std::vector<engine::Vec2> ellipse;
    for (int i = 0; i < OCCLUDER_POINTS; ++i) {
        const float a = static_cast<float>(i) * 2.0f * engine::PI / OCCLUDER_POINTS;
        ellipse.push_back({std::cos(a) * half_w, std::sin(a) * half_h - half_h});
    }
    auto* occluder = picture.make_child<engine::LightOccluder>(OCCLUDER_NODE);
    occluder->set_polygon(std::move(ellipse));
}

std::unique_ptr<ContactShadow> DecorVisual::build_contact_shadow(
    std::vector<engine::Vec2> outline) {
    return std::make_unique<ContactShadow>(std::move(outline), shadows_);
}

void DecorVisual::add_contact_shadow(engine::Node& picture) {
    engine::LightOccluder* occluder = first_occluder(picture);
    if (!occluder || occluder->polygon().size() < 3 || occluder->find_child(ContactShadow::NAME))
        return;
    occluder->add_child(build_contact_shadow(occluder->polygon()));
}

void DecorVisual::dress_character_shadow(engine::Shape2D* shadow) {
    if (!shadow || shadow->find_child(ContactShadow::NAME)) return;
    shadow->color = engine::Color(0, 0, 0, 0);
    shadow->colors.clear();
    shadow->queue_redraw();
    shadow->add_child(build_contact_shadow(shadow->points));
}

void DecorVisual::shield_from_shadows(engine::Node& node) {
    if (node.is_canvas_item())
        static_cast<engine::CanvasItem&>(node).set_light_mask(STANDING_LIGHT_MASK);
    for (const auto& child : node.children()) shield_from_shadows(*child);
}

engine::LightOccluder* DecorVisual::first_occluder(engine::Node& node) {
    if (auto* occluder = dynamic_cast<engine::LightOccluder*>(&node)) return occluder;
    for (const auto& child : node.children())
        if (engine::LightOccluder* found = first_occluder(*child)) return found;
    return nullptr;
}

bool DecorVisual::casts_no_shadow(std::string_view item_id) {
    return std::find(NO_SHADOW_ITEMS.begin(), NO_SHADOW_ITEMS.end(), item_id) !=
           NO_SHADOW_ITEMS.end();
}

}  // namespace game
