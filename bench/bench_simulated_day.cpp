// A whole café day of the day-2 fixture story on the real game screen, undrawn: the
// morning as a player does it, then the pilot alone, the floor's invariants checked every
// frame, as `--simulate-days` runs it. `sim_per_wall` is simulated seconds per wall
// second; the goal is at least 50.
#include <benchmark/benchmark.h>

#include <stdlib.h>

#include <filesystem>
#include <memory>
#include <string>

#include "engine/core/scene_tree.h"
#include "engine/platform/app.h"
#include "engine/text/text_engine.h"
#include "game/boot/app_time_control.h"
#include "game/boot/day_simulation.h"
#include "game/boot/game_screen.h"
#include "game/boot/world_types.h"
#include "game/cafe/main_room.h"
#include "game/save/save_system.h"
#include "game/sound/sfx.h"
#include "game/state/game_state_fonts.h"
#include "game/state/services.h"
#include "game/world/world.h"

namespace {

namespace fs = std::filesystem;

// Copies a fixture story into a temporary user folder, starts a headless app on it, opens the
// world and lets DaySimulation play one day. Only the simulation runs with the benchmark timer on;
// setup, teardown and cleanup are paused. The speed counter rests instead on the simulated and
// wall seconds that the simulation reports for the day. A failed step marks the benchmark as
// skipped with a message and returns.
constexpr const char* STORY = "tests/fixtures/saves/cafe_day.json";

void BM_SimulatedCafeDay(benchmark::State& st) {
    const char* content = std::getenv("BW_CONTENT_DIR");
    // Without BW_CONTENT_DIR the content is looked for in the working directory, so the bench must
    // then be started from the content root.
    const fs::path root = content ? fs::path(content) : fs::current_path();
    double simulated = 0, wall = 0;
    for (auto _ : st) {
        st.PauseTiming();
        std::string pattern = (fs::temp_directory_path() / "bw_bench_XXXXXX").string();
        if (!mkdtemp(pattern.data())) {
            st.SkipWithError("no temporary folder");
            return;
        }
        const fs::path user(pattern);
        // The app works on this copy, so the fixture itself stays as it is between runs.
        fs::copy_file(root / STORY, user / "save_0.json");
        engine::AppConfig config;
        config.headless = true;
        config.seed = 7;
        config.user_dir = user.string();
        config.content_dir = root.string();
        config.audio = game::sfx_audio_config();
        // Declared outside the block so that the fonts outlive the app and the services started
        // with them; they can only be filled once the app has initialised.
        auto fonts = std::unique_ptr<game::GameStateFonts>();
        {
            engine::App app(std::move(config));
            if (!app.init()) {
                st.SkipWithError("the app did not start");
                return;
            }
            fonts = std::make_unique<game::GameStateFonts>(app.text().fonts());
            game::AppTimeControl time(app);
            game::register_world_types(app.types(), &app.textures());
            game::Services& services = game::start_services(app, *fonts);
            game::World* world = game::open_world(app, services, time);
            // Guards against a null world here, and the check below rules out a null room, because
            // the simulation takes the room by reference.
            auto* room =
                world ? world->current_scene()->get_node_as<game::MainRoom>("MainRoom") : nullptr;
            if (!room || !room->service()) {
                st.SkipWithError("no main room");
                return;
            }
            // Advances the tree by scaled time and returns the seconds actually simulated. With a
            // time scale of 4, a dt of 0.02 moves the tree 0.08 s. The scale is read on each call,
            // so a change made during the day counts from the next frame.
            game::DaySimulation simulation(services, *room, [&app](double dt) {
                const double seconds = dt * app.time_scale();
                app.tree().frame(seconds);
                return seconds;
            });
            st.ResumeTiming();
            // An empty result means that the day ran without a broken rule; otherwise the text
            // becomes the skip message.
            const std::string broken = simulation.run(1, [&](const game::SimulatedDay& day) {
                simulated += day.simulated_seconds;
                wall += day.wall_seconds;
            });
            st.PauseTiming();
            if (!broken.empty()) {
                st.SkipWithError(broken.c_str());
                return;
            }
        }
        // Runs after the block has closed, so the app is already gone when its user folder is
        // deleted.
        fs::remove_all(user);
        // Balances the pause above: the library expects a running timer when the loop goes round
        // or ends.
        st.ResumeTiming();
    }
    // For example, 600 simulated seconds in 10 wall seconds give 60. Zero stands in when no wall
    // time was recorded, avoiding a division by zero.
    st.counters["sim_per_wall"] = wall > 0 ? simulated / wall : 0;
}
// Fixed at one iteration, since the library would otherwise choose the number of days itself.
BENCHMARK(BM_SimulatedCafeDay)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

BENCHMARK_MAIN();
