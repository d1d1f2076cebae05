// One 1280 x 720 frame of a busy café floor, loaded from a scene file through
// the texture cache and drawn as the game draws it (into the logical canvas,
// then shown): 600 sprites from 64 pictures in a y-sorted room, 150 labels
// (Chinese and emoji among them, a tenth changing text every frame), 40
// immediate-drawn shapes, three lamps through the light map and the room tint.
// Then the busy room of the game's own art (see busy_room.h), the same with the heads-up
// display over it (see busy_room_hud.h), the order board while a dish cooks and while a
// latte is poured as art at the coffee machine (see cooking_board.h), the board's station
// stage alone cooking and serving,
// with its art and with its drawn stand-ins (see cooking_stage.h), and the furnished main
// room as the game builds it (see furnished_main_room.h), its evening lamps and tint on,
// twelve guest bodies walking it under their bubbles and badges and the avatar carrying a
// tray (see main_room_visitors.h), and the moonlit terrace at night with eight lounge
// guests at its tables (see terrace_guests.h).
//
// Both are given as ratios to a floor measured in the same run: on the
// software renderer, SDL itself drawing one opaque full-screen picture
// straight to its output (no canvas, no target texture, no blending); on the
// accelerated renderer, its empty frame. `x_floor` is the median frame over
// the floor's median frame, `p99_x_floor` the 99th percentile over it; the
// floor is timed again right before each such case, so a machine shared with
// other work loads both alike. The canvas's own empty and picture frames stay
// beside them as figures.
//
// Software renderer always; the accelerated renderer (OpenGL) when a display
// offers one, e.g. `SDL_RENDER_DRIVER=opengl xvfb-run -a bench/bench_frame`.

#include <SDL.h>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "bench/bar_board.h"
#include "bench/bench_canvas.h"
#include "bench/busy_room.h"
#include "bench/busy_room_hud.h"
#include "bench/cooking_board.h"
#include "bench/cooking_stage.h"
#include "bench/frame_times.h"
#include "bench/furnished_main_room.h"
#include "bench/main_room_visitors.h"
#include "bench/terrace_guests.h"

#include "engine/core/scene_tree.h"
#include "engine/io/content.h"
#include "engine/render/canvas.h"
#include "engine/render/label_2d.h"
#include "engine/render/render_types.h"
#include "engine/render/texture_cache.h"
#include "engine/render/tree_renderer.h"
#include "engine/scene/scene_loader.h"
#include "engine/scene/scene_types.h"
#include "engine/text/text_engine.h"

namespace {

using namespace engine;

constexpr int W = 1280, H = 720;
constexpr const char* SCENE = "scenes/tests/bench_frame.json";
constexpr const char* TICKER_GROUP = "ticker";
// Frames the floor is timed over before each case measured against it.
constexpr int WARM_UP_FRAMES = 30, FLOOR_FRAMES = 300;

enum class Backend { SOFTWARE, ACCELERATED };

using bench::Clock;
using bench::ms_since;
using bench::percentile;

// A scene tree of its own with what draws it.
struct Scene {
    SceneTree tree;
    TreeRenderer renderer;
};

// A renderer with the logical canvas as its target, the services and the scenes.
class Rig {
  public:
    explicit Rig(Backend backend)
        : backend_(backend),
          out_(W, H,
               backend == Backend::SOFTWARE ? bench::BenchCanvas::Output::SOFTWARE
                                            : bench::BenchCanvas::Output::ACCELERATED,
               "bench_frame"),
          content_(out_.content()) {
        if (!out_.ready()) return;
        renderer_ = out_.renderer();
        target_ = out_.target();
        canvas_ = &out_.canvas();
        text_ = &out_.text();
        textures_ = &out_.textures();
        register_scene_types(types_);
        register_render_types(types_, *textures_);
        SceneLoader loader(types_, content_);
        cafe_root_ = cafe_->tree.root()->add_child(loader.instance(SCENE));
        tickers_ = cafe_->tree.nodes_in_group<Label2D>(TICKER_GROUP);
        busy_room_ = std::make_unique<bench::BusyRoom>(*busy_->tree.root(), *textures_);
        busy_hud_ = std::make_unique<bench::BusyRoomHud>(busy_hud_scene_->tree, content_, *text_,
                                                         *textures_);
        board_ =
            std::make_unique<bench::CookingBoard>(board_scene_->tree, content_, *text_, *textures_);
        latte_ =
            std::make_unique<bench::LatteBoard>(latte_scene_->tree, content_, *text_, *textures_);
        bar_ = std::make_unique<bench::BarBoard>(bar_scene_->tree, content_, *text_, *textures_);
        cooking_ =
            std::make_unique<bench::CookingStage>(*cooking_scene_->tree.root(), *textures_, true);
        drawn_cooking_ =
            std::make_unique<bench::CookingStage>(*drawn_scene_->tree.root(), *textures_, false);
        main_room_ = std::make_unique<bench::FurnishedMainRoom>(main_->tree, *textures_, content_);
        if (main_room_->ready())
            visitors_ = std::make_unique<bench::MainRoomVisitors>(main_->tree, *main_room_,
                                                                  *textures_, *text_, content_);
        terrace_guests_ =
            std::make_unique<bench::TerraceGuests>(terrace_->tree, *textures_, *text_, content_);
        floor_ = TextureRegion::whole(canvas_->create_texture(floor_picture()));
        raw_floor_ = make_raw_floor();
    }
    ~Rig() {
        // The board's services hold its clock and translation: the tree goes first.
        board_scene_.reset();
        board_.reset();
        latte_scene_.reset();
        latte_.reset();
        bar_scene_.reset();
        bar_.reset();
        busy_hud_scene_.reset();
        busy_hud_.reset();
        cafe_.reset();
        busy_.reset();
        cooking_scene_.reset();
        drawn_scene_.reset();
        main_.reset();
        main_room_.reset();
        terrace_.reset();
        terrace_guests_.reset();
        if (raw_floor_) SDL_DestroyTexture(raw_floor_);
    }
    Rig(const Rig&) = delete;
    Rig& operator=(const Rig&) = delete;

    bool ready() const {
        return cafe_root_ != nullptr && floor_.valid() && raw_floor_ && board_ &&
               board_->cooking() && latte_ && latte_->pouring() && bar_ && bar_->shaking() &&
               visitors_ && visitors_->ready() && busy_hud_ && busy_hud_->ready() &&
               terrace_guests_ && terrace_guests_->ready();
    }
    std::string renderer_name() const {
        SDL_RendererInfo info{};
        if (renderer_) SDL_GetRendererInfo(renderer_, &info);
        return info.name ? info.name : "none";
    }

    // SDL alone: the floor of the software renderer.
    void raw_picture_frame() {
        SDL_SetRenderTarget(renderer_, nullptr);
        SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
        SDL_RenderClear(renderer_);
        SDL_RenderCopy(renderer_, raw_floor_, nullptr, nullptr);
        SDL_RenderPresent(renderer_);
        SDL_SetRenderTarget(renderer_, target_);
    }
    void empty_frame() {
        canvas_->clear(Color(0, 0, 0, 1));
        show();
    }
    void picture_frame() {
        canvas_->clear(Color(0, 0, 0, 1));
        canvas_->draw_texture(floor_, {0, 0});
        show();
    }
    void cafe_frame() {
        ++frame_;
        for (Label2D* label : tickers_) label->set_text("Order #" + std::to_string(frame_));
        draw(*cafe_);
    }
    void busy_room_frame() {
        busy_room_->step();
        draw(*busy_);
    }
    void busy_room_hud_frame() {
        busy_hud_->step();
        draw(*busy_hud_scene_, false);
    }
    void cooking_frame() {
        cooking_->step();
        draw(*cooking_scene_);
    }
    void drawn_cooking_frame() {
        drawn_cooking_->step();
        draw(*drawn_scene_);
    }
    void main_room_frame() {
        visitors_->step();
        draw(*main_);
    }
    void terrace_bar_frame() { draw(*terrace_); }
    void cooking_board_frame() {
        board_->step();
        draw(*board_scene_, false);
    }
    void latte_art_frame() {
        latte_->step();
        draw(*latte_scene_, false);
    }
    void bar_board_frame() {
        bar_->step();
        draw(*bar_scene_, false);
    }

    // The floor's frame: SDL's own picture frame in software, the empty frame on a GPU.
    void floor_frame() {
        if (backend_ == Backend::SOFTWARE)
            raw_picture_frame();
        else
            empty_frame();
    }
    // The floor's median frame, timed now.
    double floor_ms() {
        for (int i = 0; i < WARM_UP_FRAMES; ++i) floor_frame();
        std::vector<double> times;
        for (int i = 0; i < FLOOR_FRAMES; ++i) {
            const auto start = Clock::now();
            floor_frame();
            times.push_back(ms_since(start));
        }
        return percentile(times, 0.5);
    }

    int items() const { return last_ ? last_->renderer.items_drawn_last_frame() : 0; }
    int pages() const { return textures_->page_count(); }

  private:
    static Image floor_picture() {
        Image img(W, H);
        for (int y = 0; y < H; ++y)
            for (int x = 0; x < W; ++x)
                img.set_pixel(
                    x, y,
                    ((x / 40 + y / 20) % 2) ? Color(0.8f, 0.7f, 0.55f) : Color(0.75f, 0.62f, 0.5f));
        return img;
    }
    // In the output's own format, so SDL copies it row by row.
    SDL_Texture* make_raw_floor() const {
        const Image img = floor_picture();
        std::vector<uint32_t> argb(static_cast<size_t>(W) * H);
        SDL_ConvertPixels(W, H, SDL_PIXELFORMAT_ABGR8888, img.data(), img.pitch(),
                          SDL_PIXELFORMAT_ARGB8888, argb.data(), W * 4);
        SDL_Texture* tex =
            SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, W, H);
        if (!tex) return nullptr;
        SDL_UpdateTexture(tex, nullptr, argb.data(), W * 4);
        SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_NONE);
        return tex;
    }

    // `advance` false: the scene's own step has run the tree's frame.
    void draw(Scene& scene, bool advance = true) {
        last_ = &scene;
        if (advance) scene.tree.frame(1.0 / 60.0);
        canvas_->clear(Color(0, 0, 0, 1));
        scene.renderer.draw(scene.tree, *canvas_);
        show();
    }

    void show() { out_.show(); }

    Backend backend_;
    bench::BenchCanvas out_;
    const Content& content_;
    SDL_Renderer* renderer_ = nullptr;
    SDL_Texture* target_ = nullptr;
    SDL_Texture* raw_floor_ = nullptr;
    Canvas* canvas_ = nullptr;
    TextEngine* text_ = nullptr;
    TextureCache* textures_ = nullptr;
    TypeRegistry types_;
    std::unique_ptr<Scene> cafe_ = std::make_unique<Scene>(), busy_ = std::make_unique<Scene>(),
                           main_ = std::make_unique<Scene>();
    std::unique_ptr<Scene> cooking_scene_ = std::make_unique<Scene>(),
                           drawn_scene_ = std::make_unique<Scene>();
    Scene* last_ = nullptr;
    Node* cafe_root_ = nullptr;
    std::unique_ptr<bench::BusyRoom> busy_room_;
    std::unique_ptr<Scene> busy_hud_scene_ = std::make_unique<Scene>();
    std::unique_ptr<bench::BusyRoomHud> busy_hud_;
    std::unique_ptr<bench::CookingStage> cooking_, drawn_cooking_;
    std::unique_ptr<Scene> board_scene_ = std::make_unique<Scene>();
    std::unique_ptr<bench::CookingBoard> board_;
    std::unique_ptr<Scene> latte_scene_ = std::make_unique<Scene>();
    std::unique_ptr<bench::LatteBoard> latte_;
    std::unique_ptr<Scene> bar_scene_ = std::make_unique<Scene>();
    std::unique_ptr<bench::BarBoard> bar_;
    std::unique_ptr<bench::FurnishedMainRoom> main_room_;
    std::unique_ptr<bench::MainRoomVisitors> visitors_;
    std::unique_ptr<Scene> terrace_ = std::make_unique<Scene>();
    std::unique_ptr<bench::TerraceGuests> terrace_guests_;
    std::vector<Label2D*> tickers_;
    TextureRegion floor_;
    long frame_ = 0;
};

enum class Ratio { NONE, TO_FLOOR };

void run(benchmark::State& state, Rig& rig, void (Rig::*frame)(), Ratio ratio) {
    if (!rig.ready()) {
        state.SkipWithError("the scene or its pictures could not be loaded");
        return;
    }
    const double floor = ratio == Ratio::TO_FLOOR ? rig.floor_ms() : 0.0;
    for (int i = 0; i < WARM_UP_FRAMES; ++i) (rig.*frame)();
    std::vector<double> times;
    for (auto _ : state) {
        const auto start = Clock::now();
        (rig.*frame)();
        times.push_back(ms_since(start));
    }
    const double median = percentile(times, 0.5), p99 = percentile(times, 0.99);
    state.SetLabel(rig.renderer_name());
    state.counters["median_ms"] = median;
    state.counters["p99_ms"] = p99;
    if (ratio == Ratio::TO_FLOOR) {
        state.counters["x_floor"] = median / floor;
        state.counters["p99_x_floor"] = p99 / floor;
    }
    state.counters["items"] = rig.items();
    state.counters["pages"] = rig.pages();
}

void register_backend(Backend backend, const std::string& prefix, Rig& rig) {
    struct Case {
        const char* name;
        void (Rig::*frame)();
        Ratio ratio;
    };
    const bool software = backend == Backend::SOFTWARE;
    std::vector<Case> cases;
    if (software) cases.push_back({"Floor", &Rig::raw_picture_frame, Ratio::NONE});
    cases.push_back({"EmptyFrame", &Rig::empty_frame, Ratio::NONE});
    cases.push_back({"FullScreenPicture", &Rig::picture_frame, Ratio::NONE});
    cases.push_back({"CafeFrame", &Rig::cafe_frame, Ratio::TO_FLOOR});
    cases.push_back({"BusyRoomFrame", &Rig::busy_room_frame, Ratio::TO_FLOOR});
    cases.push_back({"BusyRoomHudFrame", &Rig::busy_room_hud_frame, Ratio::TO_FLOOR});
    cases.push_back({"CookingStageFrame", &Rig::cooking_frame, Ratio::TO_FLOOR});
    cases.push_back({"DrawnCookingStageFrame", &Rig::drawn_cooking_frame, Ratio::TO_FLOOR});
    cases.push_back({"CookingBoardFrame", &Rig::cooking_board_frame, Ratio::TO_FLOOR});
    cases.push_back({"LatteArtBoardFrame", &Rig::latte_art_frame, Ratio::TO_FLOOR});
    cases.push_back({"BarBoardFrame", &Rig::bar_board_frame, Ratio::TO_FLOOR});
    cases.push_back({"MainRoomFrame", &Rig::main_room_frame, Ratio::TO_FLOOR});
    cases.push_back({"TerraceBarFrame", &Rig::terrace_bar_frame, Ratio::TO_FLOOR});
    for (const Case& c : cases)
        benchmark::RegisterBenchmark((prefix + "/" + c.name).c_str(), [&rig,
                                                                       c](benchmark::State& s) {
            run(s, rig, c.frame, c.ratio);
        })->Unit(benchmark::kMillisecond);
}

// The accelerated renderer only where SDL offers a real video driver with one.
bool has_accelerated_video() {
    const char* driver = SDL_GetCurrentVideoDriver();
    if (!driver || std::string(driver) == "dummy" || std::string(driver) == "offscreen")
        return false;
    for (int i = 0; i < SDL_GetNumRenderDrivers(); ++i) {
        SDL_RendererInfo info{};
        if (SDL_GetRenderDriverInfo(i, &info) == 0 && (info.flags & SDL_RENDERER_ACCELERATED))
            return true;
    }
    return false;
}

}  // namespace

int main(int argc, char** argv) {
    SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
    SDL_SetHint(SDL_HINT_RENDER_VSYNC, "0");
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
        // No display at all: the software renderer needs none.
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        if (SDL_Init(SDL_INIT_VIDEO) != 0) return 1;
    }
    benchmark::Initialize(&argc, argv);
    {
        Rig software(Backend::SOFTWARE);
        register_backend(Backend::SOFTWARE, "Software", software);
        std::unique_ptr<Rig> accelerated;
        if (has_accelerated_video()) {
            accelerated = std::make_unique<Rig>(Backend::ACCELERATED);
            if (accelerated->ready())
                register_backend(Backend::ACCELERATED, "Accelerated", *accelerated);
            else
                accelerated.reset();
        }
        benchmark::RunSpecifiedBenchmarks();
        benchmark::Shutdown();
    }
    SDL_Quit();
    return 0;
}
