#include "app/launcher.h"

#include <cstdio>
#include <memory>
#include <optional>
#include <utility>

#include "engine/core/log.h"
#include "engine/core/scene_tree.h"
#include "engine/io/file_io.h"
#include "engine/platform/app.h"
#include "engine/platform/browser_bridge.h"
#include "engine/platform/script_runner.h"
#include "engine/scene/scene_loader.h"
#include "engine/text/text_engine.h"
#include "game/boot/app_time_control.h"
#include "game/boot/service_root.h"
#include "game/boot/world_types.h"
#include "game/day/day_loop.h"
#include "game/save/save_and_quit.h"
#include "game/save/save_system.h"
#include "game/sound/sfx.h"
#include "game/state/game_state_fonts.h"
#include "game/state/locale.h"
#include "game/ui/arrivals_popup.h"
#include "game/ui/chat_favours.h"
#include "game/ui/customer_chat.h"
#include "game/ui/day_summary.h"
#include "game/ui/dialogue_box.h"
#include "game/ui/hint_bubble.h"
#include "game/ui/hud.h"
#include "game/ui/morning_prep.h"
#include "game/ui/order_panel.h"
#include "game/ui/quest_panel.h"
#include "game/ui/quiz_panel.h"
#include "game/ui/sense_panel.h"
#include "game/ui/settings.h"
#include "game/ui/title_screen.h"
#include "game/ui/travel_panel.h"
#include "game/world/decor_visual.h"
#include "game/world/nav_debug_overlay.h"
#include "game/world/world.h"

namespace game {

namespace {

constexpr int EXIT_SETUP_FAILED = 2;
constexpr size_t MAX_SCRIPT_BYTES = 1 << 20;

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

// The global services stand before any screen, so the first one already finds them.
Services& start_services(engine::App& app, FallbackFontHost& fonts) {
    ServiceContext context{app.clock(), app.rng(), &app.content(), app.user_dir(), &fonts};
    context.audio = &app.audio();
    auto* services = app.tree().root()->make_child<ServiceRoot>(std::move(context));
    services->locale().attach(app.translation());
    return *services;
}

// The game screen's panels, each over its stored layout; the display first, so every
// panel draws over it.
template <class Panel>
Panel* add_panel(engine::Node& panels, Services& services, engine::SceneLoader& loader) {
    return static_cast<Panel*>(panels.add_child(
        std::make_unique<Panel>(services, loader.instance_as<engine::Control>(Panel::LAYOUT_PATH))));
}

// The title screen goes and the world comes, with the display, the game screen's
// panels (the travel board, the order board, the quest board, the sense dialog, the quiz,
// the chat menu, the menu board, the day cards and the dialogue box) and the settings
// panel the title screen held; the day loop runs on the app from here on. There is no
// way back to the title screen.
void open_game_screen(engine::App& app, Services& services, TitleScreen& title,
                      AppTimeControl& time) {
    engine::SceneLoader loader(app.types(), app.content());
    std::unique_ptr<World> world = loader.instance_as<World>(World::SCENE_PATH);
    if (!world) {
        engine::log_error("Launcher",
                          std::string("cannot build the world from ") + World::SCENE_PATH);
        app.quit(EXIT_SETUP_FAILED);
        return;
    }
    engine::Node& panels = world->panels();
    add_panel<HUD>(panels, services, loader);
    add_panel<TravelPanel>(panels, services, loader);
    add_panel<OrderPanel>(panels, services, loader)
        ->set_station_scenes(
            [&app](std::string_view path) -> std::optional<engine::StoredScene> {
                // Most stations keep the default place and have no scene.
                if (!app.content().exists(path)) return std::nullopt;
                return engine::SceneLoader(app.types(), app.content()).stored(path);
            },
            &app.types());
    add_panel<QuestPanel>(panels, services, loader);
    add_panel<SensePanel>(panels, services, loader);
    add_panel<QuizPanel>(panels, services, loader);
    panels.add_child(std::make_unique<CustomerChat>(
        services, std::make_unique<FavourServiceChat>(services.favour_system())));
    add_panel<MorningPrep>(panels, services, loader);
    add_panel<ArrivalsPopup>(panels, services, loader);
    add_panel<DaySummary>(panels, services, loader);
    if (Settings* settings = title.settings()) panels.add_child(title.remove_child(settings));
    // Last, so a conversation shows over every panel.
    panels.add_child(std::make_unique<DialogueBox>(services));
    DayLoop& day = services.day_loop();
    day.set_time_control(&time);
    day.attach_lifecycle(app.lifecycle());
    auto* root = static_cast<World*>(app.tree().root()->add_child(std::move(world)));
    if (DecorVisual* pictures = root->decor_visual())
        pictures->set_hint_badges(&HintBubble::badges());
    // A developer playing sees the walkable region; headless runs only when asked.
    if (root->nav_debug() && !app.headless()) root->nav_debug()->set_visible(true);
    day.set_world(root);
    // From here on a story is being played: closing the window or leaving the page keeps it.
    app.set_close_handler(
        [&app, &services] { save_and_quit(services.save_system(), [&app] { app.quit(0); }); });
    app.page_hiding.connect(root, [&services] { keep_story(services.save_system()); });
    app.set_scene_root(root);
    app.set_still_screen(false);
    title.queue_free();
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
    if (!options.script.empty() && !(script = load_script(options.script)))
        return EXIT_SETUP_FAILED;

    // These outlive the app, whose services hold them until the tree is gone.
    std::unique_ptr<GameStateFonts> fonts;
    std::unique_ptr<AppTimeControl> time;
    engine::AppConfig config = engine::app_config_from(options);
    config.audio = sfx_audio_config();
    engine::App app(std::move(config));
    if (!app.init()) return EXIT_SETUP_FAILED;
    fonts = std::make_unique<GameStateFonts>(app.text().fonts());
    time = std::make_unique<AppTimeControl>(app);
    register_world_types(app.types(), &app.textures());
    show_title_screen(app, start_services(app, *fonts), *time);

    std::unique_ptr<engine::ScriptRunner> runner;
    if (script) runner = std::make_unique<engine::ScriptRunner>(app, std::move(*script), true);
    app.run();

    if (!options.screenshot.empty() && !app.capture_frame().save_png(options.screenshot)) {
        std::fprintf(stderr, "%s: cannot write the screenshot\n", options.screenshot.c_str());
        if (app.exit_code() == 0) return EXIT_SETUP_FAILED;
    }
    return app.exit_code();
}

}  // namespace game
