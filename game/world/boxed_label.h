#pragma once
// A line of world text centred in a box of its own space, as a prop's sign over it
// reads: the text is already translated, drawn in the label's style.

#include "engine/core/node_2d.h"
#include "engine/render/text_backend.h"

#include <string>

namespace game {

class BoxedLabel : public engine::Node2D {
  public:
    explicit BoxedLabel(std::string name = "Label") : Node2D(std::move(name)) {}

    void set_text(std::string text);
    const std::string& text() const { return text_; }
    void set_box(engine::Rect2 box);
    engine::Rect2 box() const { return box_; }
    void set_style(engine::TextStyle style);

    void draw(engine::Canvas& canvas) override;

  private:
    std::string text_;
    engine::Rect2 box_;
    engine::TextStyle style_;
};

}  // namespace game
