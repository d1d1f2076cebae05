/*
 * Checks how fit_canvas places a canvas in a window and how the resulting ViewFit maps points both
 * ways. The table covers placement and scale, the later tests the mapping and an empty window.
 */
#include <gtest/gtest.h>

#include "engine/platform/view_fit.h"

namespace engine {
namespace {

// A canvas, a window and the fit expected of them. The integer scale is the whole part of the real
// one but at least 1: 2.5 gives 2, and 0.5 still gives 1.
struct FitCase {
    int canvas_w, canvas_h, out_w, out_h;
    int integer_scale;
    Rect2 dst;
    bool smooth;
};

TEST(ViewFit, ScalesWholeThenSmoothAndLetterboxesOtherAspects) {
    const FitCase cases[] = {
        {1280, 720, 1280, 720, 1, {0, 0, 1280, 720}, false},     // exact
        {1280, 720, 2560, 1440, 2, {0, 0, 2560, 1440}, false},   // whole 2x, nearest only
        {1280, 720, 1920, 1080, 1, {0, 0, 1920, 1080}, true},    // 1.5x: smooth the half
        {1280, 720, 3200, 1800, 2, {0, 0, 3200, 1800}, true},    // 2.5x
        {1280, 720, 1280, 1000, 1, {0, 140, 1280, 720}, false},  // bars above and below
        {1280, 720, 2000, 720, 1, {360, 0, 1280, 720}, false},   // bars at the sides
        {720, 1280, 1920, 1080, 1, {656, 0, 608, 1080}, true},   // portrait on a wide window
        {720, 1280, 720, 1280, 1, {0, 0, 720, 1280}, false},
        {1280, 720, 640, 360, 1, {0, 0, 640, 360}, true},  // smaller than the canvas
    };
    for (const FitCase& c : cases) {
        ViewFit f = fit_canvas(c.canvas_w, c.canvas_h, c.out_w, c.out_h);
        SCOPED_TRACE(testing::Message()
                     << c.canvas_w << "x" << c.canvas_h << " in " << c.out_w << "x" << c.out_h);
        EXPECT_EQ(f.integer_scale, c.integer_scale);
        EXPECT_EQ(f.dst, c.dst);
        EXPECT_EQ(f.needs_smooth_pass(), c.smooth);
    }
}

TEST(ViewFit, WindowPointsMapToCanvasThroughBarsAndScale) {
    ViewFit wide = fit_canvas(1280, 720, 1920, 1080);
    EXPECT_EQ(wide.output_to_canvas({960, 540}), Vec2(640, 360));
    EXPECT_EQ(wide.output_to_canvas({1920, 1080}), Vec2(1280, 720));

    ViewFit boxed = fit_canvas(1280, 720, 1280, 1000);
    EXPECT_EQ(boxed.output_to_canvas({0, 140}), Vec2(0, 0));
    // Points on a bar are not clamped: y 100 lies 40 pixels above the picture, so it maps below
    // zero.
    EXPECT_LT(boxed.output_to_canvas({10, 100}).y, 0.0f);  // on the top bar

    ViewFit portrait = fit_canvas(720, 1280, 1920, 1080);
    // Half of the 608 pixel width past the 656 pixel bar is the canvas's middle, 304 * 720 / 608 =
    // 360.
    Vec2 p = portrait.output_to_canvas({656 + 304, 540});
    EXPECT_NEAR(p.x, 360.0f, 1e-3);
    EXPECT_NEAR(p.y, 640.0f, 1e-3);
    Vec2 back = portrait.canvas_to_output(p);
    EXPECT_NEAR(back.x, 960.0f, 1e-3);
    EXPECT_NEAR(back.y, 540.0f, 1e-3);
}

TEST(ViewFit, DegenerateWindowDoesNotDivideByZero) {
    // A window without size must still give finite points, since they go on into further
    // arithmetic.
    ViewFit f = fit_canvas(1280, 720, 0, 0);
    Vec2 p = f.output_to_canvas({0, 0});
    EXPECT_TRUE(std::isfinite(p.x) && std::isfinite(p.y));
}

}  // namespace
}  // namespace engine
