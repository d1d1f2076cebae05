#include "engine/render/kept_drawing.h"

#include <cmath>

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
        key_ = key;
    }
    return TextureRegion::whole(texture_);
}

}  // namespace engine
