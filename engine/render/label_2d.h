#pragma once
// A line (or lines) of text in the world, drawn through the canvas's text
// backend with the label's style, its top-left corner at the offset.

#include <string>

#include "engine/core/node_2d.h"
#include "engine/render/text_backend.h"

namespace engine {

class Label2D : public Node2D {
  public:
    explicit Label2D(std::string name = "Label2D") : Node2D(std::move(name)) {}

    void set_text(std::string text);
    const std::string& text() const { return text_; }
    void set_style(TextStyle style);
    const TextStyle& style() const { return style_; }
    TextStyle& style_for_edit() {
        queue_redraw();
        return style_;
    }
    void set_offset(Vec2 offset);
    Vec2 offset() const { return offset_; }

    void draw(Canvas& canvas) override;

  private:
    std::string text_;
    TextStyle style_;
    Vec2 offset_;
};

}  // namespace engine
