#include "engine/render/canvas.h"

#include <gtest/gtest.h>

#include "tests/engine/render/soft_canvas.h"

namespace engine {
namespace {

class CanvasTest : public ::testing::Test {
  protected:
    CanvasTest() : soft_(32, 32) {}
    Canvas& canvas() { return soft_.canvas(); }
    TextureRegion picture(const Image& img) {
        return TextureRegion::whole(canvas().create_texture(img));
    }
    uint32_t at(int x, int y) { return soft_.at(x, y); }

    test::SoftCanvas soft_;
};

TEST_F(CanvasTest, SpritesFlipScaleAndCutRegions) {
    TextureRegion q = picture(test::quadrant_image(4, 4));
    canvas().draw_texture(q, {0, 0}, Color(), true, false);
    EXPECT_EQ(at(0, 0), 0x00ff00ffu);
    EXPECT_EQ(at(3, 3), 0x0000ffffu);

    // Nearest filtering: each picture pixel becomes a whole 4 x 4 block.
    canvas().set_transform(Transform2D::make({8, 8}, 0, {4, 4}));
    canvas().draw_texture(q, {0, 0});
    EXPECT_EQ(at(8 + 7, 8 + 7), 0xff0000ffu);
    EXPECT_EQ(at(8 + 8, 8 + 7), 0x00ff00ffu);

    canvas().set_transform({});
    canvas().clear(Color(0, 0, 0, 1));
    canvas().draw_texture(q.sub({2, 2, 5, 5}), {0, 0});  // cut to the picture: 2 x 2
    EXPECT_EQ(at(0, 0), 0xffffffffu);
    EXPECT_EQ(at(2, 0), 0x000000ffu);
}

TEST_F(CanvasTest, TintAboveOneBrightensAndOpacityBlends) {
    TextureRegion grey = picture(Image(4, 4, Color::rgba8(100, 100, 100)));
    canvas().draw_texture(grey, {0, 0}, Color(2, 1, 0.5f, 1));
    EXPECT_EQ(at(1, 1), 0xc86432ffu);
    canvas().draw_texture(grey, {8, 0}, Color(1, 1, 1, 0.5f));
    EXPECT_EQ(at(9, 1), 0x323232ffu);
    canvas().set_modulate(Color(0.5f, 0.5f, 0.5f, 1));
    canvas().draw_texture(grey, {16, 0});
    EXPECT_EQ(at(17, 1), 0x323232ffu);
}

// Whole scales come from enlarged copies on the software renderer: they must
// match the picture, follow changes to its pixels and keep tint and flips.
TEST_F(CanvasTest, WholeScalesFollowThePictureAsItChanges) {
    auto tex = canvas().create_texture(test::quadrant_image(4, 4));
    TextureRegion q = TextureRegion::whole(tex);
    canvas().set_transform(Transform2D::make({0, 0}, 0, {3, 3}));
    canvas().draw_texture(q, {0, 0});
    EXPECT_EQ(at(5, 5), 0xff0000ffu);
    EXPECT_EQ(at(6, 5), 0x00ff00ffu);
    EXPECT_EQ(at(11, 11), 0xffffffffu);

    ASSERT_TRUE(canvas().update_texture(*tex, 0, 0, Image(2, 2, Color(0, 0, 1))));
    canvas().draw_texture(q, {0, 0});
    EXPECT_EQ(at(5, 5), 0x0000ffffu);

    canvas().clear(Color(0, 0, 0, 1));
    canvas().draw_texture(q.sub({2, 2, 2, 2}), {0, 0}, Color(1, 0, 0), true, false);
    EXPECT_EQ(at(0, 0), 0xff0000ffu);  // white cut, tinted red
    EXPECT_EQ(at(6, 0), 0x000000ffu);

    // A new texture in place of a freed one is not mistaken for it.
    tex.reset();
    q = {};
    TextureRegion g = picture(Image(4, 4, Color(0, 1, 0)));
    canvas().draw_texture(g, {0, 0});
    EXPECT_EQ(at(5, 5), 0x00ff00ffu);
}

TEST_F(CanvasTest, NineSliceKeepsCornersAndStretchesTheMiddle) {
    // 3 x 3: red corners, green edges, blue middle.
    Image img(3, 3, Color(0, 1, 0));
    for (auto [x, y] : {std::pair{0, 0}, {2, 0}, {0, 2}, {2, 2}}) img.set_rgba8(x, y, 0xff0000ff);
    img.set_rgba8(1, 1, 0x0000ffff);
    canvas().draw_nine_slice(picture(img), {2, 2, 20, 10}, Margins{1, 1, 1, 1});
    EXPECT_EQ(at(2, 2), 0xff0000ffu);
    EXPECT_EQ(at(21, 11), 0xff0000ffu);
    EXPECT_EQ(at(3, 2), 0x00ff00ffu);
    EXPECT_EQ(at(20, 2), 0x00ff00ffu);
    EXPECT_EQ(at(12, 6), 0x0000ffffu);
    EXPECT_EQ(at(22, 6), 0x000000ffu);
}

TEST_F(CanvasTest, PolygonsFillConcaveShapesAndLeaveHolesOpen) {
    // An L shape: the notch stays empty.
    canvas().draw_polygon({{2, 2}, {14, 2}, {14, 8}, {8, 8}, {8, 14}, {2, 14}}, Color(1, 0, 0),
                          false);
    EXPECT_EQ(at(4, 12), 0xff0000ffu);
    EXPECT_EQ(at(12, 4), 0xff0000ffu);
    EXPECT_EQ(at(12, 12), 0x000000ffu);

    canvas().draw_polygon_with_holes({{16, 16}, {30, 16}, {30, 30}, {16, 30}},
                                     {{{20, 20}, {26, 20}, {26, 26}, {20, 26}}}, Color(0, 1, 0),
                                     false);
    EXPECT_EQ(at(17, 17), 0x00ff00ffu);
    EXPECT_EQ(at(23, 23), 0x000000ffu);

    // Per-vertex colour: a left-to-right ramp.
    canvas().clear(Color(0, 0, 0, 1));
    canvas().draw_polygon({{0, 0}, {32, 0}, {32, 4}, {0, 4}},
                          {Color(0, 0, 0), Color(1, 1, 1), Color(1, 1, 1), Color(0, 0, 0)}, false);
    uint32_t left = at(4, 2) >> 24, right = at(28, 2) >> 24;
    EXPECT_LT(left, 0x40u);
    EXPECT_GT(right, 0xc0u);
}

TEST_F(CanvasTest, AntialiasedEdgesFadeOutside) {
    canvas().draw_circle({16, 16}, 8, Color(1, 1, 1), true, 1, true);
    EXPECT_EQ(at(16, 16), 0xffffffffu);
    EXPECT_EQ(at(16, 3), 0x000000ffu);
    // Somewhere along the rim a pixel is partly covered.
    bool partial = false;
    for (int x = 16; x < 27; ++x) {
        uint32_t v = at(x, 16) >> 24;
        partial |= v > 0 && v < 0xff;
    }
    EXPECT_TRUE(partial);
}

TEST_F(CanvasTest, ClipsNestAndCut) {
    canvas().push_clip({4, 4, 16, 16});
    canvas().push_clip({10, 0, 20, 8});  // cut to 10..20 x 4..8
    canvas().draw_rect({0, 0, 32, 32}, Color(1, 0, 0));
    canvas().pop_clip();
    canvas().draw_rect({0, 24, 32, 8}, Color(0, 1, 0));  // wholly outside the outer clip
    canvas().pop_clip();
    canvas().flush();
    EXPECT_EQ(at(12, 6), 0xff0000ffu);
    EXPECT_EQ(at(8, 6), 0x000000ffu);
    EXPECT_EQ(at(12, 10), 0x000000ffu);
    EXPECT_EQ(at(12, 26), 0x000000ffu);
}

TEST_F(CanvasTest, PaintedPicturesStartFreshAndPutTheStateBack) {
    canvas().push_clip({0, 0, 4, 32});
    canvas().set_transform(Transform2D::make({20, 20}, 0.0f, {2, 2}));
    canvas().set_modulate(Color(1, 1, 1, 0.5f));
    const Image painted = canvas().paint_image(8, 8, [&] {
        canvas().draw_rect({0, 0, 8, 4}, Color(0, 0, 1));
        canvas().draw_rect({0, 4, 8, 4}, Color(1, 0, 0, 0.5f));
    });
    // Back under the caller's transform, tint and clip.
    canvas().draw_rect({-20, -20, 16, 16}, Color(0, 1, 0));
    canvas().pop_clip();
    canvas().flush();
    EXPECT_EQ(at(2, 2), 0x008000ffu);
    EXPECT_EQ(at(6, 2), 0x000000ffu);
    // The whole 8 x 8, neither moved, scaled, tinted nor clipped while it was painted, and
    // its half-covered part in its own colour rather than darkened.
    ASSERT_EQ(painted.width(), 8);
    EXPECT_EQ(painted.get_rgba8(0, 0), 0x0000ffffu);
    EXPECT_EQ(painted.get_rgba8(7, 3), 0x0000ffffu);
    EXPECT_EQ(painted.get_rgba8(7, 7), 0xff000080u);
}

TEST_F(CanvasTest, SilhouettesKeepCoverageOnly) {
    Image img = test::quadrant_image(4, 4);
    img.set_rgba8(0, 0, 0);
    TextureRegion q = picture(img);
    canvas().set_silhouette(Color(1, 1, 1, 1));
    canvas().draw_texture(q, {0, 0});
    canvas().draw_rect({8, 0, 4, 4}, Color(0.2f, 0.3f, 0.4f));
    canvas().set_silhouette(std::nullopt);
    canvas().draw_texture(q, {16, 0});
    EXPECT_EQ(at(0, 0), 0x000000ffu);
    EXPECT_EQ(at(1, 1), 0xffffffffu);
    EXPECT_EQ(at(3, 3), 0xffffffffu);
    EXPECT_EQ(at(9, 1), 0xffffffffu);
    EXPECT_EQ(at(17, 1), 0xff0000ffu);  // the picture itself is untouched
}

// Opaque parts let a GPU draw large pictures without blending; a part is
// opaque only while every pixel written there is.
TEST_F(CanvasTest, TexturesKnowWhichPartsAreOpaque) {
    auto filled = [](int w, int h, uint32_t rgba) {
        Image img(w, h);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) img.set_rgba8(x, y, rgba);
        return img;
    };
    Canvas& canvas = soft_.canvas();
    auto solid = canvas.create_texture(filled(8, 8, 0x336699ff));
    EXPECT_TRUE(solid->is_opaque({0, 0, 8, 8}));
    EXPECT_TRUE(solid->is_opaque({2, 2, 4, 4}));
    EXPECT_FALSE(solid->is_opaque({4, 4, 8, 8})) << "reaches past the picture";

    Image one_clear = filled(8, 8, 0x336699ff);
    one_clear.set_rgba8(7, 0, 0x336699fe);
    EXPECT_FALSE(canvas.create_texture(one_clear)->is_opaque({0, 4, 4, 4}));

    auto page = canvas.create_texture(filled(16, 16, 0));
    ASSERT_TRUE(canvas.update_texture(*page, 0, 0, filled(8, 8, 0xffffffff)));
    ASSERT_TRUE(canvas.update_texture(*page, 8, 0, filled(8, 8, 0xffffffff)));
    EXPECT_TRUE(page->is_opaque({0, 0, 8, 8}));
    EXPECT_TRUE(page->is_opaque({8, 0, 8, 8}));
    EXPECT_FALSE(page->is_opaque({0, 8, 8, 8}));
    ASSERT_TRUE(canvas.update_texture(*page, 4, 4, filled(2, 2, 0x00000080)));
    EXPECT_FALSE(page->is_opaque({0, 0, 8, 8})) << "overwritten with a see-through patch";
    EXPECT_TRUE(page->is_opaque({8, 0, 8, 8}));

    auto streamed = canvas.create_streaming(4, 4);
    streamed->set_opaque({0, 0, 4, 4}, true);
    ASSERT_TRUE(canvas.write_pixels(*streamed, [](uint32_t*, int) {}));
    EXPECT_FALSE(streamed->is_opaque({0, 0, 4, 4}));
}

}  // namespace
}  // namespace engine
