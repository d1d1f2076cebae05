#include "app/launcher.h"

#include <cstdio>
#include <memory>
#include <optional>

#include "app/first_screen.h"
#include "engine/core/scene_tree.h"
#include "engine/io/file_io.h"
#include "engine/platform/app.h"
#include "engine/platform/script_runner.h"
#include "engine/text/text_engine.h"
#include "game/systems/game_state_fonts.h"
#include "game/systems/locale.h"
#include "game/systems/services.h"
#include "game/systems/sfx.h"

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
void start_services(engine::App& app, FallbackFontHost& fonts) {
    ServiceContext context{app.clock(), app.rng(), &app.content(), app.user_dir(), &fonts};
    context.audio = &app.audio();
    auto* services = app.tree().root()->make_child<Services>(std::move(context));
    services->locale().attach(app.translation());
}

void show_first_screen(engine::App& app) {
    auto* screen = app.tree().root()->make_child<FirstScreen>();
    auto fit = [screen](engine::ScreenSize size) {
        screen->set_canvas_size({float(size.width), float(size.height)});
    };
    fit(app.canvas_size());
    app.canvas_resized.connect(screen, fit);
    app.set_scene_root(screen);
}

}  // namespace

int launch(const engine::CommandLine& options) {
    std::optional<engine::Script> script;
    if (!options.script.empty() && !(script = load_script(options.script)))
        return EXIT_SETUP_FAILED;

    // Outlives the app, whose services hold it until the tree is gone.
    std::unique_ptr<GameStateFonts> fonts;
    engine::AppConfig config = engine::app_config_from(options);
    config.audio = sfx_audio_config();
    engine::App app(std::move(config));
    if (!app.init()) return EXIT_SETUP_FAILED;
    fonts = std::make_unique<GameStateFonts>(app.text().fonts());
    start_services(app, *fonts);
    show_first_screen(app);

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
