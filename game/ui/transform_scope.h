#pragma once
// A drawing's local frame: the canvas's transform times `local` for as long as the scope
// lives, then the one before. Shared by the stage and the minigames drawn over it.

#include "engine/core/math.h"
#include "engine/render/canvas.h"

namespace game {

inline engine::Transform2D moved(engine::Vec2 to) {
    return engine::Transform2D::make(to, 0.0f, {1, 1});
}

class TransformScope {
  public:
    TransformScope(engine::Canvas& canvas, const engine::Transform2D& local)
        : canvas_(canvas), before_(canvas.transform()) {
        canvas.set_transform(before_ * local);
    }
    ~TransformScope() { canvas_.set_transform(before_); }
    TransformScope(const TransformScope&) = delete;
    TransformScope& operator=(const TransformScope&) = delete;

  private:
    engine::Canvas& canvas_;
    engine::Transform2D before_;
};

}  // namespace game
