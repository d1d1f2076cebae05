/*
 * Keeps one texture with the key it was painted for, and repaints it when key or pixel size
 * differs. Drawing goes through that cache with the zoom added to the key, and calls the painter
 * directly when no picture can be had.
 */
#include "engine/render/kept_drawing.h"

#include <cmath>
#include <cstdio>

#include "engine/render/canvas.h"

namespace engine {

TextureRegion KeptDrawing::get(Canvas& canvas, const std::string& key, Vec2 size,
                               const std::function<void()>& paint) {
    const int w = static_cast<int>(std::ceil(size.x)), h = static_cast<int>(std::ceil(size.y));
    if (w <= 0 || h <= 0) return {};
    if (!texture_ || key != key_ || texture_->width() != w || texture_->height() != h) {
        // A picture like a loaded one, which the software renderer blits in memory.
        texture_ = canvas.create_texture(canvas.paint_image(w, h, paint));
        if (!texture_) return {};
        // Stored only on success; after a failure texture_ is null, so the next call tries again.
        key_ = key;
    }
    return TextureRegion::whole(texture_);
}

std::string KeptDrawing::key_of(std::initializer_list<float> values) {
    std::string key;
    for (float v : values) {
        char value[24];
        // Hexadecimal floats lose no bits, and the comma keeps neighbouring values apart.
        std::snprintf(value, sizeof value, "%a,", static_cast<double>(v));
        key += value;
    }
    return key;
}

void KeptDrawing::draw(Canvas& canvas, const std::string& key, Rect2 bounds, float zoom,
                       const std::function<void()>& paint) {
    // Written as a negation so that NaN is caught too.
    if (!(zoom > 0.0f) || !std::isfinite(zoom)) {
        paint();
        return;
    }
    const TextureRegion picture =
        get(canvas, key + "@" + std::to_string(zoom), bounds.size * zoom, [&] {
            // Moves the corner of the bounds to the picture's origin: at zoom 2, x = 100 becomes
            // 200 - 200 = 0.
            canvas.set_transform(Transform2D::make(bounds.position * -zoom, 0.0f, {zoom, zoom}));
            paint();
        });
    if (!picture.valid()) {
        paint();
        return;
    }
    // Uses the rounded-up size, not bounds.size, to avoid squeezing: 10.3 units at zoom 2 need 21
    // pixels, drawn 10.5 units wide.
    canvas.draw_texture_rect(picture, {bounds.position, picture.size() / zoom});
}

}  // namespace engine
