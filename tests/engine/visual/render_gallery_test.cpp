// Renders the drawing gallery scene headless on the software renderer and
// writes it to the build folder as render_gallery.png, for people to look at;
// the checks below hold the parts a glance could miss.

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>

#include "engine/core/canvas_layer.h"
#include "engine/core/scene_tree.h"
#include "engine/io/content.h"
#include "engine/render/canvas.h"
#include "engine/render/label_2d.h"
#include "engine/render/render_types.h"
#include "engine/render/sprite.h"
#include "engine/render/texture_cache.h"
#include "engine/render/tree_renderer.h"
#include "engine/scene/scene_loader.h"
#include "engine/scene/scene_types.h"
#include "engine/text/text_engine.h"
#include "tests/engine/visual/offscreen_canvas.h"

namespace engine {
namespace {

constexpr int W = 1280, H = 720;

using test::env_path;

// The gallery scene on an offscreen canvas, as the app would draw it.
class Gallery : public testing::Test {
  protected:
    void SetUp() override {
        register_scene_types(types_);
        register_render_types(types_, *textures_);
    }

    Image render(double seconds) {
        for (double t = 0; t < seconds; t += 0.1) tree_->frame(0.1);
        canvas_->clear(Color(0, 0, 0, 1));
        renderer_tree_.draw(*tree_, *canvas_);
        return canvas_->read_pixels();
    }

    // The screen rectangle a node's picture covers.
    PixelRect screen_rect(const Sprite& s) const {
        Rect2 r = s.get_rect();
        Vec2 a = s.to_global(r.position), b = s.to_global(r.end());
        return {static_cast<int>(std::lround(std::min(a.x, b.x))),
                static_cast<int>(std::lround(std::min(a.y, b.y))),
                static_cast<int>(std::lround(std::fabs(b.x - a.x))),
                static_cast<int>(std::lround(std::fabs(b.y - a.y)))};
    }

    test::OffscreenCanvas screen_{W, H};
    const Content& content_ = screen_.content();
    Canvas* canvas_ = &screen_.canvas();
    TextureCache* textures_ = &screen_.textures();
    TypeRegistry types_;
    std::unique_ptr<SceneTree> tree_ = std::make_unique<SceneTree>();
    TreeRenderer renderer_tree_;
};

// Pixels of `img` inside `r` that differ from its top-left pixel, and how many are
// strongly coloured (a channel far from the others: colour emoji, not grey text).
struct Ink {
    int marked = 0;
    int coloured = 0;
};
Ink ink_in(const Image& img, PixelRect r) {
    Ink out;
    uint32_t bg = img.get_rgba8(r.x, r.y);
    for (int y = r.y; y < r.y + r.h; ++y)
        for (int x = r.x; x < r.x + r.w; ++x) {
            uint32_t p = img.get_rgba8(x, y);
            if (p == bg) continue;
            ++out.marked;
            int red = p >> 24, green = (p >> 16) & 0xff, blue = (p >> 8) & 0xff;
            if (std::max({red, green, blue}) - std::min({red, green, blue}) > 90) ++out.coloured;
        }
    return out;
}

TEST_F(Gallery, RendersEveryPartOfTheGallery) {
    SceneLoader loader(types_, content_);
    Node* gallery = tree_->root()->add_child(loader.instance("scenes/tests/render_gallery.json"));
    ASSERT_TRUE(gallery);
    EXPECT_TRUE(loader.log().lines().empty()) << loader.log().lines().front();

    Image frame = render(0.6);
    ASSERT_EQ(frame.width(), W);
    std::filesystem::path out = env_path("BW_BUILD_DIR") / "render_gallery.png";
    EXPECT_TRUE(frame.save_png(out.string())) << out;

    // Whole scales keep pixel art crisp: every source pixel is a solid 4 x 4 block.
    auto* big = gallery->get_node_as<Sprite>("Kettle4");
    ASSERT_TRUE(big);
    PixelRect k = screen_rect(*big);
    EXPECT_EQ(k.w, 64);
    int blurred = 0;
    for (int y = k.y; y < k.y + k.h; ++y)
        for (int x = k.x; x < k.x + k.w; ++x)
            if (frame.get_rgba8(x, y) != frame.get_rgba8(x - (x - k.x) % 4, y - (y - k.y) % 4))
                ++blurred;
    EXPECT_EQ(blurred, 0);

    // The flipped copy is the mirror image, pixel for pixel.
    PixelRect f = screen_rect(*gallery->get_node_as<Sprite>("KettleFlipped"));
    int mismatched = 0;
    for (int y = 0; y < k.h; ++y)
        for (int x = 0; x < k.w; ++x)
            if (frame.get_rgba8(k.x + x, k.y + y) != frame.get_rgba8(f.x + f.w - 1 - x, f.y + y))
                ++mismatched;
    EXPECT_EQ(mismatched, 0);

    // Chinese lines get glyphs (no empty boxes would still leave ink: compare with the
    // measured width), and emoji come in colour.
    for (const char* name : {"Chinese16", "Chinese24", "Chinese32"}) {
        auto* l = gallery->get_node_as<Label2D>(name);
        ASSERT_TRUE(l) << name;
        Vec2 size = canvas_->measure_string(l->text(), l->style());
        EXPECT_GT(size.x, l->style().size * 6.0f) << name;
        PixelRect r{static_cast<int>(l->position().x), static_cast<int>(l->position().y),
                    static_cast<int>(size.x), static_cast<int>(size.y)};
        EXPECT_GT(ink_in(frame, r).marked, r.w * r.h / 20) << name;
    }
    auto* emoji = gallery->get_node_as<Label2D>("Emoji40");
    Vec2 esize = canvas_->measure_string(emoji->text(), emoji->style());
    Ink e =
        ink_in(frame, {static_cast<int>(emoji->position().x), static_cast<int>(emoji->position().y),
                       static_cast<int>(esize.x), static_cast<int>(esize.y)});
    EXPECT_GT(e.coloured, 300);
}

TEST_F(Gallery, DuskTintAndLampsLightOnlyTheirLayer) {
    SceneLoader loader(types_, content_);
    Node* gallery = tree_->root()->add_child(loader.instance("scenes/tests/render_gallery.json"));
    ASSERT_TRUE(gallery);
    auto* room = gallery->get_node_as<CanvasLayer>("DuskRoom");
    ASSERT_TRUE(room);
    Image lit = render(0);
    gallery->get_node_as<CanvasItem>("DuskRoom/Evening")->set_visible(false);
    for (const char* lamp : {"DuskRoom/LampLight", "DuskRoom/ShelfGlow"})
        gallery->get_node_as<CanvasItem>(lamp)->set_visible(false);
    Image plain = render(0);

    // Far from the lamps the room only has the tint; beside a lamp it is lit
    // brighter and warmer. The untinted layer beneath is the same in both frames.
    const Transform2D layer = room->get_transform();
    auto gain = [&](const char* node, Vec2 local) {
        Vec2 p = layer.xform(gallery->get_node_as<Node2D>(node)->to_global(local));
        Color a = lit.get_pixel(static_cast<int>(p.x), static_cast<int>(p.y));
        Color b = plain.get_pixel(static_cast<int>(p.x), static_cast<int>(p.y));
        return Color(a.r / b.r, a.g / b.g, a.b / b.b);
    };
    Color near_gain = gain("DuskRoom/LampLight", {-40, 0});
    Color far_gain = gain("DuskRoom/Wall", {10, 100});
    EXPECT_LT(far_gain.r, 0.7f);
    EXPECT_GT(near_gain.r, far_gain.r + 0.2f);
    EXPECT_GT(near_gain.r / near_gain.b, far_gain.r / far_gain.b);
    auto* title = gallery->get_node_as<Node2D>("ShapesTitle");
    Vec2 outside = title->to_global({0, 0}) + Vec2{-8, -4};
    EXPECT_EQ(lit.get_rgba8(static_cast<int>(outside.x), static_cast<int>(outside.y)),
              plain.get_rgba8(static_cast<int>(outside.x), static_cast<int>(outside.y)));
}

}  // namespace
}  // namespace engine
