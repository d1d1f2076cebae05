// One 1280 x 720 frame of the café floor on the software renderer, into a
// render target as the game draws: 600 sprites from 64 pictures in a y-sorted
// room, 40 immediate-drawn shapes, three lamps through the light map and the
// room tint. Beside it, the floors it is measured against: an empty frame and
// one full-screen picture.

#include <SDL.h>
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdlib>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/node_2d.h"
#include "engine/core/rng.h"
#include "engine/core/scene_tree.h"
#include "engine/io/content.h"
#include "engine/render/canvas.h"
#include "engine/render/point_light.h"
#include "engine/render/screen_tint.h"
#include "engine/render/sprite.h"
#include "engine/render/texture_cache.h"
#include "engine/render/tree_renderer.h"

namespace {

using namespace engine;

constexpr int W = 1280, H = 720;
constexpr int SPRITES = 600, PICTURES = 64, SHAPES = 40, LAMPS = 3;

// Labels will be drawn by the text engine; a frame can add them through this.
std::function<void(Canvas&)> g_labels;

Image make_picture(Rng& rng) {
    int w = static_cast<int>(rng.randi_range(24, 72)),
        h = static_cast<int>(rng.randi_range(32, 110));
    Color body(static_cast<float>(rng.randf()), static_cast<float>(rng.randf()),
               static_cast<float>(rng.randf()));
    Image img(w, h);
    // An upright blob with a dark rim and transparent corners, like a prop or a character.
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            float dx = (x + 0.5f - w * 0.5f) / (w * 0.5f), dy = (y + 0.5f - h * 0.5f) / (h * 0.5f);
            float d = dx * dx + dy * dy * 0.6f;
            if (d > 1.0f) continue;
            img.set_pixel(x, y,
                          d > 0.8f ? Color(0.15f, 0.1f, 0.08f) : body.lerp(Color(), dy * 0.3f));
        }
    return img;
}

Image radial_light(int size) {
    Image img(size, size);
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            float dx = (x + 0.5f) / size * 2 - 1, dy = (y + 0.5f) / size * 2 - 1;
            float v = std::max(0.0f, 1.0f - std::sqrt(dx * dx + dy * dy));
            img.set_pixel(x, y, Color(v, v, v, 1));
        }
    return img;
}

// Rugs, counters, bubbles and meters drawn each frame the way the rooms draw them.
class Shapes : public Node2D {
  public:
    void draw(Canvas& c) override {
        for (int i = 0; i < SHAPES; ++i) {
            float x = 60.0f + (i % 10) * 120.0f, y = 80.0f + (i / 10) * 160.0f;
            Color col((i * 37 % 100) / 100.0f, (i * 61 % 100) / 100.0f, 0.6f, 0.85f);
            switch (i % 5) {
                case 0:
                    c.draw_rounded_box({x, y, 90, 40}, 10, col, 2, Color(0, 0, 0, 1));
                    break;
                case 1:
                    c.draw_circle({x + 30, y + 20}, 18, col);
                    break;
                case 2:
                    c.draw_polygon(
                        {{x, y}, {x + 60, y + 10}, {x + 30, y + 20}, {x + 70, y + 50}, {x, y + 40}},
                        col);
                    break;
                case 3:
                    c.draw_arc({x + 30, y + 20}, 20, 0, 4.0f, 5, col);
                    break;
                default:
                    c.draw_line({x, y}, {x + 80, y + 30}, col, 2);
                    break;
            }
        }
    }
};

// The renderer, its target and the scenes; made once for every benchmark.
struct Rig {
    Rig() {
        setenv("SDL_VIDEODRIVER", "dummy", 0);
        SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
        SDL_Init(SDL_INIT_VIDEO);
        surface = SDL_CreateRGBSurfaceWithFormat(0, W, H, 32, SDL_PIXELFORMAT_ARGB8888);
        renderer = SDL_CreateSoftwareRenderer(surface);
        // The logical canvas, in the format the game's screen gives it.
        target =
            SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, W, H);
        canvas = std::make_unique<Canvas>(renderer, target);
        content = std::make_unique<Content>("");
        textures = std::make_unique<TextureCache>(*canvas, *content);

        Image floor_img(W, H);
        for (int y = 0; y < H; ++y)
            for (int x = 0; x < W; ++x)
                floor_img.set_pixel(
                    x, y,
                    ((x / 40 + y / 20) % 2) ? Color(0.8f, 0.7f, 0.55f) : Color(0.75f, 0.62f, 0.5f));
        floor = TextureRegion::whole(canvas->create_texture(floor_img));
        build_room();
    }
    ~Rig() {
        tree.reset();
        textures.reset();
        canvas.reset();
        SDL_DestroyTexture(target);
        SDL_DestroyRenderer(renderer);
        SDL_FreeSurface(surface);
    }

    void build_room() {
        Rng rng(7);
        std::vector<TextureRegion> pics, mirrored;
        for (int i = 0; i < PICTURES; ++i) {
            Image img = make_picture(rng);
            pics.push_back(textures->from_image(img));
            mirrored.push_back(textures->from_image(img.flipped(true, false)));
        }
        tree = std::make_unique<SceneTree>();
        auto* world = tree->root()->make_child<Node2D>("World");
        auto* floor_sprite = world->make_child<Sprite>("Floor");
        floor_sprite->set_texture(floor);
        floor_sprite->set_centered(false);
        auto* room = world->make_child<Node2D>("Room");
        room->set_y_sort_enabled(true);
        for (int i = 0; i < SPRITES; ++i) {
            auto* s = room->make_child<Sprite>("Piece");
            int pic = i % PICTURES;
            s->set_texture(pics[pic]);
            if (rng.chance(0.3)) {
                s->set_flip_h(true);
                s->set_mirrored_texture(mirrored[pic]);
            }
            s->set_centered(false);
            s->set_offset({-pics[pic].size().x * 0.5f, -pics[pic].size().y});
            s->set_position({static_cast<float>(rng.randf_range(0, W)),
                             static_cast<float>(rng.randf_range(40, H + 40))});
            if (rng.chance(0.5)) s->set_light_mask(2);
        }
        world->make_child<Shapes>();
        auto* tint = world->make_child<ScreenTint>();
        tint->set_color(Color(0.62f, 0.6f, 0.78f));
        TextureRegion glow = textures->from_image(radial_light(256));
        for (int i = 0; i < LAMPS; ++i) {
            auto* lamp = world->make_child<PointLight>("Lamp");
            lamp->set_texture(glow);
            lamp->set_texture_scale(2.0f);
            lamp->set_color(Color(1.0f, 0.85f, 0.6f));
            lamp->set_energy(0.8f);
            lamp->set_position({200.0f + i * 440.0f, 300.0f});
            lamps.push_back(lamp);
        }
    }

    void finish() {
        canvas->flush();
        SDL_RenderFlush(renderer);
    }

    SDL_Surface* surface = nullptr;
    SDL_Renderer* renderer = nullptr;
    SDL_Texture* target = nullptr;
    std::unique_ptr<Canvas> canvas;
    std::unique_ptr<Content> content;
    std::unique_ptr<TextureCache> textures;
    std::unique_ptr<SceneTree> tree;
    std::vector<PointLight*> lamps;
    TextureRegion floor;
    TreeRenderer renderer_tree;
};

Rig& rig() {
    static Rig r;
    return r;
}

void BM_EmptyFrame(benchmark::State& state) {
    Rig& r = rig();
    for (auto _ : state) {
        r.canvas->clear(Color(0, 0, 0, 1));
        r.finish();
    }
}

void BM_FullScreenPicture(benchmark::State& state) {
    Rig& r = rig();
    for (auto _ : state) {
        r.canvas->clear(Color(0, 0, 0, 1));
        r.canvas->draw_texture(r.floor, {0, 0});
        r.finish();
    }
}

// state.range(0): 1 when the lamps leave standing objects (light mask 2) alone.
void BM_CafeFrame(benchmark::State& state) {
    Rig& r = rig();
    for (PointLight* lamp : r.lamps) lamp->set_item_cull_mask(state.range(0) ? 1u : 0xffffffffu);
    for (auto _ : state) {
        r.canvas->clear(Color(0, 0, 0, 1));
        r.renderer_tree.draw(*r.tree, *r.canvas);
        if (g_labels) g_labels(*r.canvas);
        r.finish();
    }
    state.counters["items"] = r.renderer_tree.items_drawn_last_frame();
}

BENCHMARK(BM_EmptyFrame)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FullScreenPicture)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CafeFrame)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
