// The game theme's pictured boxes as the software renderer draws them: corners
// come out pixel for pixel as drawn at any box size, the slider's knob keeps its
// size, a progress fill narrower than its end caps is cut, not squeezed, a fill
// given its own colour keeps the picture's light and shade, and a sliced picture keeps
// its caps as drawn however tall it runs.

#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <string>

#include "engine/core/canvas_layer.h"
#include "engine/core/scene_tree.h"
#include "engine/render/canvas.h"
#include "engine/render/texture_cache.h"
#include "engine/render/tree_renderer.h"
#include "engine/ui/button.h"
#include "engine/ui/gui.h"
#include "engine/ui/panel_container.h"
#include "engine/ui/progress_bar.h"
#include "engine/ui/slider.h"
#include "engine/ui/texture_rect.h"
#include "engine/ui/theme.h"
#include "tests/engine/visual/offscreen_canvas.h"

namespace engine {
namespace {

class UiSkin : public testing::Test {
  protected:
    UiSkin() {
        tree_ = std::make_unique<SceneTree>();
        gui_ = tree_->root()->make_child<Gui>();
        gui_->set_theme(Theme::load(screen_.content()));
        gui_->set_measurer(&screen_.text().measurer());
        gui_->set_text_engine(&screen_.text());
        gui_->set_textures(&screen_.textures());
        gui_->set_canvas_size({320, 240});
        layer_ = tree_->root()->make_child<CanvasLayer>("Ui");
    }
    ~UiSkin() override { tree_.reset(); }

    template <class T>
    T* place(Rect2 r) {
        auto* c = layer_->make_child<T>();
        c->set_position(r.position);
        c->set_size(r.size);
        return c;
    }

    Image render() {
        for (int i = 0; i < 2; ++i) tree_->frame(1.0 / 60.0);
        screen_.canvas().clear(Color(0.2f, 0.6f, 0.3f, 1));
        renderer_.draw(*tree_, screen_.canvas());
        screen_.canvas().flush();
        return screen_.canvas().read_pixels();
    }

    const Image& picture_of(const Control& c, const char* style) {
        const StyleBox* s = c.theme_type().style(style);
        EXPECT_TRUE(s && !s->texture.empty()) << c.name() << " " << style;
        const Image* image = s ? screen_.textures().image(s->texture) : nullptr;
        EXPECT_TRUE(image) << style;
        static const Image none;
        return image ? *image : none;
    }

    // Every opaque pixel of the picture's block [x0, x1) × [y0, y1) is on the canvas
    // at `at` plus its place in the block.
    static int same_block(const Image& shot, Vec2 at, const Image& picture, int x0, int y0, int x1,
                          int y1) {
        int differ = 0;
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x) {
                uint32_t want = picture.get_rgba8(x, y);
                if ((want & 0xff) != 0xff) continue;
                uint32_t got = shot.get_rgba8(static_cast<int>(at.x) + x - x0,
                                              static_cast<int>(at.y) + y - y0);
                differ += got != want;
            }
        return differ;
    }

    test::OffscreenCanvas screen_{320, 240};
    std::unique_ptr<SceneTree> tree_;
    Gui* gui_ = nullptr;
    CanvasLayer* layer_ = nullptr;
    TreeRenderer renderer_;
};

TEST_F(UiSkin, BoxesOfAnySizeShowTheirCornersAsDrawn) {
    auto* button = place<Button>({10, 10, 97, 41});
    auto* panel = place<PanelContainer>({10, 70, 203, 129});
    Image shot = render();
    for (auto [control, style] :
         {std::pair<Control*, const char*>{button, "normal"}, {panel, "panel"}}) {
        const Image& pic = picture_of(*control, style);
        const Margins m = control->theme_type().style(style)->texture_margins;
        const int l = static_cast<int>(m.left), t = static_cast<int>(m.top);
        const int r = static_cast<int>(m.right), b = static_cast<int>(m.bottom);
        const int w = pic.width(), h = pic.height();
        Vec2 p = control->global_rect().position, end = control->global_rect().end();
        SCOPED_TRACE(style);
        EXPECT_EQ(same_block(shot, p, pic, 0, 0, l, t), 0);
        EXPECT_EQ(same_block(shot, {end.x - r, p.y}, pic, w - r, 0, w, t), 0);
        EXPECT_EQ(same_block(shot, {p.x, end.y - b}, pic, 0, h - b, l, h), 0);
        EXPECT_EQ(same_block(shot, end - Vec2(r, b), pic, w - r, h - b, w, h), 0);
        // The middle is the picture's middle colour.
        EXPECT_EQ(
            shot.get_rgba8(static_cast<int>(p.x + end.x) / 2, static_cast<int>(p.y + end.y) / 2),
            pic.get_rgba8(w / 2, h / 2));
    }
}

TEST_F(UiSkin, TheSliderKnobKeepsItsDrawnSize) {
    auto* slider = place<Slider>({20, 20, 200, 24});
    slider->set_value(50);
    Image shot = render();
    const Image& knob = picture_of(*slider, "grabber");
    ASSERT_GT(knob.width(), 0);
    // Centred on the value: half way along the track, which leaves the knob's
    // radius free at both ends.
    Vec2 centre = slider->global_rect().position + Vec2{100, 12};
    Vec2 at{std::floor(centre.x - knob.width() * 0.5f),
            std::floor(centre.y - knob.height() * 0.5f)};
    EXPECT_EQ(same_block(shot, at, knob, 0, 0, knob.width(), knob.height()), 0);
}

TEST_F(UiSkin, AProgressFillNarrowerThanItsCapsIsCutNotSqueezed) {
    auto* bar = place<ProgressBar>({20, 100, 200, 16});
    bar->set_value(2);  // 4 px of fill
    Image shot = render();
    const Image& fill = picture_of(*bar, "fill");
    ASSERT_EQ(fill.height(), 16);  // one picture row per bar row
    EXPECT_EQ(same_block(shot, bar->global_rect().position, fill, 0, 0, 4, 16), 0);
    // Past the cut, the bar's own background shows.
    const Image& track = picture_of(*bar, "background");
    EXPECT_EQ(shot.get_rgba8(static_cast<int>(bar->global_rect().position.x) + 6,
                             static_cast<int>(bar->global_rect().position.y) + 8),
              track.get_rgba8(6, 8));
}

TEST_F(UiSkin, AFillInItsOwnColourKeepsThePicturesShade) {
    auto* plain = place<ProgressBar>({20, 40, 200, 16});
    auto* amber = place<ProgressBar>({20, 100, 200, 16});
    for (ProgressBar* bar : {plain, amber}) bar->set_value(100);
    const Color want(0.9f, 0.7f, 0.3f);
    amber->set_fill_color(want);
    Image shot = render();
    auto pixel = [&](ProgressBar* bar, int x, int y) {
        Vec2 p = bar->global_rect().position;
        uint32_t v = shot.get_rgba8(static_cast<int>(p.x) + x, static_cast<int>(p.y) + y);
        return std::array<int, 3>{int(v >> 24), int((v >> 16) & 0xff), int((v >> 8) & 0xff)};
    };
    // The middle of the picture is the style's flat colour, so it becomes the colour asked for.
    std::array<int, 3> middle = pixel(amber, 100, 8);
    EXPECT_NEAR(middle[0], Color::to8(want.r), 2);
    EXPECT_NEAR(middle[1], Color::to8(want.g), 2);
    EXPECT_NEAR(middle[2], Color::to8(want.b), 2);
    // The outline stays darker than the middle, as on the plain bar, in the new colour.
    std::array<int, 3> edge = pixel(amber, 100, 0);
    std::array<int, 3> plain_edge = pixel(plain, 100, 0);
    EXPECT_LT(edge[1], middle[1]);
    EXPECT_LT(plain_edge[1], pixel(plain, 100, 8)[1]);
    EXPECT_GT(edge[0], plain_edge[0]);

    amber->clear_fill_color();
    shot = render();
    EXPECT_EQ(pixel(amber, 100, 8), pixel(plain, 100, 8));
}

TEST_F(UiSkin, ASlicedPictureKeepsItsCapsAndStretchesOnlyItsMiddle) {
    const char* path = "assets/UI/characters_profiles/journal_decorate_page/materials_scroll.png";
    const Image* rail = screen_.textures().image(path);
    ASSERT_TRUE(rail);
    const int w = rail->width(), h = rail->height();
    auto* sliced = place<TextureRect>({40, 10, float(w), 200});
    sliced->set_expand(true);
    sliced->set_texture_path(path);
    sliced->set_slices({0, 20, 0, 20});
    Image shot = render();
    EXPECT_EQ(same_block(shot, {40, 10}, *rail, 0, 0, w, 20), 0);
    EXPECT_EQ(same_block(shot, {40, 190}, *rail, 0, h - 20, w, h), 0);
    // Halfway down the middle shows the middle of the picture's own middle.
    EXPECT_EQ(same_block(shot, {40, 110}, *rail, 0, h / 2, w, h / 2 + 1), 0);
}

}  // namespace
}  // namespace engine
