#include "engine/render/kept_drawing.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

#include "engine/render/canvas.h"
#include "tests/engine/render/soft_canvas.h"

namespace engine {
namespace {

TEST(KeptDrawing, PaintsAgainOnlyWhenItsKeyOrSizeChanges) {
    test::SoftCanvas soft(16, 16);
    KeptDrawing kept;
    int paints = 0;
    const auto paint = [&] {
        ++paints;
        soft.canvas().draw_rect({0, 0, 4, 4}, Color(1, 0, 0));
    };
    const TextureRegion first = kept.get(soft.canvas(), "pot", {8, 5.5f}, paint);
    EXPECT_EQ(first.size(), (Vec2{8, 6}));
    EXPECT_EQ(kept.get(soft.canvas(), "pot", {8, 5.5f}, paint), first);
    EXPECT_EQ(paints, 1);
    kept.get(soft.canvas(), "oven", {8, 5.5f}, paint);
    kept.get(soft.canvas(), "oven", {9, 5.5f}, paint);
    EXPECT_EQ(paints, 3);
    EXPECT_FALSE(kept.get(soft.canvas(), "oven", {0, 5}, paint).valid());

    soft.canvas().draw_texture(kept.get(soft.canvas(), "oven", {9, 5.5f}, paint), {2, 2});
    soft.canvas().flush();
    EXPECT_EQ(soft.at(3, 3), 0xff0000ffu);
    EXPECT_EQ(soft.at(8, 3), 0x000000ffu);  // the rest of the picture is clear
}

// Pixels of two pictures of one size whose channels differ by more than `by`.
int pixels_apart(const Image& a, const Image& b, int by) {
    int apart = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const uint32_t p = a.get_rgba8(x, y), q = b.get_rgba8(x, y);
            int most = 0;
            for (int shift = 0; shift < 32; shift += 8)
                most = std::max(most, std::abs(static_cast<int>((p >> shift) & 0xff) -
                                               static_cast<int>((q >> shift) & 0xff)));
            apart += most > by ? 1 : 0;
        }
    return apart;
}

// A soft-edged drawing of overlapping see-through shapes, like a box and its shadow.
void paint_badge(Canvas& canvas) {
    canvas.draw_circle({10, 12}, 9, Color(0, 0, 0, 0.2f));
    canvas.draw_rounded_box({2, 2, 16, 14}, 5, Color(1, 0.95f, 0.9f), 2, Color(0.8f, 0.3f, 0.5f));
}

// The kept picture over a backdrop is the live drawing, at the layer's zoom too: a
// picture painted at 1 and stretched would blur every edge of a zoomed layer.
TEST(KeptDrawing, DrawsAsTheLiveDrawingAtTheLayersZoom) {
    for (float zoom : {1.0f, 2.5f}) {
        SCOPED_TRACE(zoom);
        const Transform2D view = Transform2D::make({7, 5}, 0.0f, {zoom, zoom});
        test::SoftCanvas live(64, 64), kept(64, 64);
        for (test::SoftCanvas* soft : {&live, &kept}) {
            soft->canvas().clear(Color(0.3f, 0.6f, 0.4f));
            soft->canvas().set_transform(view);
        }
        paint_badge(live.canvas());
        KeptDrawing drawing;
        int paints = 0;
        for (int frame = 0; frame < 2; ++frame)
            drawing.draw(kept.canvas(), "badge", {-2, -2, 24, 24}, zoom, [&] {
                ++paints;
                paint_badge(kept.canvas());
            });
        EXPECT_EQ(paints, 1);
        live.canvas().flush();
        kept.canvas().flush();
        // The smoothed edges come out a little stronger from the picture's bytes; a
        // picture stretched from 1 misses hundreds of edge pixels by far more.
        EXPECT_EQ(pixels_apart(live.pixels(), kept.pixels(), 48), 0);
    }
}

TEST(KeptDrawing, DrawsLiveAtNoZoom) {
    test::SoftCanvas live(32, 32), kept(32, 32);
    paint_badge(live.canvas());
    KeptDrawing drawing;
    drawing.draw(kept.canvas(), "badge", {-2, -2, 24, 24}, 0.0f,
                 [&] { paint_badge(kept.canvas()); });
    live.canvas().flush();
    kept.canvas().flush();
    EXPECT_EQ(pixels_apart(live.pixels(), kept.pixels(), 0), 0);
}

}  // namespace
}  // namespace engine
