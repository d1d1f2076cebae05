#pragma once
// A picture in a control's rect: stretched, kept at its size, kept in aspect
// and centred, covering the rect with its overflow cut away, or sliced so that
// its edges keep their size while its middle stretches.

#include <string>

#include "engine/render/texture.h"
#include "engine/ui/control.h"

namespace engine {

enum class StretchMode {
    SCALE,
    KEEP,
    KEEP_CENTERED,
    KEEP_ASPECT,
    KEEP_ASPECT_CENTERED,
    KEEP_ASPECT_COVERED
};

class TextureRect : public Control {
  public:
    explicit TextureRect(std::string name = "TextureRect");
    const char* theme_type_name() const override { return "TextureRect"; }

    void set_texture(TextureRegion texture);
    const TextureRegion& texture() const { return texture_; }
    // By content path through the Gui's texture cache.
    void set_texture_path(std::string path);
    const std::string& texture_path() const { return path_; }
    // Shows only this part of the picture, in the picture's pixels (an avatar's head, one
    // cut of a sheet); an empty region shows the whole. Kept when the picture changes.
    void set_region(Rect2 region);
    Rect2 region() const { return region_; }
    void set_stretch_mode(StretchMode m);
    StretchMode stretch_mode() const { return stretch_; }
    // Margins of the picture, in its pixels, drawn at that size while the rest stretches
    // over the rect (a nine-slice; zero sides stretch whole); all zero: the stretch mode.
    void set_slices(Margins slices);
    Margins slices() const { return slices_; }
    // False: the picture's size is the minimum; true: any size goes.
    void set_expand(bool on);
    bool expand() const { return expand_; }
    void set_flip_h(bool on) {
        flip_h_ = on;
        queue_redraw();
    }
    bool flip_h() const { return flip_h_; }

    // Where the picture lands and which part of it shows, for a rect size.
    struct Placement {
        Rect2 dst;
        Rect2 src;
    };
    static Placement place(Vec2 picture, Vec2 box, StretchMode mode);

    Vec2 get_minimum_size() const override;
    void draw_control(Canvas& canvas) override;

  protected:
    void enter_tree() override;

  private:
    TextureRegion whole_;
    TextureRegion texture_;
    Rect2 region_;
    std::string path_;
    StretchMode stretch_ = StretchMode::SCALE;
    Margins slices_;
    bool expand_ = false;
    bool flip_h_ = false;
};

}  // namespace engine
