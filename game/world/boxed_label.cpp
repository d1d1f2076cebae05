/*
 * Holds a text, a box and a style, and asks for a redraw when one is set; draw measures the text
 * and centres it.
 */
#include "game/world/boxed_label.h"

#include "engine/render/canvas.h"

#include <cmath>
#include <utility>

namespace game {

void BoxedLabel::set_text(std::string text) {
    if (text == text_) return;
    text_ = std::move(text);
    queue_redraw();
}

void BoxedLabel::set_box(engine::Rect2 box) {
    box_ = box;
    queue_redraw();
}

void BoxedLabel::set_style(engine::TextStyle style) {
    style_ = std::move(style);
    queue_redraw();
}

void BoxedLabel::draw(engine::Canvas& canvas) {
    if (text_.empty()) return;
    const engine::Vec2 size = canvas.measure_string(text_, style_);
    const engine::Vec2 at = box_.position + (box_.size - size) * 0.5f;
    // Whole coordinates keep the glyphs from starting between pixels: a 25-wide text in a 100-wide
    // box starts at 38, not 37.5.
    canvas.draw_string({std::round(at.x), std::round(at.y)}, text_, style_);
}

}  // namespace game
