#pragma once
// A drawing that stays the same from frame to frame, painted once into a texture and
// drawn as one picture after that until what it shows changes: the software renderer
// pays for every shape's pixels each frame, a picture only once.

#include <functional>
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

  private:
    std::string key_;
    std::shared_ptr<Texture> texture_;
};

}  // namespace engine
