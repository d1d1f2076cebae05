#include "engine/platform/view_fit.h"

#include <algorithm>
#include <cmath>

namespace engine {

ViewFit fit_canvas(int canvas_w, int canvas_h, int output_w, int output_h) {
    ViewFit fit;
    fit.canvas_w = std::max(canvas_w, 1);
    fit.canvas_h = std::max(canvas_h, 1);
    output_w = std::max(output_w, 1);
    output_h = std::max(output_h, 1);
    float sx = float(output_w) / float(fit.canvas_w);
    float sy = float(output_h) / float(fit.canvas_h);
    float s = std::min(sx, sy);
    fit.integer_scale = std::max(1, int(std::floor(s)));
    // Whole pixels, and the exact output side on the axis that decides the
    // scale, so a matching aspect gets no one-pixel bar from rounding.
    float w = sx <= sy ? float(output_w) : std::round(fit.canvas_w * s);
    float h = sy <= sx ? float(output_h) : std::round(fit.canvas_h * s);
    w = std::max(w, 1.0f);
    h = std::max(h, 1.0f);
    fit.dst = Rect2(std::floor((output_w - w) * 0.5f), std::floor((output_h - h) * 0.5f), w, h);
    fit.scale = s;
    return fit;
}

Vec2 ViewFit::output_to_canvas(Vec2 p) const {
    return {(p.x - dst.position.x) * float(canvas_w) / dst.size.x,
            (p.y - dst.position.y) * float(canvas_h) / dst.size.y};
}

Vec2 ViewFit::canvas_to_output(Vec2 p) const {
    return {dst.position.x + p.x * dst.size.x / float(canvas_w),
            dst.position.y + p.y * dst.size.y / float(canvas_h)};
}

}  // namespace engine
