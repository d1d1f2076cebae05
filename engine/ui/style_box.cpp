/*
 * Paints a control's box either as a nine-slice picture or as a flat shadow, fill and border. The
 * style itself holds only the picture's path: the caller passes the loaded region, and draw()
 * chooses the look by whether that region is valid. draw_kept() sends the flat look through a
 * KeptDrawing under a key made of the values it depends on.
 */
#include "engine/ui/style_box.h"

#include <cmath>
#include <string>

#include "engine/render/kept_drawing.h"

namespace engine {

// A shadow or border needs both opacity and size to count. A texture path counts by itself,
// whether or not its picture has loaded.
bool StyleBox::visible() const {
    return bg.a > 0.0f || (border.a > 0.0f && border_width > 0.0f) ||
           (shadow.a > 0.0f && shadow_size > 0.0f) || !texture.empty();
}

Rect2 StyleBox::content_rect(Rect2 outer) const {
    // Insets by the padding: an outer width of 100 with 8 left and 12 right leaves 80. Padding
    // larger than the box gives a size of 0, not a negative one.
    return {outer.position.x + content.left, outer.position.y + content.top,
            std::max(0.0f, outer.size.x - content_width()),
            std::max(0.0f, outer.size.y - content_height())};
}

void StyleBox::draw(Canvas& canvas, Rect2 rect, const TextureRegion& picture, Color tint) const {
    if (picture.valid()) {
        canvas.draw_nine_slice(picture, rect, texture_margins, tint);
        return;
    }
    if (shadow.a > 0.0f && shadow_size > 0.0f) {
        // A soft shadow from a few widening boxes of falling strength.
        const int steps = 3;
        // With a shadow_size of 6 the boxes grow by 6, 4 and 2, each at a third of the alpha. All
        // three overlap close to the box, so the shadow is strongest there and fades outwards.
        for (int i = steps; i >= 1; --i) {
            float grow = shadow_size * static_cast<float>(i) / steps;
            Rect2 r = rect.grown(grow);
            r.position += shadow_offset;
            canvas.draw_rounded_box(r, corner_radius + grow, shadow.with_alpha(shadow.a / steps));
        }
    }
    // The shadow above is still painted when both fill and border are invisible.
    if (bg.a <= 0.0f && (border.a <= 0.0f || border_width <= 0.0f)) return;
    canvas.draw_rounded_box(rect, corner_radius, bg, border_width, border);
}

void StyleBox::draw_kept(Canvas& canvas, Rect2 rect, float zoom, KeptDrawing& kept) const {
    // Whole units round the rect, for the shadow and the edges' smoothing.
    const float overhang =
        std::ceil(shadow_size + std::max(std::fabs(shadow_offset.x), std::fabs(shadow_offset.y))) +
        2.0f;
    // Has to enclose all that draw() paints: a shadow of 6 offset by (0, 3) gives 6 + 3 + 2 = 11
    // on each side.
    const Rect2 bounds{rect.position - Vec2{overhang, overhang},
                       rect.size + Vec2{2 * overhang, 2 * overhang}};
    // Each style value that the flat draw() reads must be in this key, or a change to it could
    // reuse the old painting. The padding and texture fields are left out because the flat look
    // does not use them.
    const std::string key = KeptDrawing::key_of({bg.r,
                                                 bg.g,
                                                 bg.b,
                                                 bg.a,
                                                 border.r,
                                                 border.g,
                                                 border.b,
                                                 border.a,
                                                 border_width,
                                                 corner_radius,
                                                 shadow.r,
                                                 shadow.g,
                                                 shadow.b,
                                                 shadow.a,
                                                 shadow_size,
                                                 shadow_offset.x,
                                                 shadow_offset.y,
                                                 rect.position.x,
                                                 rect.position.y,
                                                 rect.size.x,
                                                 rect.size.y});
    kept.draw(canvas, key, bounds, zoom, [&] { draw(canvas, rect); });
}

}  // namespace engine
