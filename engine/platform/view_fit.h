#pragma once
// How the logical canvas is shown in a window of any size: the largest
// whole-number scale with nearest filtering first, then a smooth pass for the
// remaining fraction, centred, with bars only where the aspects differ.

#include "engine/core/math.h"

namespace engine {

struct ViewFit {
    int canvas_w = 0, canvas_h = 0;
    int integer_scale = 1;  // the nearest-filtered pass: canvas × integer_scale
    Rect2 dst;              // where the picture lands in output pixels
    float scale = 1.0f;     // dst size / canvas size

    // An exact whole-number fit needs no smooth pass.
    bool needs_smooth_pass() const {
        return dst.size.x != float(canvas_w * integer_scale) ||
               dst.size.y != float(canvas_h * integer_scale);
    }
    int intermediate_w() const { return canvas_w * integer_scale; }
    int intermediate_h() const { return canvas_h * integer_scale; }

    // Output pixels to canvas coordinates; points on the bars map outside it.
    Vec2 output_to_canvas(Vec2 p) const;
    Vec2 canvas_to_output(Vec2 p) const;
};

// `output_w`/`output_h` are the drawable size in pixels.
ViewFit fit_canvas(int canvas_w, int canvas_h, int output_w, int output_h);

}  // namespace engine
