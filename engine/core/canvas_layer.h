#pragma once
// A screen-space layer outside the camera: its canvas items draw with the
// layer's own transform, ordered by layer index (the world is layer 0).

#include <string>

#include "engine/core/math.h"
#include "engine/core/node.h"
#include "engine/core/signal.h"

namespace engine {

class CanvasLayer : public Node {
  public:
    explicit CanvasLayer(std::string name = "CanvasLayer");

    // Higher layers draw over lower ones.
    void set_layer(int layer) { layer_ = layer; }
    int layer() const { return layer_; }

    void set_visible(bool visible);
    bool is_visible() const { return visible_; }
    void show() { set_visible(true); }
    void hide() { set_visible(false); }

    void set_offset(Vec2 offset) { offset_ = offset; }
    Vec2 offset() const { return offset_; }
    void set_rotation(float radians) { rotation_ = radians; }
    float rotation() const { return rotation_; }
    void set_scale(Vec2 scale) { scale_ = scale; }
    Vec2 scale() const { return scale_; }
    // Layer space to canvas; the camera does not touch it.
    Transform2D get_transform() const { return Transform2D::make(offset_, rotation_, scale_); }

    Signal<> visibility_changed;

  private:
    int layer_ = 1;
    Vec2 offset_;
    Vec2 scale_{1, 1};
    float rotation_ = 0;
    bool visible_ = true;
};

}  // namespace engine
