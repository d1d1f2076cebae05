/*
 * Stores the text, style and offset, asks for a redraw when they are set, and passes them to the
 * canvas when drawn; setting an equal text costs nothing.
 */
#include "engine/render/label_2d.h"

#include "engine/render/canvas.h"

namespace engine {

void Label2D::set_text(std::string text) {
    if (text == text_) return;
    text_ = std::move(text);
    queue_redraw();
}

void Label2D::set_style(TextStyle style) {
    style_ = std::move(style);
    queue_redraw();
}

void Label2D::set_offset(Vec2 offset) {
    offset_ = offset;
    queue_redraw();
}

void Label2D::draw(Canvas& canvas) {
    canvas.draw_string(offset_, text_, style_);
}

}  // namespace engine
