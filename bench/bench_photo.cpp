// Photos beside one busy frame of the same run: the busy room of the game's own art with
// the heads-up display over it (see busy_room_hud.h), drawn into the logical canvas on
// the software renderer. A photo is the canvas read back, a crop of it wider than the
// stored limit resized with Lanczos, and the PNG written, as the shutter does it. The
// album then opens over 100 stored photos the first time (each file read and cut to a
// thumbnail) and again (nothing read). `x_busy` is each median over the busy frame's
// median, measured right before it; `files_read_again` must stay 0.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "bench/bench_canvas.h"
#include "bench/busy_room_hud.h"
#include "bench/frame_times.h"

#include "engine/core/scene_tree.h"
#include "engine/render/canvas.h"
#include "engine/render/tree_renderer.h"
#include "game/progress/photo_system.h"
#include "game/state/game_state.h"
#include "game/state/services.h"
#include "game/ui/album.h"

namespace {

using namespace engine;
using bench::Clock;
using bench::median;
using bench::ms_since;

constexpr int W = 1280, H = 720;
constexpr int BUSY_FRAMES = 60, PHOTOS = 10, OPENINGS = 5;
constexpr int ALBUM_SIZE = static_cast<int>(game::MAX_PHOTOS);
// The landscape viewfinder's size, and a crop past the width limit.
constexpr Rect2 VIEWFINDER{390.4f, 126.8f, 499.2f, 374.4f};
constexpr Rect2 WIDE{0, 0, 1280, 720};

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
    Rig() : out_(W, H, bench::BenchCanvas::Output::SOFTWARE) {
        if (!out_.ready()) return;
        tree_ = std::make_unique<SceneTree>();
        screen_ =
            std::make_unique<AlbumScreen>(*tree_, out_.content(), out_.text(), out_.textures());
        photos().set_scene({[this] { return out_.canvas().read_pixels(); }, {}, {}});
    }
    ~Rig() {
        tree_.reset();
        screen_.reset();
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
        out_.canvas().clear(Color(0, 0, 0, 1));
        renderer_tree_.draw(*tree_, out_.canvas());
        out_.show();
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
    bench::BenchCanvas out_;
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
