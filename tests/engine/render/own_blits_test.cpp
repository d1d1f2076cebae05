// The software renderer's own blits against SDL's: each scene is drawn twice,
// once through SDL alone and once with the canvas drawing in memory, and the
// two pictures must match to the byte.

#include <SDL.h>
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <functional>
#include <memory>
#include <ostream>
#include <string>

#include "engine/core/scene_tree.h"
#include "engine/render/canvas.h"
#include "engine/render/point_light.h"
#include "engine/render/screen_tint.h"
#include "engine/render/sprite.h"
#include "engine/render/tree_renderer.h"

namespace engine {
namespace {

constexpr int W = 160, H = 120;

// Every channel from a hash of the position, so all alphas and colours meet;
// `clear_every` and `opaque_every` make runs of fully clear and fully opaque pixels.
Image noise(int w, int h, uint32_t seed, int clear_every = 5, int opaque_every = 3) {
    Image img(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            uint32_t v = (static_cast<uint32_t>(x) * 73856093u) ^
                         (static_cast<uint32_t>(y) * 19349663u) ^ (seed * 83492791u);
            v ^= v >> 13;
            v *= 0x5bd1e995u;
            v ^= v >> 15;
            uint32_t alpha = v & 0xff;
            if ((x / 4 + y) % clear_every == 0) alpha = 0;
            if ((x / 4 + y) % opaque_every == 0) alpha = 255;
            img.set_rgba8(x, y, (v & 0xffffff00u) | alpha);
        }
    return img;
}

// `noise` inside a fully clear frame of the given widths (left, top, right, bottom).
Image framed(int w, int h, uint32_t seed, std::array<int, 4> frame) {
    const auto [left, top, right, bottom] = frame;
    const Image inner = noise(w - left - right, h - top - bottom, seed);
    Image img(w, h);
    for (int y = 0; y < inner.height(); ++y)
        for (int x = 0; x < inner.width(); ++x)
            img.set_rgba8(x + left, y + top, inner.get_rgba8(x, y));
    return img;
}

// A canvas over a target texture on a software renderer of its own.
struct Rig {
    explicit Rig(bool own) {
        SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
        surface = SDL_CreateRGBSurfaceWithFormat(0, W, H, 32, SDL_PIXELFORMAT_ARGB8888);
        renderer = SDL_CreateSoftwareRenderer(surface);
        target =
            SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, W, H);
        canvas = std::make_unique<Canvas>(renderer, target);
        canvas->set_own_blits(own);
        pictures = {TextureRegion::whole(canvas->create_texture(noise(24, 18, 1))),
                    TextureRegion::whole(canvas->create_texture(noise(16, 16, 2, 1000, 1))),
                    TextureRegion::whole(canvas->create_texture(noise(W, H, 3)))};
        glow = TextureRegion::whole(canvas->create_texture(noise(32, 32, 4, 7, 1000)));
    }
    ~Rig() {
        pictures = {};
        glow = {};
        canvas.reset();
        SDL_DestroyTexture(target);
        SDL_DestroyRenderer(renderer);
        SDL_FreeSurface(surface);
    }
    Rig(const Rig&) = delete;
    Rig& operator=(const Rig&) = delete;

    SDL_Surface* surface = nullptr;
    SDL_Renderer* renderer = nullptr;
    SDL_Texture* target = nullptr;
    std::unique_ptr<Canvas> canvas;
    // A blended picture, an opaque one and one the size of the target.
    std::array<TextureRegion, 3> pictures;
    TextureRegion glow;
};

using Scene = std::function<void(Rig&)>;

struct Case {
    const char* name;
    Scene draw;
};

void PrintTo(const Case& c, std::ostream* os) {
    *os << c.name;
}

void expect_same(const Image& sdl, const Image& own, const std::string& name) {
    ASSERT_EQ(sdl.width(), own.width()) << name;
    int mismatched = 0, first_x = -1, first_y = -1;
    for (int y = 0; y < sdl.height(); ++y)
        for (int x = 0; x < sdl.width(); ++x)
            if (sdl.get_rgba8(x, y) != own.get_rgba8(x, y) && mismatched++ == 0)
                first_x = x, first_y = y;
    EXPECT_EQ(mismatched, 0) << name << ": first at " << first_x << "," << first_y << " SDL "
                             << std::hex << sdl.get_rgba8(first_x, first_y) << " own "
                             << own.get_rgba8(first_x, first_y);
}

class OwnBlits : public testing::TestWithParam<Case> {};

TEST_P(OwnBlits, DrawLikeSdlToTheByte) {
    Image pictures[2];
    for (int own = 0; own < 2; ++own) {
        Rig rig(own == 1);
        rig.canvas->clear(Color(0.2f, 0.4f, 0.6f, 1.0f));
        GetParam().draw(rig);
        // Drawing goes on after a read, as a frame captured midway does.
        pictures[own] = rig.canvas->read_pixels();
        rig.canvas->draw_texture(rig.pictures[0], {3, 3});
        pictures[own] = rig.canvas->read_pixels();
    }
    expect_same(pictures[0], pictures[1], GetParam().name);
}

void pictures_at_scales(Rig& r) {
    Canvas& c = *r.canvas;
    c.draw_texture(r.pictures[2], {0, 0});
    c.draw_texture(r.pictures[0], {5, 7});
    c.draw_texture(r.pictures[1], {40, 9});
    c.draw_texture(r.pictures[0], {-6, 100});  // partly past the edges
    c.draw_texture(r.pictures[0], {150, -4});
    for (int f = 2; f <= 3; ++f) {
        c.set_transform(Transform2D::make({30.0f * f, 30.0f}, 0.0f, {float(f), float(f)}));
        c.draw_texture(r.pictures[0], {0, 0});
        c.draw_texture(r.pictures[1], {-2, 10});
    }
}

// Mirrored, partly past the edges and enlarged too; tinted ones are SDL's to draw.
void flipped_pictures(Rig& r) {
    Canvas& c = *r.canvas;
    c.draw_texture(r.pictures[2], {0, 0}, Color(), true);
    c.draw_texture(r.pictures[0], {5, 7}, Color(), true);
    c.draw_texture(r.pictures[0], {35, 7}, Color(), false, true);
    c.draw_texture(r.pictures[1], {65, 7}, Color(), true, true);
    c.draw_texture(r.pictures[0], {-6, 100}, Color(), true);
    c.draw_texture(r.pictures[0], {150, -4}, Color(), true, true);
    c.draw_texture(r.pictures[0], {95, 7}, Color(0.5f, 0.8f, 0.3f, 0.7f), true);
    c.draw_texture(r.pictures[1], {125, 7}, Color(1, 1, 1, 0.74f), true);
    c.draw_texture(r.pictures[0], {125, 40}, Color(1, 1, 1, 0.6f), false, true);
    c.set_transform(Transform2D::make({30, 40}, 0.0f, {2, 2}));
    c.draw_texture(r.pictures[0], {0, 0}, Color(), true);
}

void tinted_pictures(Rig& r) {
    Canvas& c = *r.canvas;
    c.draw_texture(r.pictures[0], {4, 4}, Color(0.5f, 0.8f, 0.3f));
    c.draw_texture(r.pictures[0], {30, 4}, Color(1, 1, 1, 0.6f));
    c.draw_texture(r.pictures[1], {60, 4}, Color(0.9f, 0.2f, 0.7f, 0.45f));
    c.set_modulate(Color(0.7f, 0.7f, 1.0f, 0.8f));
    c.draw_texture(r.pictures[0], {90, 4});
    c.set_modulate(Color());
    c.draw_texture(r.pictures[0], {4, 40}, Color(1.6f, 1.2f, 2.5f));  // brightening passes
    c.set_blend_mode(BlendMode::MULTIPLY);
    c.draw_texture(r.pictures[1], {40, 40});
    c.draw_texture(r.pictures[1], {70, 40}, Color(0.5f, 1, 1));
    c.set_blend_mode(BlendMode::REPLACE);
    c.draw_texture(r.pictures[0], {100, 40});
    c.set_blend_mode(BlendMode::ADD);
    c.draw_texture(r.pictures[0], {130, 40});
    c.set_blend_mode(BlendMode::MIX);
}

void over_a_clear_target(Rig& r) {
    Canvas& c = *r.canvas;
    c.clear(Color(0.3f, 0.1f, 0.5f, 0.4f));
    c.draw_texture(r.pictures[0], {4, 4});
    c.draw_texture(r.pictures[0], {30, 4}, Color(0.2f, 0.9f, 0.4f, 0.7f));
    c.draw_rect({60, 4, 80, 60}, Color(0.9f, 0.5f, 0.1f, 0.5f));
    c.draw_circle({40, 80}, 20, Color(0.1f, 0.7f, 0.9f, 0.6f));
}

void shapes(Rig& r) {
    Canvas& c = *r.canvas;
    c.draw_texture(r.pictures[2], {0, 0});
    c.draw_rounded_box({6, 6, 60, 30}, 8, Color(0.9f, 0.8f, 0.6f, 0.9f), 2,
                       Color(0.3f, 0.2f, 0.1f));
    c.draw_rounded_box({80, 6, 60, 30}, 8, Color(0.2f, 0.8f, 0.6f, 0.85f));
    c.draw_circle({30, 60}, 14, Color(0.8f, 0.2f, 0.4f, 0.7f));
    c.draw_circle({70, 60}, 12, Color(0.1f, 0.1f, 0.9f, 0.8f), false, 3);
    c.draw_polygon({{100, 45}, {150, 55}, {120, 70}, {155, 95}, {95, 85}},
                   {Color(1, 0, 0, 0.9f), Color(0, 1, 0, 0.5f), Color(0, 0, 1, 1),
                    Color(1, 1, 0, 0.3f), Color(0, 1, 1, 0.8f)});
    c.draw_arc({30, 95}, 15, 0.0f, 4.0f, 5, Color(0.5f, 0.9f, 0.2f, 0.85f));
    c.draw_line({50, 80}, {90, 115}, Color(0.9f, 0.9f, 0.9f, 0.8f), 2);
    c.draw_line({50, 110}, {90, 110}, Color(0.1f, 0.9f, 0.9f, 0.8f), 3);
    c.draw_rect({100, 100, 12, 12}, Color(1, 1, 1, 0.5f));
    c.draw_rect({115, 100, 20, 12}, Color(0, 0, 0, 0.7f), false, 2);
    c.set_transform(Transform2D::make({130, 20}, 0.5f, {1, 1}));
    c.draw_rect({-10, -5, 20, 10}, Color(0.4f, 0.3f, 0.9f, 0.9f));
    c.set_transform({});
    c.push_clip({20, 20, 70, 50});
    c.draw_rounded_box({10, 15, 90, 40}, 12, Color(0.5f, 0.5f, 0.2f, 0.8f), 3, Color(1, 1, 1));
    c.pop_clip();
}

void fills(Rig& r) {
    Canvas& c = *r.canvas;
    c.draw_texture(r.pictures[2], {0, 0});
    const BlendMode modes[] = {BlendMode::MIX, BlendMode::MULTIPLY, BlendMode::REPLACE,
                               BlendMode::ADD};
    for (int i = 0; i < 4; ++i) {
        c.set_blend_mode(modes[i]);
        c.draw_rect({5.0f + 38.0f * i, 10, 36, 100}, Color(0.8f, 0.5f, 0.3f, 0.6f));
    }
    c.set_blend_mode(BlendMode::MIX);
    c.push_clip({10, 60, 140, 20});
    c.draw_rect({0, 0, W, H}, Color(0.1f, 0.2f, 0.9f, 0.35f));
    c.pop_clip();
}

void whole_target_passes(Rig& r) {
    Canvas& c = *r.canvas;
    c.draw_texture(r.pictures[2], {0, 0});
    auto map = c.create_streaming(W, H);
    ASSERT_TRUE(map);
    const Image light = noise(W, H, 9, 1000, 1);
    c.write_pixels(*map, [&](uint32_t* px, int pitch) {
        for (int y = 0; y < H; ++y)
            for (int x = 0; x < W; ++x) {
                const uint32_t v = light.get_rgba8(x, y);
                px[y * pitch + x] = 0xff000000u | (v >> 8);
            }
    });
    c.draw_fullscreen(*map, BlendMode::MULTIPLY);
    c.draw_fullscreen(*r.pictures[0].texture, BlendMode::MIX);  // another size: through SDL
    c.push_clip({30, 30, 50, 50});
    c.draw_fullscreen(*map, BlendMode::MULTIPLY);
    c.pop_clip();
}

// What the software path leaves to SDL, between pictures drawn in memory.
void sdl_in_between(Rig& r) {
    Canvas& c = *r.canvas;
    c.draw_texture(r.pictures[2], {0, 0});
    c.draw_texture(r.pictures[0], {10, 10});
    c.set_transform(Transform2D::make({60, 40}, 0.4f, {1.5f, 1.5f}));
    c.draw_texture(r.pictures[0], {-12, -9});
    c.set_transform({});
    c.draw_texture(r.pictures[0], {50, 30});
    c.draw_texture(r.pictures[0], {80, 50}, Color(), true, false);
    c.draw_texture_rect(r.pictures[0], {90, 60, 37, 23});
    c.draw_texture(r.pictures[0], {85, 55});
    auto layer = c.create_target(W, H);
    ASSERT_TRUE(layer);
    c.set_target(layer.get());
    c.clear(Color(0, 0, 0, 0));
    c.draw_circle({80, 60}, 30, Color(1, 0.5f, 0, 0.5f));
    c.set_target(nullptr);
    c.draw_texture(r.pictures[0], {70, 40});
    c.draw_fullscreen(*layer, BlendMode::MIX);
    c.draw_texture(r.pictures[0], {75, 45});
}

// A lit room through the tree renderer: sprites, two lights and the tint.
void lit_room(Rig& r) {
    SceneTree tree;
    auto* floor = tree.root()->make_child<Sprite>("Floor");
    floor->set_texture(r.pictures[2]);
    floor->set_centered(false);
    for (int i = 0; i < 6; ++i) {
        auto* piece = tree.root()->make_child<Sprite>("Piece" + std::to_string(i));
        piece->set_texture(r.pictures[i % 2]);
        piece->set_position({20.0f + 22.0f * i, 30.0f + 11.0f * i});
        if (i == 3) piece->set_scale({2, 2});
    }
    for (int i = 0; i < 2; ++i) {
        auto* lamp = tree.root()->make_child<PointLight>("Lamp" + std::to_string(i));
        lamp->set_texture(r.glow);
        lamp->set_texture_scale(2);
        lamp->set_color(Color(1, 0.85f, 0.6f));
        lamp->set_energy(0.9f);
        lamp->set_position({50.0f + 60.0f * i, 60});
    }
    tree.root()->make_child<ScreenTint>("Dusk")->set_color(Color(0.6f, 0.55f, 0.8f));
    TreeRenderer renderer;
    for (int frame = 0; frame < 2; ++frame) {
        r.canvas->clear(Color(0, 0, 0, 1));
        renderer.draw(tree, *r.canvas);
    }
}

// Boxes stretched by uneven factors, each drawn twice as a still frame draws them: the
// second time from a stretched copy where the canvas blits it uncut. The picture is
// opaque, so only which texel lands where may differ (SDL's stretched blend rounds a
// shade apart from its plain one where a picture is translucent).
void stretched_nine_slices(Rig& r) {
    Canvas& c = *r.canvas;
    c.draw_texture(r.pictures[2], {0, 0});
    const Margins edges{5, 4, 6, 3};
    for (int pass = 0; pass < 2; ++pass) {
        c.draw_nine_slice(r.pictures[1], {4, 4, 71, 37}, edges);
        c.draw_nine_slice(r.pictures[1], {80, 4, 53, 29}, edges);
        c.draw_nine_slice(r.pictures[1], {4, 50, 9, 5}, edges);                   // squeezed
        c.draw_nine_slice(r.pictures[1], {20, 60, 88, 24}, Margins{4, 4, 4, 4});  // middle ×10
        c.draw_nine_slice(r.pictures[1], {140, 90, 43, 41}, edges);               // past the edges
        c.push_clip({10, 90, 50, 20});
        c.draw_nine_slice(r.pictures[1], {4, 85, 61, 31}, edges);
        c.pop_clip();
        c.set_transform(Transform2D::make({90, 50}, 0.0f, {1.5f, 1.75f}));
        c.draw_texture(r.pictures[1], {0, 0});
        c.set_transform({});
    }
}

// Pictures whose clear rows and row ends the canvas skips, then the same textures after
// their pixels change: an atlas page taking wider pictures in, a picture written over.
void clear_edges(Rig& r) {
    Canvas& c = *r.canvas;
    c.draw_texture(r.pictures[2], {0, 0});
    const TextureRegion picture =
        TextureRegion::whole(c.create_texture(framed(30, 26, 5, {6, 4, 3, 7})));
    c.draw_texture(picture, {4, 4});
    c.draw_texture(picture, {40, 4}, Color(), true, true);
    c.draw_texture(picture, {76, 4}, Color(0.6f, 0.9f, 0.4f, 0.8f));
    c.draw_texture(picture, {-10, 100});
    auto page = c.create_texture(Image(48, 48));
    ASSERT_TRUE(page);
    ASSERT_TRUE(c.update_texture(*page, 2, 3, framed(20, 20, 6, {2, 5, 4, 1})));
    const TextureRegion whole_page = TextureRegion::whole(page);
    c.draw_texture(whole_page, {108, 2});
    ASSERT_TRUE(c.update_texture(*page, 14, 10, noise(30, 34, 7)));
    c.draw_texture(whole_page, {108, 54});
    c.draw_texture(whole_page.sub({16, 8, 20, 20}), {60, 40});
    c.write_pixels(*picture.texture, [](uint32_t* px, int pitch) {
        for (int y = 0; y < 26; ++y)
            for (int x = 0; x < 30; ++x) px[y * pitch + x] = 0x80000000u | (x * 8u << 8) | y * 9u;
    });
    c.draw_texture(picture, {4, 60});
}

// A clear painted over whole by an opaque colour, then over by an opaque picture (SDL
// drawing in between), or painted over in part: by the picture cut by the clip, by a
// translucent colour. Only what follows the last clear shows, so each is a scene.
void painted_over(Rig& r, int scene) {
    Canvas& c = *r.canvas;
    const TextureRegion cover = TextureRegion::whole(c.create_texture(noise(W, H, 8, 1000, 1)));
    c.draw_texture(r.pictures[0], {10, 10});
    c.clear(Color(0.7f, 0.2f, 0.2f, 0.5f));
    c.set_transform(Transform2D::make({60, 40}, 0.4f, {1.5f, 1.5f}));
    c.draw_texture(r.pictures[0], {-12, -9});
    c.set_transform({});
    c.clear(Color(0.2f, 0.6f, 0.2f, 1));
    if (scene == 0) {
        c.draw_rect({-20, -20, W + 40, H + 40}, Color(0.3f, 0.5f, 0.2f));
        c.draw_texture(cover, {0, 0});
    } else if (scene == 1) {
        c.push_clip({20, 20, 60, 40});
        c.draw_texture(cover, {0, 0});
        c.pop_clip();
    } else {
        c.draw_rect({0, 0, W, H}, Color(0.2f, 0.3f, 0.9f, 0.5f));
    }
    c.draw_texture(r.pictures[0], {30, 20});
}

INSTANTIATE_TEST_SUITE_P(
    Scenes, OwnBlits,
    testing::Values(Case{"pictures_at_scales", pictures_at_scales},
                    Case{"flipped_pictures", flipped_pictures},
                    Case{"tinted_pictures", tinted_pictures},
                    Case{"over_a_clear_target", over_a_clear_target}, Case{"shapes", shapes},
                    Case{"fills", fills}, Case{"whole_target_passes", whole_target_passes},
                    Case{"sdl_in_between", sdl_in_between}, Case{"lit_room", lit_room},
                    Case{"stretched_nine_slices", stretched_nine_slices},
                    Case{"clear_edges", clear_edges},
                    Case{"painted_over_whole", [](Rig& r) { painted_over(r, 0); }},
                    Case{"painted_over_in_a_clip", [](Rig& r) { painted_over(r, 1); }},
                    Case{"painted_over_translucent", [](Rig& r) { painted_over(r, 2); }}),
    [](const testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace engine
