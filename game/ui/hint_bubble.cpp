/*
 * Keeps one badge per node through apply(), which finds it by name, makes it on first need,
 * restyles it when the look differs and retires it for an empty look. After that process()
 * advances the badge's own clock and move() turns that clock into a lift and a scale.
 * draw_control() paints the shadow, tail and disc, while the glyph is a label child of its own.
 * HintBubbleBadges forwards the world's badge interface to apply(), so both routes share the same
 * badge.
 */
#include "game/ui/hint_bubble.h"

#include "engine/core/node_2d.h"
#include "engine/core/rng.h"
#include "engine/render/canvas.h"
#include "engine/ui/label.h"
#include "game/state/services.h"
#include "game/ui/world_badge.h"
#include "game/world/service_lookup.h"

#include <cmath>
#include <numbers>

namespace game {

namespace {

using engine::Vec2;

constexpr float BOX = 2.0f * HintBubble::RADIUS;
constexpr Vec2 SHADOW_OFFSET{0.0f, 5.85f};
constexpr float TAIL_TOP = 12.0f;
constexpr float TAIL_HALF_WIDTH = 4.5f;
// With the centre at 13 the tip falls at y 32 and the shadow ends at 31.85, both above the 35
// where DRAWN stops.
constexpr float TAIL_TIP = 19.0f;
// Round the badge, its shadow and its tail, with a pixel for the edges' smoothing.
constexpr engine::Rect2 DRAWN{-2.0f, -2.0f, BOX + 4.0f, BOX + 11.0f};

}  // namespace

HintBubble::Colours HintBubble::colours_of(std::string_view variant) {
    for (const auto& [name, colours] : VARIANTS)
        if (name == variant) return colours;
    return VARIANTS.front().second;
}

namespace {

class HintBubbleBadges : public HintBadges {
  public:
    void show(engine::Node& node, std::string_view glyph, std::string_view variant, bool pulse,
              Vec2 at) override {
        if (auto* holder = dynamic_cast<engine::Node2D*>(&node))
            HintBubble::apply(*holder, {std::string(glyph), std::string(variant), pulse}, at);
    }
    void clear(engine::Node& node) override {
        if (auto* holder = dynamic_cast<engine::Node2D*>(&node)) HintBubble::apply(*holder, {}, {});
    }
};

}  // namespace

HintBadges& HintBubble::badges() {
    static HintBubbleBadges shared;
    return shared;
}

HintBubble* HintBubble::apply(engine::Node2D& node, const HintSpec& spec, Vec2 at) {
    // A child of that name but another type also comes out null, so it is retired below before a
    // badge takes the name.
    auto* badge = dynamic_cast<HintBubble*>(node.find_child(NODE_NAME));
    if (spec.empty()) {
        retire_badge(node, NODE_NAME);
        return nullptr;
    }
    if (!badge) {
        retire_badge(node, NODE_NAME);
        badge = node.make_child<HintBubble>();
        // Neighbouring badges must not bob in step.
        if (Services* services = find_services(node))
            badge->set_clock(services->rng().randf_range(0.0, BOB_PERIOD));
    }
    if (!(spec == badge->shown())) {
        badge->set_glyph(spec.glyph);
        badge->set_variant(spec.variant);
        badge->set_pulse(spec.pulse);
    }
    // Set on every call with a look, even an unchanged one, so the badge follows a new place at
    // once instead of at the next process().
    badge->set_anchor(at);
    badge->move();
    return badge;
}

HintBubble::HintBubble() : engine::WorldControl(NODE_NAME) {
    set_z_index(DEPTH);
    set_attach({0.5f, 0.5f});
    set_custom_minimum_size({BOX, BOX});
    set_pivot_offset({RADIUS, RADIUS});
    glyph_label_ = make_child<engine::Label>("Glyph");
    glyph_label_->set_auto_translate(false);
    glyph_label_->set_align(engine::TextAlign::CENTER);
    glyph_label_->set_valign(engine::VAlign::CENTER);
    glyph_label_->set_font_size_override(GLYPH_FONT_SIZE);
    glyph_label_->set_mouse_filter(engine::MouseFilter::IGNORE);
    // Must follow the label's creation, since set_variant() colours the glyph through it.
    set_variant(shown_.variant);
    move();
}

void HintBubble::set_glyph(std::string glyph) {
    shown_.glyph = std::move(glyph);
    glyph_label_->set_text(shown_.glyph);
}

void HintBubble::set_variant(std::string variant) {
    shown_.variant = std::move(variant);
    glyph_label_->set_font_color_override(colours_of(shown_.variant).glyph);
    queue_redraw();
}

void HintBubble::process(double dt) {
    clock_ += dt;
    move();
    engine::WorldControl::process(dt);
}

// Two hops up to BOB_AMP per period; a pulsing badge swells between 1 and 1 + PULSE_AMP.
void HintBubble::move() {
    // The absolute sine makes each hop last half a period: at 0.6 s the phase is a quarter turn
    // and the badge stands 3 above its anchor, at 1.2 s it is back down.
    const double phase = clock_ / BOB_PERIOD * 2.0 * std::numbers::pi;
    set_anchor_point(anchor_ -
                     Vec2{0.0f, static_cast<float>(std::fabs(std::sin(phase))) * BOB_AMP});
    // Twice the phase gives two swells per period, with 1.1 reached at 0.3 s and 1.0 at 0.9 s.
    const float scale =
        shown_.pulse ? 1.0f + static_cast<float>(0.5 * std::sin(2.0 * phase) + 0.5) * PULSE_AMP
                     : 1.0f;
    set_scale({scale, scale});
}

// Kept as a picture, since a room's badges bob over it every frame.
void HintBubble::draw_control(engine::Canvas& canvas) {
    const engine::Color border = colours_of(shown_.variant).border;
    const engine::Color fill = theme_type().color("fill", {1.0f, 0.97f, 0.93f});
    const engine::Color shadow = theme_type().color("shadow", {0, 0, 0, 0.2f});
    // Holds each colour the picture uses, so another variant or theme gets its own; the glyph is
    // left out because its label draws it.
    const std::string key =
        engine::KeptDrawing::key_of({border.r, border.g, border.b, border.a, fill.r, fill.g, fill.b,
                                     fill.a, shadow.r, shadow.g, shadow.b, shadow.a});
    // A pulsing badge changes size every frame, so it is drawn live at each one.
    const float zoom = shown_.pulse ? 0.0f : layer_zoom(canvas);
    drawing_.draw(canvas, key, DRAWN, zoom, [&] {
        const Vec2 centre{RADIUS, RADIUS};
        canvas.draw_circle(centre + SHADOW_OFFSET, RADIUS, shadow);
        const Vec2 left = centre + Vec2{-TAIL_HALF_WIDTH, TAIL_TOP};
        const Vec2 right = centre + Vec2{TAIL_HALF_WIDTH, TAIL_TOP};
        const Vec2 tip = centre + Vec2{0.0f, TAIL_TIP};
        // The tail comes before the disc, which then covers its upper ends, and the ring goes last
        // to close the outline.
        canvas.draw_polygon({left, right, tip}, fill);
        canvas.draw_line(left, tip, border, BORDER_W * 0.75f, true);
        canvas.draw_line(right, tip, border, BORDER_W * 0.75f, true);
        canvas.draw_circle(centre, RADIUS, fill);
        canvas.draw_ring(centre, RADIUS - BORDER_W, RADIUS, border);
    });
}

}  // namespace game
