#include "engine/render/canvas.h"

#include <gtest/gtest.h>

#include "tests/engine/render/soft_canvas.h"

namespace engine {
namespace {

// A bordered plate's border runs unbroken along its bottom, where the last arc meets
// the straight side (a renderer filling that side as a rectangle once left a seam).
TEST(RoundedBox, TheBorderHasNoSeamBesideAnArc) {
    const Color fill(1, 1, 1, 1), border(0, 0, 1, 1);
    for (float width : {298.0f, 299.0f, 300.0f, 301.0f}) {
        test::SoftCanvas soft(340, 90);
        soft.canvas().clear(Color(0, 0, 0, 1));
        Rect2 rect(24.0f, 20.0f, width, 57.0f);
        soft.canvas().draw_rounded_box(rect, 12.0f, fill, 2.0f, border);
        soft.canvas().flush();
        int bottom = 76;  // the outer border row
        for (int x = 24 + 12; x < static_cast<int>(24 + width) - 12; ++x)
            ASSERT_NE(soft.at(x, bottom), 0xffffffffu) << "width " << width << ", x " << x;
    }
}

}  // namespace
}  // namespace engine
