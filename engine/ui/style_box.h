#pragma once
// How a control's box is painted: a flat rounded box with border and soft
// shadow, or a nine-slice picture once art lands; plus its inner margins.

#include <string>

#include "engine/core/math.h"
#include "engine/render/canvas.h"
#include "engine/render/texture.h"

namespace engine {

class KeptDrawing;

struct StyleBox {
    Color bg{0, 0, 0, 0};
    Color border{0, 0, 0, 0};
    float border_width = 0.0f;
    float corner_radius = 0.0f;
    // Space between the box's edge and what it holds.
    Margins content;
    Color shadow{0, 0, 0, 0};
    float shadow_size = 0.0f;
    Vec2 shadow_offset;
    // Content path of a nine-slice picture; drawn instead of the flat box when it loads.
    std::string texture;
    Margins texture_margins;

    bool visible() const;
    float content_width() const { return content.left + content.right; }
    float content_height() const { return content.top + content.bottom; }
    Vec2 content_size() const { return {content_width(), content_height()}; }
    Rect2 content_rect(Rect2 outer) const;

    // `picture` is the loaded `texture`, or an invalid region for the flat look; `tint`
    // colours the picture.
    void draw(Canvas& canvas, Rect2 rect, const TextureRegion& picture = {}, Color tint = {}) const;
    // The flat look drawn from `kept`, painted at `zoom` pixels a unit, and painted again
    // only when the look, the rect's size or the zoom changes.
    void draw_kept(Canvas& canvas, Rect2 rect, float zoom, KeptDrawing& kept) const;
};

}  // namespace engine
