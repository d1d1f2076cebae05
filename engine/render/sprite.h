#pragma once
// A node showing one picture, centred on its origin or placed by an offset,
// optionally flipped.

#include <string>

#include "engine/core/node_2d.h"
#include "engine/render/texture.h"

namespace engine {

class Sprite : public Node2D {
  public:
    explicit Sprite(std::string name = "Sprite");

    void set_texture(TextureRegion texture);
    const TextureRegion& texture() const { return texture_; }
    // The same picture mirrored left to right (the texture cache makes it):
    // a flipped sprite then draws without flipping, which is slow on the software path.
    void set_mirrored_texture(TextureRegion mirrored);
    const TextureRegion& mirrored_texture() const { return mirrored_; }

    void set_centered(bool on);
    bool is_centered() const { return centered_; }
    void set_offset(Vec2 offset);
    Vec2 offset() const { return offset_; }
    void set_flip_h(bool on);
    bool is_flip_h() const { return flip_h_; }
    void set_flip_v(bool on);
    bool is_flip_v() const { return flip_v_; }

    // The drawn rectangle in the sprite's own space; empty without a picture.
    Rect2 get_rect() const;

    void draw(Canvas& canvas) override;

  private:
    TextureRegion texture_;
    TextureRegion mirrored_;
    Vec2 offset_;
    bool centered_ = true;
    bool flip_h_ = false;
    bool flip_v_ = false;
};

}  // namespace engine
