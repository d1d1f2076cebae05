#include "engine/ui/style_box.h"

namespace engine {

bool StyleBox::visible() const {
    return bg.a > 0.0f || (border.a > 0.0f && border_width > 0.0f) ||
           (shadow.a > 0.0f && shadow_size > 0.0f) || !texture.empty();
}

Rect2 StyleBox::content_rect(Rect2 outer) const {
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
        for (int i = steps; i >= 1; --i) {
            float grow = shadow_size * static_cast<float>(i) / steps;
            Rect2 r = rect.grown(grow);
            r.position += shadow_offset;
            canvas.draw_rounded_box(r, corner_radius + grow, shadow.with_alpha(shadow.a / steps));
        }
    }
    if (bg.a <= 0.0f && (border.a <= 0.0f || border_width <= 0.0f)) return;
    canvas.draw_rounded_box(rect, corner_radius, bg, border_width, border);
}

}  // namespace engine
