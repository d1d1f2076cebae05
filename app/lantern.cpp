/*
 * A lantern that hangs from its node's origin and toggles on a left click. Input, drawing and the
 * automation answers share one body rectangle, so what is seen is what can be pressed. Clicks and
 * direct calls both change the light through set_lit, which keeps the count, the redraw and the
 * signal in step.
 */
#include "app/lantern.h"

#include <algorithm>
#include <cmath>

#include "engine/core/canvas_layer.h"
#include "engine/core/scene_tree.h"
#include "engine/render/canvas.h"

namespace game {

using engine::Color;
using engine::Rect2;
using engine::Vec2;

namespace {

const Color FRAME(0.33f, 0.22f, 0.16f);
const Color GLASS_LIT(1.0f, 0.84f, 0.45f);
const Color GLASS_DARK(0.47f, 0.42f, 0.40f);
const Color GLOW(1.0f, 0.78f, 0.38f, 0.22f);
constexpr float CORD_LENGTH = 120.0f;

}  // namespace

Lantern::Lantern() : Node2D("Lantern") {}

void Lantern::ready() {
    set_process_unhandled_input(true);
}

void Lantern::set_lit(bool on) {
    // Setting the current state again does nothing, so the count and the signal stand for real
    // changes only.
    if (on == lit_) return;
    lit_ = on;
    ++toggles_;
    queue_redraw();
    // Emitted last, so a listener that asks lit() already gets the new state.
    toggled.emit(lit_);
}

void Lantern::draw(engine::Canvas& canvas) {
    Rect2 b = body();
    canvas.draw_line({0, -CORD_LENGTH}, {0, 0}, FRAME, 3.0f);
    if (lit_) {
        // Both glows lie behind the body; where the smaller overlaps the larger, the light is
        // stronger towards the middle.
        canvas.draw_circle(b.center(), 120.0f, GLOW);
        canvas.draw_circle(b.center(), 72.0f, GLOW);
    }
    canvas.draw_rounded_box(b, 14.0f, lit_ ? GLASS_LIT : GLASS_DARK, 5.0f, FRAME);
    canvas.draw_rect({b.position.x + 8, b.position.y - 10, b.size.x - 16, 12}, FRAME);
    canvas.draw_line({0, b.position.y + 6}, {0, b.end().y - 6}, FRAME, 3.0f);
}

// Like a button, it answers on the release, and only to a press it saw begin.
void Lantern::unhandled_input(const engine::InputEvent& event) {
    if (event.type != engine::InputType::MOUSE_BUTTON || event.button != engine::MOUSE_LEFT) return;
    bool inside = automation_rect().has_point(event.position) && is_visible_in_tree();
    if (event.pressed) {
        pressed_ = inside;
        if (inside) tree()->set_input_as_handled();
        return;
    }
    bool was_pressed = pressed_;
    // Cleared on any left release, even one outside, so an old press cannot pair with a later
    // release.
    pressed_ = false;
    if (!was_pressed || !inside) return;
    tree()->set_input_as_handled();
    set_lit(!lit_);
}

Rect2 Lantern::automation_rect() const {
    engine::Transform2D t = get_global_transform();
    if (const engine::CanvasLayer* layer = canvas_layer())
        t = layer->get_transform() * t;
    else if (tree())
        t = tree()->canvas_transform() * t;
    Rect2 b = body();
    Vec2 a = t.xform(b.position), c = t.xform(b.end());
    // The minimum and the absolute difference keep the size positive under a mirroring scale:
    // corners at x = 32 and -32 give x = -32, width 64.
    return {std::min(a.x, c.x), std::min(a.y, c.y), std::abs(c.x - a.x), std::abs(c.y - a.y)};
}

std::string Lantern::automation_text() const {
    return lit_ ? "lit" : "dark";
}

std::optional<std::string> Lantern::automation_property(std::string_view name) const {
    if (name == "lit") return lit_ ? "true" : "false";
    if (name == "toggles") return std::to_string(toggles_);
    return std::nullopt;
}

}  // namespace game
