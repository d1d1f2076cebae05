/*
 * Keeps one painted picture per rounded angle for a single source and size, painting an angle on
 * its first request and returning the stored one afterwards.
 */
#include "engine/render/turned_picture.h"

#include <cmath>

#include "engine/render/canvas.h"

namespace engine {

const TurnedPicture::Turned& TurnedPicture::get(Canvas& canvas, const TextureRegion& source,
                                                Vec2 size, float degrees) {
    if (source.texture != source_ || source.src != source_rect_ || size != size_) {
        turns_.clear();
        source_ = source.texture;
        source_rect_ = source.src;
        size_ = size;
    }
    // With 0.1 degree steps, 0.26 rounds to step 3 and is painted at 0.3.
    const int step = static_cast<int>(std::lround(degrees / STEP_DEGREES));
    auto found = turns_.find(step);
    if (found != turns_.end()) return found->second;

    const float angle = static_cast<float>(step) * STEP_DEGREES * PI / 180.0f;
    const float c = std::abs(std::cos(angle)), s = std::abs(std::sin(angle));
    // A pixel to spare round the turned corners; a right angle's rounding adds none.
    const auto whole = [](float v) { return std::ceil(v - 1e-3f) + 2.0f; };
    // Bounding box of the turned rectangle: 100 x 50 at 90 degrees gives 52 x 102.
    const Vec2 box{whole(size.x * c + size.y * s), whole(size.x * s + size.y * c)};
    Turned turned;
    turned.half = box * 0.5f;
    const Image pixels = canvas.paint_image(static_cast<int>(box.x), static_cast<int>(box.y), [&] {
        // The right-hand transform centres the picture on the origin first, so it turns about its
        // middle.
        canvas.set_transform(Transform2D::make(turned.half, angle, {1, 1}) *
                             Transform2D::make(size * -0.5f, 0.0f, {1, 1}));
        canvas.draw_texture_rect(source, {{0, 0}, size});
    });
    if (std::shared_ptr<Texture> texture = canvas.create_texture(pixels))
        turned.picture = TextureRegion::whole(texture);
    // Map entries stay put on later inserts, so the reference lasts until the turns are cleared.
    return turns_.emplace(step, std::move(turned)).first->second;
}

}  // namespace engine
