/*
 * Picks which picture a sprite shows and where, then hands both to the canvas in a single call.
 * The setters here store their value and ask for a redraw. The mirrored copy is tied to the
 * current picture and dropped when that changes, so it has to be set afterwards.
 */
#include "engine/render/sprite.h"

#include "engine/render/canvas.h"

namespace engine {

Sprite::Sprite(std::string name) : Node2D(std::move(name)) {}

void Sprite::set_texture(TextureRegion texture) {
    if (texture == texture_) return;
    texture_ = std::move(texture);
    mirrored_ = {};
    queue_redraw();
}

void Sprite::set_mirrored_texture(TextureRegion mirrored) {
    // A copy of another size can't match the region cut, so it is dropped and draw() falls back to
    // flipping on the canvas.
    mirrored_ = mirrored.size() == texture_.size() ? std::move(mirrored) : TextureRegion{};
    queue_redraw();
}

void Sprite::set_region_rect(Rect2 region) {
    region_ = region;
    queue_redraw();
}

TextureRegion Sprite::shown(bool mirrored) const {
    const TextureRegion& whole = mirrored ? mirrored_ : texture_;
    if (region_.size.x <= 0.0f || region_.size.y <= 0.0f) return whole;
    Rect2 part = region_;
    // The mirrored copy holds the cut at the opposite side.
    if (mirrored) part.position.x = whole.size().x - region_.end().x;
    return whole.sub(part);
}

void Sprite::set_centered(bool on) {
    centered_ = on;
    queue_redraw();
}

void Sprite::set_offset(Vec2 offset) {
    offset_ = offset;
    queue_redraw();
}

void Sprite::set_flip_h(bool on) {
    flip_h_ = on;
    queue_redraw();
}

void Sprite::set_flip_v(bool on) {
    flip_v_ = on;
    queue_redraw();
}

Rect2 Sprite::get_rect() const {
    Vec2 size = shown(false).size();
    Vec2 pos = offset_;
    if (centered_) pos = pos - size * 0.5f;
    return {pos, size};
}

void Sprite::draw(Canvas& canvas) {
    bool mirror = flip_h_ && mirrored_.valid();
    TextureRegion picture = shown(mirror);
    if (!picture.valid()) return;
    canvas.draw_texture_rect(picture, get_rect(), Color(), flip_h_ && !mirror, flip_v_);
}

}  // namespace engine
