#pragma once
// A drawing that stays the same from frame to frame, painted once into a texture and
// drawn as one picture after that until what it shows changes: the software renderer
// pays for every shape's pixels each frame, a picture only once.

#include <functional>
#include <initializer_list>
#include <memory>
#include <string>

#include "engine/core/math.h"
#include "engine/render/texture.h"

namespace engine {

class Canvas;

class KeptDrawing {
  public:
    // The picture, `size` pixels rounded up, that `paint` draws (in the picture's own
    // pixels, from its top-left corner) for `key`; painted again only when the key or
    // the size changed. Invalid when no texture can be made, so the caller draws live.
    TextureRegion get(Canvas& canvas, const std::string& key, Vec2 size,
                      const std::function<void()>& paint);
    // Draws what `paint` draws inside `bounds` (in the canvas's current units) from the
    // kept picture, painted at `zoom` picture pixels a unit so that it stays as sharp as
    // the live drawing on a zoomed layer; drawn live at a zoom of 0 or when no picture
    // can be made.
    void draw(Canvas& canvas, const std::string& key, Rect2 bounds, float zoom,
              const std::function<void()>& paint);

    // A key for a drawing made from these values, each one exactly.
    static std::string key_of(std::initializer_list<float> values);

  private:
    std::string key_;
    std::shared_ptr<Texture> texture_;
};

}  // namespace engine
