#pragma once
// A node showing one picture, or a rectangle cut from it, centred on its
// origin or placed by an offset, optionally flipped.

#include <string>

#include "engine/core/node_2d.h"
#include "engine/render/texture.h"

namespace engine {

class Sprite : public Node2D {
  public:
    explicit Sprite(std::string name = "Sprite");

    void set_texture(TextureRegion texture);
    const TextureRegion& texture() const { return texture_; }
    // The content path the picture came from, as the scene file names it.
    void set_texture_path(std::string path) { texture_path_ = std::move(path); }
    const std::string& texture_path() const { return texture_path_; }
    // The same picture mirrored left to right (the texture cache makes it):
    // a flipped sprite then draws without flipping, which is slow on the software path.
    void set_mirrored_texture(TextureRegion mirrored);
    const TextureRegion& mirrored_texture() const { return mirrored_; }

    // The picture's normal map, paired with its art for lighting that reads one; drawing
    // does not use it yet. An empty path: no normal map.
    void set_normal_map(TextureRegion map, std::string path) {
        normal_map_ = std::move(map);
        normal_map_path_ = std::move(path);
    }
    const TextureRegion& normal_map() const { return normal_map_; }
    const std::string& normal_map_path() const { return normal_map_path_; }
    bool has_normal_map() const { return !normal_map_path_.empty(); }

    // Shows only this part of the picture, in its own pixels; an empty rectangle shows it all.
    void set_region_rect(Rect2 region);
    Rect2 region_rect() const { return region_; }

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
    // The part of `texture_` (or of its mirrored copy) that is drawn.
    TextureRegion shown(bool mirrored) const;

    TextureRegion texture_;
    TextureRegion mirrored_;
    std::string texture_path_;
    TextureRegion normal_map_;
    std::string normal_map_path_;
    Rect2 region_;
    Vec2 offset_;
    bool centered_ = true;
    bool flip_h_ = false;
    bool flip_v_ = false;
};

}  // namespace engine
