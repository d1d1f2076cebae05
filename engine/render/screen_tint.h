#pragma once
// A colour that multiplies everything drawn on its canvas layer (the world,
// when it sits there): the room's time-of-day tint. Point lights add to it.

#include <string>

#include "engine/core/canvas_item.h"

namespace engine {

class ScreenTint : public CanvasItem {
  public:
    explicit ScreenTint(std::string name = "ScreenTint") : CanvasItem(std::move(name)) {
        kind_ |= KIND_SHAPES_LAYER;
    }

    // Only the colour counts; alpha is ignored.
    void set_color(Color c) { color_ = c; }
    Color color() const { return color_; }

  private:
    Color color_;
};

}  // namespace engine
