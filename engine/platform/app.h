#pragma once
// The running game's frame: owns the window, the scene tree, the clock and
// the engine services, and runs ONE frame per `run_frame` call (the web
// build drives it from the browser's frame callback; `run` loops it on the
// desktop). A frame: read events, turn them into input for the tree, step
// the tree by the capped and scaled frame time, draw the canvas, show it.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/audio/audio_engine.h"
#include "engine/core/clock.h"
#include "engine/core/input_event.h"
#include "engine/core/rng.h"
#include "engine/core/signal.h"
#include "engine/io/content.h"
#include "engine/io/user_dir.h"
#include "engine/platform/command_line.h"
#include "engine/platform/frame_pacer.h"
#include "engine/platform/input_translator.h"
#include "engine/platform/lifecycle.h"
#include "engine/platform/platform_clock.h"
#include "engine/platform/screen.h"
#include "engine/platform/system_cursors.h"
#include "engine/render/image.h"
#include "engine/scene/type_registry.h"
#include "engine/ui/translation.h"

union SDL_Event;

namespace engine {

class AudioEngine;
class Canvas;
class Gui;
class NavigationMap;
class SceneTree;
class Node;
class TextEngine;
class TextureCache;
class TreeRenderer;

struct AppConfig {
    std::string title = "Bramblewick";
    bool headless = false;
    ScreenSize headless_screen{1920, 1080};
    std::optional<DeviceKind> device;  // the platform's own when unset
    ScreenSize window{1280, 720};
    bool portrait = false;
    // Frames after which the app quits by itself; 0 for no limit.
    int frame_limit = 0;
    // Without one a headless run uses 0 (repeatable) and a desktop run the time.
    std::optional<uint64_t> seed;
    std::string user_dir;     // empty: the platform's folder
    std::string content_dir;  // empty: found from the environment or the executable
    // The mixer's players, steal order and buses, as the game wants them.
    AudioConfig audio;
};

// The options of a command line that concern the app itself.
AppConfig app_config_from(const CommandLine& options);

class App {
  public:
    explicit App(AppConfig config);
    ~App();
    App(const App&) = delete;
    App& operator=(const App&) = delete;

    // Opens SDL, the window and the services; false (and a log line) when it cannot.
    bool init();

    void run_frame();
    // The desktop's loop: frames until quit, paced to 60 a second (10 out of sight).
    void run();
    // The screen shows nothing that moves by itself (the title screen): a second after
    // the player's last input, frames slow to 10 a second until the next input.
    void set_still_screen(bool still) { still_screen_ = still; }
    void quit(int exit_code = 0);
    bool quitting() const { return quitting_; }
    // What the window's close request does (the window manager's close, Alt+F4, a
    // script's close_window); without a handler the app quits at once.
    void set_close_handler(std::function<void()> handler) { close_handler_ = std::move(handler); }
    void request_close();
    // The browser page is being hidden or left: its frames may never come back, so this
    // is the last moment to keep anything. The page calls it between frames.
    Signal<> page_hiding;
    int exit_code() const { return exit_code_; }
    // Frames this app has run.
    long frames() const { return frames_; }

    SceneTree& tree() { return *tree_; }
    Canvas& canvas() { return *canvas_; }
    Screen& screen() { return screen_; }
    const Clock& clock() const { return clock_; }
    // The game's services read time through this one clock.
    Clock& clock() { return clock_; }
    Rng& rng() { return rng_; }
    const Content& content() const { return content_; }
    const UserDir& user_dir() const { return user_dir_; }
    // Paths without "/root" start here; the first screen or the game's root sets it.
    Node* scene_root() const;
    void set_scene_root(Node* node) { scene_root_ = node; }
    // Music and sound effects on the named buses.
    AudioEngine& audio() { return *audio_; }
    // Pictures by content path, packed into atlas pages.
    TextureCache& textures() { return *textures_; }
    // The node types scene files may name: the engine's own are registered
    // at start; the game adds its types before it loads a scene.
    TypeRegistry& types() { return types_; }
    // Fonts by role; the canvas draws its text with it.
    TextEngine& text() { return *text_; }
    // The controls' side of the tree, a child of the root, wired to the
    // app's text and translation; the game installs its theme on it.
    Gui& gui() { return *gui_; }
    // The rooms' walkable regions and the paths on them, a child of the root.
    NavigationMap& navigation() { return *navigation_; }
    // The hook every control translates through; the game's locale sets its look-up.
    Translation& translation() { return translation_; }

    // --- display
    ScreenSize canvas_size() const { return screen_.canvas_size(); }
    bool portrait() const { return portrait_; }
    // The logical canvas becomes 720 × 1280 (or 1280 × 720); the window is not touched
    // but for its smallest size on the desktop, half the canvas each way, so text stays
    // readable.
    void set_portrait(bool on);
    Signal<ScreenSize> canvas_resized;
    ScreenSize screen_size() const { return screen_.screen_size(); }
    ScreenSize window_size() const { return screen_.window_size(); }
    void set_window_size(ScreenSize size) { screen_.set_window_size(size); }
    // The largest window the display has room for, frame included.
    ScreenSize window_room() const { return screen_.window_room(); }
    void center_window() { screen_.center_window(); }
    // The player resized the window (or the platform did): its new size.
    Signal<ScreenSize> window_resized;
    ScreenPoint window_position() const { return screen_.window_position(); }
    DeviceKind device_kind() const { return screen_.device_kind(); }
    bool headless() const { return config_.headless; }

    // --- time: the tree's game-wide scale and fixed-step cap, kept here for the loop
    void set_time_scale(double scale);
    double time_scale() const;
    void set_max_fixed_steps_per_frame(int steps);
    int max_fixed_steps_per_frame() const;
    // The last frame's step in game seconds (capped, scaled) and in real seconds (capped).
    double last_step() const { return last_step_; }
    double last_real_step() const { return last_real_step_; }

    // --- lifecycle: the loop stands still in the background
    Lifecycle& lifecycle() { return lifecycle_; }
    // `seconds_ago`: how long before now the loop stopped (a late notice).
    void enter_background(double seconds_ago = 0);
    void enter_foreground();
    bool in_background() const { return lifecycle_.in_background(); }
    // The wall clock the game reads moves on by `seconds` (a scripted absence).
    void advance_wall_clock(double seconds) { clock_.advance_wall(seconds); }
    double wall_clock() const { return clock_.unix_seconds(); }

    // --- text input: a focused text field asks for it, so a phone shows its
    // keyboard and an input method places its candidates by the field.
    void begin_text_input(Rect2 field_on_canvas);
    void end_text_input();

    // --- frame capture, clipboard
    Image capture_frame();
    std::string clipboard_text() const;
    bool set_clipboard_text(const std::string& text);

    // Runs at the start of every frame, before events are read (the script runner).
    Signal<> frame_started;
    // After each frame is drawn and shown: what it drew can be captured until the next.
    Signal<> frame_drawn;
    // Every window event, after the app has handled it.
    Signal<const SDL_Event&> window_event;
    // Input right after translation, before the tree sees it (tests, recorders).
    Signal<const InputEvent&> input_seen;

  private:
    void read_events();
    void handle_event(const SDL_Event& e);
    void handle_window_event(const SDL_Event& e);
    double event_age(const SDL_Event& e) const;
    void dispatch(InputEvent& event);
    void draw();
    void draw_tree();
    void make_drawing();
    void make_gui();
    double next_real_step();
    FramePace pace(double now) const;
    void limit_window();

    struct SdlSession {
        bool started = false;
        ~SdlSession();
    };

    // Declared in the order they start; they end in reverse, so the tree's
    // textures go before the renderer and SDL itself goes last.
    AppConfig config_;
    SdlSession sdl_;
    Screen screen_;
    PlatformClock clock_;
    Rng rng_;
    Content content_;
    UserDir user_dir_;
    std::unique_ptr<AudioEngine> audio_;
    std::unique_ptr<TextEngine> text_;
    Translation translation_;
    TypeRegistry types_;
    std::unique_ptr<Canvas> canvas_;
    std::unique_ptr<TextureCache> textures_;
    std::unique_ptr<TreeRenderer> renderer_;
    std::unique_ptr<SceneTree> tree_;
    InputTranslator input_;
    FramePacer pacer_;
    bool still_screen_ = false;
    double last_input_ = 0;
    Lifecycle lifecycle_;
    SystemCursors cursors_;
    std::vector<InputEvent> pending_;
    Node* scene_root_ = nullptr;
    std::function<void()> close_handler_;
    Gui* gui_ = nullptr;
    NavigationMap* navigation_ = nullptr;
    bool portrait_ = false;
    bool quitting_ = false;
    int exit_code_ = 0;
    long frames_ = 0;
    bool resumed_ = false;  // came back from the background during this frame
    uint64_t last_us_ = 0;
    double last_step_ = 0;
    double last_real_step_ = 0;
};

}  // namespace engine
