// A frame drawn at the window's resolution: the tree renderer scales its view by the
// canvas's output scale and text is rasterised at it, so a label at 1.5 reads as the
// same text set at 1.5 times its size, where the logical frame enlarged does not.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>

#include "engine/core/scene_tree.h"
#include "engine/render/canvas.h"
#include "engine/render/label_2d.h"
#include "engine/render/sprite.h"
#include "engine/render/tree_renderer.h"
#include "engine/text/text_engine.h"
#include "tests/engine/render/soft_canvas.h"

namespace engine {
namespace {

constexpr float SCALE = 1.5f;
constexpr int LOGICAL_W = 240, LOGICAL_H = 48;
constexpr int OUT_W = 360, OUT_H = 72;
const Vec2 LABEL_AT{10, 8};

std::filesystem::path content_root() {
    const char* dir = std::getenv("BW_CONTENT_DIR");
    return dir ? dir : ".";
}

// How far two pictures of one size are apart: the largest difference of any channel
// (0 to 255) and the share of pixels differing by more than `slack`.
struct Difference {
    int largest = 0;
    double share_over_slack = 0.0;
};

Difference compare(const Image& a, const Image& b, int slack) {
    Difference d;
    int over = 0;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            const uint32_t pa = a.get_rgba8(x, y), pb = b.get_rgba8(x, y);
            int worst = 0;
            for (int shift = 8; shift < 32; shift += 8) {
                const int ca = int((pa >> shift) & 0xff), cb = int((pb >> shift) & 0xff);
                worst = std::max(worst, std::abs(ca - cb));
            }
            d.largest = std::max(d.largest, worst);
            if (worst > slack) ++over;
        }
    }
    d.share_over_slack = double(over) / double(a.width() * a.height());
    return d;
}

struct Case {
    const char* name;
    std::string text;
    int size;
    int outline;
};

void PrintTo(const Case& c, std::ostream* os) {
    *os << c.name;
}

class OutputScaleTest : public testing::TestWithParam<Case> {
  protected:
    static void SetUpTestSuite() { engine_ = TextEngine::from_content(content_root()).release(); }
    static void TearDownTestSuite() { delete engine_; }
    void TearDown() override { engine_->release_textures(); }

    static TextStyle style(const Case& c, float scale) {
        TextStyle s;
        s.size = int(std::lround(float(c.size) * scale));
        s.color = Color(1.0f, 0.95f, 0.8f);
        s.outline_size = int(std::lround(float(c.outline) * scale));
        s.outline_color = Color(0.3f, 0.15f, 0.1f);
        return s;
    }

    // The label as the game draws it: a node in a tree, through the tree renderer.
    static Image through_the_tree(const Case& c, int w, int h, float scale) {
        test::SoftCanvas soft(w, h);
        soft.canvas().set_text_backend(engine_);
        soft.canvas().set_output_scale(scale);
        SceneTree tree;
        auto* label = tree.root()->make_child<Label2D>();
        label->set_text(c.text);
        label->set_style(style(c, 1.0f));
        label->set_position(LABEL_AT);
        TreeRenderer renderer;
        soft.canvas().clear(Color(0, 0, 0, 1));
        renderer.draw(tree, soft.canvas());
        Image pixels = soft.pixels();
        engine_->release_textures();
        return pixels;
    }

    static TextEngine* engine_;
};

TextEngine* OutputScaleTest::engine_ = nullptr;

// The logical frame shown larger, as the window showed it before: a smooth 1.5 pass.
Image enlarged(const Image& logical) {
    test::SoftCanvas soft(OUT_W, OUT_H);
    auto texture = soft.canvas().create_texture(logical);
    SDL_SetTextureScaleMode(texture->sdl(), SDL_ScaleModeLinear);
    SDL_RenderCopy(soft.canvas().renderer(), texture->sdl(), nullptr, nullptr);
    return soft.pixels();
}

// Two strokes of glyph coverage rounded apart once each (atlas, blend) stay within
// this much; a glyph moved by a pixel or rasterised at another size is far outside it.
constexpr int SLACK = 2;

TEST_P(OutputScaleTest, ALabelAtOneAndAHalfIsTheTextSetAtOneAndAHalfItsSize) {
    const Case& c = GetParam();
    const Image crisp = through_the_tree(c, OUT_W, OUT_H, SCALE);

    test::SoftCanvas direct(OUT_W, OUT_H);
    direct.canvas().set_text_backend(engine_);
    direct.canvas().draw_string(LABEL_AT * SCALE, c.text, style(c, SCALE));
    const Image reference = direct.pixels();
    engine_->release_textures();

    const Difference apart = compare(crisp, reference, SLACK);
    EXPECT_LE(apart.largest, SLACK);

    const Image soft = enlarged(through_the_tree(c, LOGICAL_W, LOGICAL_H, 1.0f));
    const Difference today = compare(soft, reference, SLACK);
    EXPECT_GT(today.largest, 64);
    EXPECT_GT(today.share_over_slack, 0.02);

    if (const char* out = std::getenv("BW_BUILD_DIR")) {
        const std::string stem = std::string(out) + "/output_scale_" + c.name;
        crisp.save_png(stem + "_crisp.png");
        soft.save_png(stem + "_enlarged.png");
    }
}

INSTANTIATE_TEST_SUITE_P(
    Texts, OutputScaleTest,
    testing::Values(Case{"english", "Tea for two, and a scone", 16, 0},
                    Case{"chinese", "\u559d\u8336\uff0c\u914d\u4e00\u5757\u53f8\u5eb7", 16, 0},
                    Case{"outlined_odd_size", "Warm kettle", 13, 2}),
    [](const testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

// Pictures keep their places: a sprite's pixel at logical x lands on the output pixels
// the enlarged frame gave it, with nearest filtering.
TEST(OutputScaleViewTest, APictureLandsWhereTheEnlargedFrameHadIt) {
    test::SoftCanvas soft(OUT_W, OUT_H);
    soft.canvas().set_output_scale(2.0f);
    Image img(2, 1);
    img.set_rgba8(0, 0, 0xff0000ff);
    img.set_rgba8(1, 0, 0x00ff00ff);
    SceneTree tree;
    auto* sprite = tree.root()->make_child<Sprite>();
    sprite->set_texture(TextureRegion::whole(soft.canvas().create_texture(img)));
    sprite->set_centered(false);
    sprite->set_position({10, 5});
    TreeRenderer renderer;
    soft.canvas().clear(Color(0, 0, 0, 1));
    renderer.draw(tree, soft.canvas());
    const Image out = soft.pixels();
    EXPECT_EQ(out.get_rgba8(20, 10), 0xff0000ffu);
    EXPECT_EQ(out.get_rgba8(21, 11), 0xff0000ffu);
    EXPECT_EQ(out.get_rgba8(22, 10), 0x00ff00ffu);
    EXPECT_EQ(out.get_rgba8(23, 11), 0x00ff00ffu);
    EXPECT_EQ(out.get_rgba8(24, 10), 0x000000ffu);
    EXPECT_EQ(out.get_rgba8(20, 12), 0x000000ffu);
}

}  // namespace
}  // namespace engine
