// Photos beside one busy frame of the same run: the busy room of the game's own art with
// the heads-up display over it (see busy_room_hud.h), drawn into the logical canvas on
// the software renderer. A photo is the canvas read back, a crop of it wider than the
// stored limit resized with Lanczos, and the PNG written, as the shutter does it. The
// album then opens over 100 stored photos the first time (each file read and cut to a
// thumbnail) and again (nothing read). `x_busy` is each median over the busy frame's
// median, measured right before it; `files_read_again` must stay 0.
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "bench/busy_room_hud.h"

#include "engine/core/scene_tree.h"
#include "engine/io/content.h"
#include "engine/render/canvas.h"
#include "engine/render/texture_cache.h"
#include "engine/render/tree_renderer.h"
#include "engine/text/text_engine.h"
#include "game/progress/photo_system.h"
#include "game/state/game_state.h"
#include "game/state/services.h"
#include "game/ui/album.h"

namespace {

using namespace engine;
using Clock = std::chrono::steady_clock;

constexpr int W = 1280, H = 720;
constexpr int BUSY_FRAMES = 60, PHOTOS = 10, OPENINGS = 5;
constexpr int ALBUM_SIZE = static_cast<int>(game::MAX_PHOTOS);
// The landscape viewfinder's size, and a crop past the width limit.
constexpr Rect2 VIEWFINDER{390.4f, 126.8f, 499.2f, 374.4f};
constexpr Rect2 WIDE{0, 0, 1280, 720};

double ms_since(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

double median(std::vector<double> times) {
    if (times.empty()) return 0.0;
    std::sort(times.begin(), times.end());
    return times[times.size() / 2];
}

// The busy screen with the album among its panels.
class AlbumScreen : public bench::BusyRoomHud {
  public:
    using BusyRoomHud::BusyRoomHud;
    game::Album* add_album() { return add_panel<game::Album>(); }
    game::Services& services() { return *services_; }
    // The microsecond clock photo names are read from, as a running game's moves on.
    void tick() { clock_.advance_ms(1); }
};

class Rig {
  public:
    Rig() : content_(Content::find_root({})) {
        surface_ = SDL_CreateRGBSurfaceWithFormat(0, W, H, 32, SDL_PIXELFORMAT_ARGB8888);
        renderer_ = surface_ ? SDL_CreateSoftwareRenderer(surface_) : nullptr;
        if (!renderer_) return;
        target_ =
            SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, W, H);
        SDL_SetTextureBlendMode(target_, SDL_BLENDMODE_NONE);
        canvas_ = std::make_unique<Canvas>(renderer_, target_);
        text_ = TextEngine::from_content(content_.root());
        canvas_->set_text_backend(text_.get());
        textures_ = std::make_unique<TextureCache>(*canvas_, content_);
        tree_ = std::make_unique<SceneTree>();
        screen_ = std::make_unique<AlbumScreen>(*tree_, content_, *text_, *textures_);
        photos().set_scene({[this] { return canvas_->read_pixels(); }, {}, {}});
    }
    ~Rig() {
        tree_.reset();
        screen_.reset();
        textures_.reset();
        if (text_) text_->release_textures();
        canvas_.reset();
        if (target_) SDL_DestroyTexture(target_);
        if (renderer_) SDL_DestroyRenderer(renderer_);
        if (surface_) SDL_FreeSurface(surface_);
    }
    Rig(const Rig&) = delete;
    Rig& operator=(const Rig&) = delete;

    bool ready() const { return screen_ && screen_->ready(); }
    game::PhotoSystem& photos() { return screen_->services().photo_system(); }
    game::GameState& state() { return screen_->services().game_state(); }
    AlbumScreen& screen() { return *screen_; }
    SceneTree& tree() { return *tree_; }

    void busy_frame() {
        screen_->step();
        canvas_->clear(Color(0, 0, 0, 1));
        renderer_tree_.draw(*tree_, *canvas_);
        canvas_->flush();
        SDL_SetRenderTarget(renderer_, nullptr);
        SDL_RenderCopy(renderer_, target_, nullptr, nullptr);
        SDL_RenderPresent(renderer_);
        SDL_SetRenderTarget(renderer_, target_);
    }
    double busy_median() {
        std::vector<double> times;
        for (int i = 0; i < BUSY_FRAMES; ++i) {
            const auto start = Clock::now();
            busy_frame();
            times.push_back(ms_since(start));
        }
        return median(times);
    }

  private:
    Content content_;
    SDL_Surface* surface_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    SDL_Texture* target_ = nullptr;
    std::unique_ptr<Canvas> canvas_;
    std::unique_ptr<TextEngine> text_;
    std::unique_ptr<TextureCache> textures_;
    std::unique_ptr<SceneTree> tree_;
    std::unique_ptr<AlbumScreen> screen_;
    TreeRenderer renderer_tree_;
};

void report(benchmark::State& state, const char* name, double ms, double busy) {
    state.counters[std::string(name) + "_ms"] = ms;
    state.counters[std::string(name) + "_x_busy"] = busy > 0.0 ? ms / busy : 0.0;
}

void BM_PhotoBesideABusyFrame(benchmark::State& state) {
    Rig rig;
    if (!rig.ready()) {
        state.SkipWithError("the busy screen could not be built");
        return;
    }
    for (auto _ : state) {
        for (const auto& [name, rect] :
             {std::pair{"wide", WIDE}, std::pair{"framed", VIEWFINDER}}) {
            const double busy = rig.busy_median();
            std::vector<double> times;
            for (int i = 0; i < PHOTOS; ++i) {
                rig.state().photos = nlohmann::json::array();
                rig.busy_frame();
                rig.screen().tick();
                const auto start = Clock::now();
                const bool taken = !rig.photos().take_photo(rect, {}).empty();
                times.push_back(ms_since(start));
                if (!taken) state.SkipWithError("no photo was stored");
            }
            report(state, name, median(times), busy);
            state.counters["busy_ms"] = busy;
        }
    }
}

void BM_AlbumOfAHundredBesideABusyFrame(benchmark::State& state) {
    Rig rig;
    if (!rig.ready()) {
        state.SkipWithError("the busy screen could not be built");
        return;
    }
    rig.busy_frame();
    rig.state().photos = nlohmann::json::array();
    for (int i = 0; i < ALBUM_SIZE; ++i) {
        rig.screen().tick();
        rig.photos().take_photo(VIEWFINDER, {"pip", "bram"});
    }
    if (static_cast<int>(rig.state().photos.size()) != ALBUM_SIZE) {
        state.SkipWithError("the album could not be filled");
        return;
    }
    for (auto _ : state) {
        const double busy = rig.busy_median();
        std::vector<double> first, again;
        int read_again = 0;
        for (int i = 0; i < OPENINGS; ++i) {
            game::Album* album = rig.screen().add_album();
            auto start = Clock::now();
            album->open();
            rig.tree().frame(1.0 / 60.0);
            first.push_back(ms_since(start));
            album->close();
            const int read = album->thumbs().files_read();
            start = Clock::now();
            album->open();
            rig.tree().frame(1.0 / 60.0);
            again.push_back(ms_since(start));
            read_again += album->thumbs().files_read() - read;
            album->close();
            album->queue_free();
            rig.tree().frame(1.0 / 60.0);
        }
        report(state, "first", median(first), busy);
        report(state, "again", median(again), busy);
        state.counters["busy_ms"] = busy;
        state.counters["files_read_again"] = read_again;
    }
}

}  // namespace

BENCHMARK(BM_PhotoBesideABusyFrame)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_AlbumOfAHundredBesideABusyFrame)->Unit(benchmark::kMillisecond)->Iterations(1);

BENCHMARK_MAIN();
