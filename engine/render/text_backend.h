#pragma once
// What the canvas needs from the text engine; the text engine implements it
// and the app installs it on the canvas.

#include <string>
#include <string_view>

#include "engine/core/math.h"

namespace engine {

class Canvas;

struct TextStyle {
    std::string font_role = "body";
    int size = 16;
    Color color;
    int outline_size = 0;
    Color outline_color{0, 0, 0, 1};
    float embolden = 0.0f;
};

class TextBackend {
  public:
    virtual ~TextBackend() = default;
    // `pos` is the top-left corner of the first line, in the canvas's current transform.
    virtual void draw_text(Canvas& canvas, Vec2 pos, std::string_view utf8,
                           const TextStyle& style) = 0;
    virtual Vec2 measure(std::string_view utf8, const TextStyle& style) = 0;
};

}  // namespace engine
