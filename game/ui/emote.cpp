/*
 * Puts one glyph over a node and lets it rise and fade by itself: pop() clears the node's earlier
 * badge of the same name before adding the new one, and process() then moves, ages, fades and
 * finally retires it.
 */
#include "game/ui/emote.h"

#include "engine/core/node_2d.h"
#include "engine/ui/label.h"
#include "game/ui/world_badge.h"

namespace game {

Emote::Emote(std::string glyph) : engine::WorldControl(NODE_NAME) {
    set_z_index(DEPTH);
    set_attach({0.5f, 0.5f});
    glyph_ = make_child<engine::Label>("Glyph", std::move(glyph));
    glyph_->set_auto_translate(false);
    glyph_->set_align(engine::TextAlign::CENTER);
    glyph_->set_font_size_override(FONT_SIZE);
    glyph_->set_custom_minimum_size({BOX_WIDTH, 0});
    glyph_->set_mouse_filter(engine::MouseFilter::IGNORE);
}

Emote* Emote::pop(engine::Node2D* node, std::string_view glyph, engine::Vec2 anchor) {
    if (!node) return nullptr;
    retire_badge(*node, NODE_NAME);
    auto* emote = node->make_child<Emote>(std::string(glyph));
    emote->set_anchor_point(anchor);
    return emote;
}

std::string Emote::automation_text() const {
    return glyph_->shown_text();
}

void Emote::process(double dt) {
    set_anchor_point(anchor_point() - engine::Vec2{0, RISE * static_cast<float>(dt / LIFETIME)});
    engine::WorldControl::process(dt);
    life_ -= dt;
    if (life_ <= 0.0) {
        retire_node(*this);
        return;
    }
    engine::Color shown = modulate();
    // Opaque until FADE seconds are left, then alpha falls in step with the remaining life: 0.25 s
    // left of 0.5 gives 0.5.
    shown.a = life_ < FADE ? static_cast<float>(life_ / FADE) : 1.0f;
    set_modulate(shown);
}

}  // namespace game
