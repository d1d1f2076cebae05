/*
 * Draws a picture, or a region cut from it, into the control's rect. whole_ keeps the full picture
 * and texture_ the part in use, from which the minimum size, placement and drawing are taken. A
 * path that cannot be loaded yet is remembered and tried again in enter_tree().
 */
#include "engine/ui/texture_rect.h"

#include <cmath>

#include "engine/render/canvas.h"
#include "engine/render/texture_cache.h"
#include "engine/ui/gui.h"

namespace engine {

TextureRect::TextureRect(std::string name) : Control(std::move(name)) {
    set_mouse_filter(MouseFilter::PASS);
}

void TextureRect::enter_tree() {
    Control::enter_tree();
    // Loads a path that was set while no texture cache was in reach; a picture that is already
    // valid stays.
    if (!path_.empty() && !whole_.valid()) set_texture_path(path_);
}

void TextureRect::set_texture(TextureRegion texture) {
    whole_ = std::move(texture);
    // Cuts from whole_ each time, so a new region never cuts into an earlier cut.
    texture_ = region_.size.x > 0 && region_.size.y > 0 ? whole_.sub(region_) : whole_;
    update_minimum_size();
    queue_redraw();
}

void TextureRect::set_region(Rect2 region) {
    region_ = region;
    set_texture(whole_);
}

void TextureRect::set_texture_path(std::string path) {
    path_ = std::move(path);
    // An empty path leaves the present picture in place.
    if (gui() && gui()->textures() && !path_.empty()) set_texture(gui()->textures()->get(path_));
}

void TextureRect::set_stretch_mode(StretchMode m) {
    stretch_ = m;
    queue_redraw();
}

void TextureRect::set_expand(bool on) {
    expand_ = on;
    update_minimum_size();
}

Vec2 TextureRect::get_minimum_size() const {
    return expand_ ? Vec2{} : texture_.size();
}

TextureRect::Placement TextureRect::place(Vec2 pic, Vec2 box, StretchMode mode) {
    // The whole picture over the whole box: the answer for SCALE, and for an empty picture, which
    // must not reach the divisions below.
    Placement p{{{}, box}, {{}, pic}};
    if (pic.x <= 0 || pic.y <= 0) return p;
    switch (mode) {
        case StretchMode::SCALE:
            break;
        case StretchMode::KEEP:
            p.dst = {{}, pic};
            break;
        case StretchMode::KEEP_CENTERED:
            // A picture larger than the box gets a negative position and reaches past both sides.
            p.dst = {{std::floor((box.x - pic.x) * 0.5f), std::floor((box.y - pic.y) * 0.5f)}, pic};
            break;
        case StretchMode::KEEP_ASPECT:
        case StretchMode::KEEP_ASPECT_CENTERED: {
            // The smaller ratio fits both sides: 100x50 in 200x200 gives min(2, 4) = 2, so
            // 200x100, centred at y = 50.
            float s = std::min(box.x / pic.x, box.y / pic.y);
            Vec2 size = pic * s;
            Vec2 at = mode == StretchMode::KEEP_ASPECT_CENTERED ? (box - size) * 0.5f : Vec2{};
            p.dst = {at, size};
            break;
        }
        case StretchMode::KEEP_ASPECT_COVERED: {
            // Fill the box and cut the picture's overflow evenly from both sides.
            float s = std::max(box.x / pic.x, box.y / pic.y);
            // The box measured in picture pixels: for 100x50 in 200x200 the scale is 4 and the
            // part shown is 50x50, starting at x = 25.
            Vec2 shown = box / s;
            p.src = {(pic - shown) * 0.5f, shown};
            break;
        }
    }
    return p;
}

void TextureRect::set_slices(Margins slices) {
    slices_ = slices;
    queue_redraw();
}

void TextureRect::draw_control(Canvas& canvas) {
    if (!texture_.valid()) return;
    // A single nonzero slice is enough to bypass the stretch mode.
    if (slices_.left > 0 || slices_.top > 0 || slices_.right > 0 || slices_.bottom > 0) {
        canvas.draw_nine_slice(texture_, {{}, size()}, slices_);
        return;
    }
    Placement p = place(texture_.size(), size(), stretch_);
    TextureRegion region = p.src == Rect2{{}, texture_.size()} ? texture_ : texture_.sub(p.src);
    canvas.draw_texture_rect(region, p.dst, Color{}, flip_h_);
}

}  // namespace engine
