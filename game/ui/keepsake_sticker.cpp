/*
 * Shows one keepsake as a fixed 52-unit square control and reports presses on it through a
 * callback, without moving itself. The constructor picks between two looks: a valid picture is
 * painted by draw_control, while an invalid one gets a child label and draw_control paints
 * nothing.
 */
#include "game/ui/keepsake_sticker.h"

#include "engine/core/input_event.h"
#include "engine/render/canvas.h"
#include "engine/ui/label.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace game {

KeepsakeSticker::KeepsakeSticker(std::string item_id, engine::TextureRegion picture,
                                 int tilt_degrees,
                                 std::function<void(const std::string&, int)> pressed)
    : Control(item_id),
      item_id_(std::move(item_id)),
      picture_(picture),
      tilt_(tilt_degrees),
      pressed_(std::move(pressed)) {
    set_size({CIRCLE, CIRCLE});
    set_cursor_shape(engine::CursorShape::POINTING_HAND);
    if (!picture_.valid()) {
        auto* glyph = make_child<engine::Label>("Glyph");
        glyph->set_auto_translate(false);
        glyph->set_text("🎁");
        glyph->set_font_size_override(static_cast<int>(CIRCLE * 0.6f));
        glyph->set_align(engine::TextAlign::CENTER);
        glyph->set_valign(engine::VAlign::CENTER);
        // The label covers the whole square, so it must let the pointer through for presses to
        // reach the sticker.
        glyph->set_mouse_filter(engine::MouseFilter::IGNORE);
        glyph->set_rect({{}, {CIRCLE, CIRCLE}});
    }
}

bool KeepsakeSticker::gui_input(const engine::InputEvent& event) {
    // Acts on the press, not the release.
    if (event.type != engine::InputType::MOUSE_BUTTON || !event.pressed) return false;
    if (event.button != engine::MOUSE_LEFT && event.button != engine::MOUSE_RIGHT) return false;
    // The callback may be null, as it is for the ghost that MemoryPage carries under the pointer.
    if (pressed_) pressed_(item_id_, event.button);
    return true;
}

void KeepsakeSticker::draw_control(engine::Canvas& canvas) {
    if (!picture_.valid()) return;
    // Fitted in aspect inside the circle's square, then turned about the centre.
    const engine::Vec2 art = picture_.size();
    // The smaller ratio keeps the whole picture inside: 104 by 52 gives min(0.5, 1) = 0.5, drawn
    // 52 by 26. The floor of 1 avoids dividing by zero.
    const float fit = std::min(CIRCLE / std::max(art.x, 1.0f), CIRCLE / std::max(art.y, 1.0f));
    const engine::Vec2 half = art * (fit * 0.5f);
    const engine::Vec2 centre{CIRCLE * 0.5f, CIRCLE * 0.5f};
    const float turn = static_cast<float>(tilt_) * std::numbers::pi_v<float> / 180.0f;
    const float c = std::cos(turn);
    const float s = std::sin(turn);
    // Rotates an offset from the centre by the tilt and returns it in the sticker's own
    // coordinates.
    auto at = [&](float x, float y) {
        return engine::Vec2{centre.x + x * c - y * s, centre.y + x * s + y * c};
    };
    canvas.draw_texture_quad(picture_, {at(-half.x, -half.y), at(half.x, -half.y),
                                        at(half.x, half.y), at(-half.x, half.y)});
}

}  // namespace game
