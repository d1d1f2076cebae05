/*
 * Starts the app and its services, then either simulates days without drawing or runs the title
 * screen until the app quits. Choosing a story on the title screen defers a call that opens the
 * world, hands over the settings panel and frees the title screen. The callbacks built here
 * capture the app, services and time control by reference, so those must live as long as the
 * screens do. Setup failures are reported through the exit code.
 */
#include "app/launcher.h"

#include <cstdio>
#include <fstream>
#include <memory>
#include <optional>
#include <utility>

#include "engine/core/log.h"
#include "engine/core/scene_tree.h"
#include "engine/io/browser_storage.h"
#include "engine/io/file_io.h"
#include "engine/io/json_util.h"
#include "engine/platform/app.h"
#include "engine/platform/browser_bridge.h"
#include "engine/platform/script_runner.h"
#include "engine/scene/scene_loader.h"
#include "engine/text/text_engine.h"
#include "game/boot/app_time_control.h"
#include "game/boot/day_simulation.h"
#include "game/boot/game_screen.h"
#include "game/boot/world_types.h"
#include "game/cafe/main_room.h"
#include "game/save/save_and_quit.h"
#include "game/save/save_system.h"
#include "game/sound/sfx.h"
#include "game/state/game_state_fonts.h"
#include "game/state/locale.h"
#include "game/state/services.h"
#include "game/ui/hud.h"
#include "game/ui/settings.h"
#include "game/ui/title_screen.h"
#include "game/world/world.h"

namespace game {

namespace {

// The command line's own errors also end with 2, in main.
constexpr int EXIT_SETUP_FAILED = 2;
constexpr int EXIT_SIMULATION_BROKE = 3;
constexpr size_t MAX_STORY_BYTES = 16 << 20;
constexpr size_t MAX_SCRIPT_BYTES = 1 << 20;

// Prints every parse error before giving up, so one run shows them all. An empty result makes
// launch stop before the app is created.
std::optional<engine::Script> load_script(const std::string& path) {
    auto text = engine::read_file(path, MAX_SCRIPT_BYTES);
    if (!text) {
        std::fprintf(stderr, "%s: cannot read the script\n", path.c_str());
        return std::nullopt;
    }
    engine::Script script = engine::parse_script(*text);
    script.name = path;
    for (const engine::ScriptError& e : script.errors)
        std::fprintf(stderr, "%s:%d: %s\n", path.c_str(), e.line, e.message.c_str());
    if (!script.ok()) return std::nullopt;
    return script;
}

// The title screen goes and the world comes, with the settings panel the title screen
// held. There is no way back to the title screen.
void open_game_screen(engine::App& app, Services& services, TitleScreen& title,
                      AppTimeControl& time) {
    // A world that fails to open leaves the title screen untouched and ends the app with the setup
    // code.
    World* root = open_world(app, services, time);
    if (!root) {
        app.quit(EXIT_SETUP_FAILED);
        return;
    }
    // The panel is moved out before the title screen is queued for freeing, or it would go with
    // its parent.
    if (Settings* settings = title.settings())
        root->panels().add_child(title.remove_child(settings));
    if (auto* hud = app.tree().first_in_group<HUD>(HUD::GROUP))
        hud->set_exit({[&app] { app.quit(0); }, engine::IN_BROWSER, {}});
    // From here on a story is being played: closing the window or leaving the page keeps it.
    app.set_close_handler(
        [&app, &services] { save_and_quit(services.save_system(), [&app] { app.quit(0); }); });
    app.page_hiding.connect(root, [&services] { keep_story(services.save_system()); });
    // Undoes the still mode that show_title_screen switched on, since the world moves by itself.
    app.set_still_screen(false);
    title.queue_free();
}

// Whole days of the slot's story by the pilot, undrawn; the exit code says how it went.
int simulate_days(engine::App& app, Services& services, AppTimeControl& time,
                  const engine::CommandLine& options) {
    if (!app.headless()) {
        std::fprintf(stderr, "--simulate-days runs with --headless\n");
        return EXIT_SETUP_FAILED;
    }
    SaveSystem& saves = services.save_system();
    // Set before open_world, so the services already point at the slot being checked here.
    saves.current_slot = options.slot;
    const std::optional<std::string> text =
        engine::read_file(saves.slot_path(options.slot).string(), MAX_STORY_BYTES);
    // With exceptions turned off, broken JSON parses to a discarded value, and an unreadable file
    // gives null. Neither is an object, so the one test below catches both.
    const nlohmann::json story =
        text ? nlohmann::json::parse(*text, nullptr, false) : nlohmann::json();
    if (!story.is_object()) {
        std::fprintf(stderr, "slot %d holds no story to simulate\n", options.slot);
        return EXIT_SETUP_FAILED;
    }
    // A story without a day counts as day 1 and is refused like a real first day; day 2 is the
    // earliest that passes.
    const int day = engine::get_int(story, "day", 1);
    if (day < 2) {
        std::fprintf(stderr,
                     "slot %d holds a story on day %d: the pilot helps from day 2 on, so play "
                     "the first day before simulating\n",
                     options.slot, day);
        return EXIT_SETUP_FAILED;
    }
    World* world = open_world(app, services, time);
    if (auto* hud = app.tree().first_in_group<HUD>(HUD::GROUP)) hud->set_guiding(false);
    // A world that did not open leaves this null, so the check below covers that case as well as a
    // missing room or service.
    auto* room = world ? world->current_scene()->get_node_as<MainRoom>(World::START_ROOM) : nullptr;
    if (!room || !room->service()) {
        std::fprintf(stderr, "the game screen has no main room to simulate\n");
        return EXIT_SETUP_FAILED;
    }
    // Opened before the first day runs, so a bad path fails at once and not after a long
    // simulation.
    std::ofstream report;
    if (!options.report.empty()) {
        report.open(options.report);
        if (!report) {
            std::fprintf(stderr, "%s: cannot write the report\n", options.report.c_str());
            return EXIT_SETUP_FAILED;
        }
    }
    // Nothing calls app.run() on this path, so this callback is what advances the tree. It returns
    // the scaled time it used: a step of 0.02 at time scale 3 moves the game by 0.06 seconds.
    DaySimulation simulation(services, *room, [&app](double dt) {
        const double game_seconds = dt * app.time_scale();
        app.tree().frame(game_seconds);
        return game_seconds;
    });
    // Each finished day is one JSON line, flushed straight away, so the days before a break stay
    // readable.
    const std::string broken = simulation.run(*options.simulate_days, [&](const SimulatedDay& d) {
        const std::string line = d.to_json();
        std::printf("%s\n", line.c_str());
        std::fflush(stdout);
        if (report) report << line << '\n' << std::flush;
    });
    // An empty string means every requested day went through; otherwise it holds the reason for
    // stopping.
    if (broken.empty()) return 0;
    std::fprintf(stderr, "%s\n", broken.c_str());
    return EXIT_SIMULATION_BROKE;
}

void show_title_screen(engine::App& app, Services& services, AppTimeControl& time) {
    engine::SceneLoader loader(app.types(), app.content());
    TitleHost host;
    host.clipboard_text = [&app] { return app.clipboard_text(); };
    host.set_clipboard_text = [&app](const std::string& text) {
        return app.set_clipboard_text(text);
    };
    host.has_picture = [&app](const std::string& path) { return app.content().exists(path); };
    // A browser's story files go through the page instead.
    host.native_file_dialogs = !app.headless() && !engine::BrowserBridge::available();
    auto* screen = app.tree().root()->make_child<TitleScreen>(
        services, loader.instance_as<engine::Control>(TitleScreen::LAYOUT_PATH), std::move(host));
    // After the frame: the choice comes in the middle of the title screen's own input.
    screen->story_chosen.connect(screen, [&app, &services, &time, screen](int) {
        app.tree().call_deferred(
            [&app, &services, &time, screen] { open_game_screen(app, services, *screen, time); });
    });
    SettingsHost window;
    // Portrait asked for on the command line holds over the stored landscape at start.
    auto forced_portrait = std::make_shared<bool>(app.portrait());
    window.set_portrait = [&app, forced_portrait](bool on) {
        app.set_portrait(on || std::exchange(*forced_portrait, false));
    };
    // A browser tab's size is the page's, and the canvas follows it.
    if (app.device_kind() != engine::DeviceKind::BROWSER) {
        window.set_window_size = [&app](engine::ScreenSize size) { app.set_window_size(size); };
        window.center_window = [&app] { app.center_window(); };
    }
    window.window_room = [&app] { return app.window_room(); };
    window.window_size = [&app] { return app.window_size(); };
    window.mobile = app.device_kind() == engine::DeviceKind::PHONE;
    screen->attach_settings(std::make_unique<Settings>(
        services, loader.instance_as<engine::Control>(Settings::LAYOUT_PATH), std::move(window)));
    // The panel outlives the title screen (the game screen takes it over).
    Settings* settings = screen->settings();
    // Connected with the panel as receiver, not the title screen, because the panel moves on to
    // the game screen.
    if (settings)
        app.window_resized.connect(settings,
                                   [settings](engine::ScreenSize) { settings->window_resized(); });
    app.set_scene_root(screen);
    // Nothing on it moves unless the player does something.
    app.set_still_screen(true);
}

}  // namespace

int launch(const engine::CommandLine& options) {
    std::optional<engine::Script> script;
    // Checked before any window opens, so a bad script costs no start-up.
    if (!options.script.empty() && !(script = load_script(options.script)))
        return EXIT_SETUP_FAILED;

    // These outlive the app, whose services hold them until the tree is gone.
    std::unique_ptr<GameStateFonts> fonts;
    std::unique_ptr<AppTimeControl> time;
    engine::AppConfig config = engine::app_config_from(options);
    config.audio = sfx_audio_config();
    engine::App app(std::move(config));
    if (!app.init()) return EXIT_SETUP_FAILED;
    // The fonts and the time control are declared above the app but can only be filled now, as
    // they need it initialised.
    fonts = std::make_unique<GameStateFonts>(app.text().fonts());
    time = std::make_unique<AppTimeControl>(app);
    // Registered before a world or title screen is built, because scene loading looks types up in
    // this registry.
    register_world_types(app.types(), &app.textures());
    Services& services = start_services(app, *fonts);
    // Simulation returns here, so a script or screenshot option has no effect on it.
    if (options.simulate_days) return simulate_days(app, services, *time, options);
    show_title_screen(app, services, *time);

    // Declared after the app, so it is destroyed first; it holds on to the app throughout the run.
    std::unique_ptr<engine::ScriptRunner> runner;
    if (script) runner = std::make_unique<engine::ScriptRunner>(app, std::move(*script), true);
    app.run();

    if (!options.screenshot.empty() && !app.capture_frame().save_png(options.screenshot)) {
        std::fprintf(stderr, "%s: cannot write the screenshot\n", options.screenshot.c_str());
        // A failed screenshot changes only a successful result: a run that ended with 0 returns 2,
        // while one that ended with 3 keeps its 3.
        if (app.exit_code() == 0) return EXIT_SETUP_FAILED;
    }
    return app.exit_code();
}

}  // namespace game
