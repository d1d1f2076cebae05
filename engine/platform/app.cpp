#include "engine/platform/app.h"

#include <SDL.h>

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#endif

#include <algorithm>
#include <cstdlib>

#include "engine/audio/audio_engine.h"
#include "engine/audio/sdl_audio_backend.h"
#include "engine/core/log.h"
#include "engine/core/scene_tree.h"
#include "engine/nav/nav_types.h"
#include "engine/nav/navigation_map.h"
#include "engine/physics/physics_types.h"
#include "engine/platform/browser_bridge.h"
#include "engine/platform/frame_timing.h"
#include "engine/render/canvas.h"
#include "engine/render/render_types.h"
#include "engine/render/texture_cache.h"
#include "engine/render/tree_renderer.h"
#include "engine/scene/scene_types.h"
#include "engine/text/text_engine.h"
#include "engine/ui/gui.h"
#include "engine/ui/theme.h"
#include "engine/ui/ui_types.h"

namespace engine {

namespace {

// How often a suspended headless app looks for its return.
constexpr Uint32 BACKGROUND_POLL_MS = 50;

#ifdef __EMSCRIPTEN__
// The app the page's hide notice goes to: the one whose loop the browser runs.
App* page_app = nullptr;
#endif

double seconds_now() {
    return double(SDL_GetPerformanceCounter()) / double(SDL_GetPerformanceFrequency());
}

}  // namespace

AppConfig app_config_from(const CommandLine& options) {
    AppConfig config;
    config.headless = options.headless;
    config.headless_screen = options.screen;
    config.portrait = options.portrait;
    config.frame_limit = options.frames.value_or(0);
    config.seed = options.seed;
    config.user_dir = options.user_dir;
    config.content_dir = options.content_dir;
    return config;
}

namespace {

uint64_t start_seed(const AppConfig& config) {
    if (config.seed) return *config.seed;
    if (config.headless) return 0;
    return SystemClock().monotonic_us() ^ uint64_t(SystemClock().unix_seconds() * 1e6);
}

}  // namespace

App::App(AppConfig config)
    : config_(std::move(config)),
      clock_(config_.headless),
      rng_(start_seed(config_)),
      content_(Content::find_root(config_.content_dir)),
      user_dir_(UserDir::resolve(config_.user_dir)) {
    portrait_ = config_.portrait;
}

App::~App() = default;

App::SdlSession::~SdlSession() {
    if (started) SDL_Quit();
}

bool App::init() {
    if (config_.headless) prepare_headless_environment();
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS | SDL_INIT_TIMER) != 0) {
        if (!config_.headless) {
            log_error("App", std::string("cannot start SDL: ") + SDL_GetError());
            return false;
        }
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS | SDL_INIT_TIMER) != 0) {
            log_error("App", std::string("cannot start SDL: ") + SDL_GetError());
            return false;
        }
    }
    sdl_.started = true;
    ScreenConfig sc;
    sc.title = config_.title;
    sc.headless = config_.headless;
    sc.headless_screen = config_.headless_screen;
    sc.device = config_.device;
    sc.canvas = portrait_ ? PORTRAIT_CANVAS : LANDSCAPE_CANVAS;
    sc.window = config_.headless || portrait_ ? sc.canvas : config_.window;
    std::string error;
    if (!screen_.open(sc, error)) {
        log_error("App", error);
        return false;
    }
    limit_window();
    text_ = TextEngine::from_content(content_.root());
    audio_ =
        std::make_unique<AudioEngine>(content_, std::make_unique<SdlAudioBackend>(), config_.audio);
    audio_->open();
    make_drawing();
    tree_ = std::make_unique<SceneTree>();
    renderer_ = std::make_unique<TreeRenderer>();
    scene_root_ = nullptr;
    make_gui();
    navigation_ = tree_->root()->make_child<NavigationMap>();
    // A desktop keyboard types at any time; a phone's appears only for a field.
    if (screen_.device_kind() == DeviceKind::PHONE)
        SDL_StopTextInput();
    else
        SDL_StartTextInput();
    last_us_ = clock_.monotonic_us();
    return true;
}

// The canvas, the pictures drawn on it and the node types that draw.
void App::make_drawing() {
    canvas_ = std::make_unique<Canvas>(screen_.renderer(), screen_.canvas_target());
    canvas_->set_text_backend(text_.get());
    textures_ = std::make_unique<TextureCache>(*canvas_, content_);
    register_scene_types(types_);
    register_physics_types(types_);
    register_nav_types(types_);
    register_render_types(types_, *textures_);
    register_ui_types(types_);
}

void App::make_gui() {
    gui_ = tree_->root()->make_child<Gui>();
    gui_->set_translation(&translation_);
    gui_->set_text_engine(text_.get());
    gui_->set_measurer(&text_->measurer());
    gui_->set_textures(textures_.get());
    gui_->set_clipboard([this] { return clipboard_text(); },
                        [this](const std::string& text) { return set_clipboard_text(text); });
    ScreenSize size = screen_.canvas_size();
    gui_->set_canvas_size({float(size.width), float(size.height)});
    gui_->set_theme(Theme::load(content_));
    gui_->text_input_wanted.connect(gui_, [this](bool wanted, Rect2 field) {
        if (wanted)
            begin_text_input(field);
        else
            end_text_input();
    });
    gui_->cursor_changed.connect(gui_, [this](CursorShape shape) { cursors_.show(shape); });
}

Node* App::scene_root() const {
    return scene_root_ ? scene_root_ : tree_->root();
}

void App::run() {
#ifdef __EMSCRIPTEN__
    // The browser calls back once a frame; with simulate_infinite_loop this never
    // returns, so what the caller holds on its stack stays alive.
    page_app = this;
    emscripten_set_main_loop_arg(
        [](void* self) {
            auto* app = static_cast<App*>(self);
            app->run_frame();
            if (app->quitting()) emscripten_cancel_main_loop();
        },
        this, 0, 1);
#endif
    while (!quitting_) {
        run_frame();
        if (config_.headless) {
            if (in_background()) SDL_Delay(BACKGROUND_POLL_MS);
            continue;
        }
        const double now = seconds_now();
        const FramePace frame_pace = pace(now);
        const double rest = pacer_.wait(now, frame_pace);
        if (rest <= 0 || quitting_) continue;
        // At the slow paces the player's first press or key must not wait its turn.
        const int ms = int(rest * 1000.0);
        if (frame_pace == FramePace::SHOWN)
            SDL_Delay(Uint32(ms));
        else
            SDL_WaitEventTimeout(nullptr, ms);
    }
}

FramePace App::pace(double now) const {
    if (in_background() || screen_.out_of_sight()) return FramePace::HIDDEN;
    if (still_screen_ && now - last_input_ > FramePacer::RESTING_AFTER_SECONDS)
        return FramePace::RESTING;
    return FramePace::SHOWN;
}

void App::quit(int exit_code) {
    if (!quitting_) exit_code_ = exit_code;
    quitting_ = true;
}

void App::request_close() {
    if (quitting_) return;
    if (close_handler_)
        close_handler_();
    else
        quit(0);
}

double App::next_real_step() {
    if (clock_.is_virtual()) {
        clock_.advance_frame(HEADLESS_FRAME_TIME);
        return HEADLESS_FRAME_TIME;
    }
    uint64_t now = clock_.monotonic_us();
    double real = double(now - last_us_) / 1e6;
    last_us_ = now;
    return real;
}

void App::run_frame() {
    if (quitting_) return;
    double real = next_real_step();
    last_real_step_ = std::min(std::max(real, 0.0), MAX_FRAME_TIME);
    last_step_ = frame_step(real, time_scale());
    frame_started.emit();
    resumed_ = false;
    read_events();
    // A suspended app only listens for its return.
    if (quitting_ || in_background()) return;
    // The step above was measured across the absence; the first frame back starts afresh.
    if (resumed_ && !clock_.is_virtual()) last_step_ = last_real_step_ = 0;
    tree_->frame(last_step_);
    // Nobody sees a hidden or minimised window: the game goes on undrawn.
    if (config_.headless || !screen_.out_of_sight()) draw();
    ++frames_;
    if (config_.frame_limit > 0 && frames_ >= config_.frame_limit) quit(exit_code_);
}

void App::read_events() {
    input_.set_view(screen_.pointer_fit(), screen_.window_size());
    SDL_Event e;
    while (SDL_PollEvent(&e)) handle_event(e);
}

void App::handle_event(const SDL_Event& e) {
    if (!clock_.is_virtual()) last_input_ = seconds_now();
    switch (e.type) {
        case SDL_QUIT:
            request_close();
            return;
        case SDL_APP_WILLENTERBACKGROUND:
            enter_background(event_age(e));
            return;
        case SDL_APP_DIDENTERFOREGROUND:
            enter_foreground();
            return;
        case SDL_WINDOWEVENT:
            handle_window_event(e);
            return;
        default:
            break;
    }
    pending_.clear();
    input_.translate(e, pending_);
    for (InputEvent& event : pending_) dispatch(event);
}

void App::handle_window_event(const SDL_Event& e) {
    // A hidden browser tab gets no frames: that is the background. A hidden or
    // minimised desktop window keeps running.
    if (screen_.device_kind() == DeviceKind::BROWSER) {
        if (e.window.event == SDL_WINDOWEVENT_HIDDEN) enter_background(event_age(e));
        if (e.window.event == SDL_WINDOWEVENT_SHOWN) enter_foreground();
    }
    input_.set_view(screen_.pointer_fit(), screen_.window_size());
    if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) window_resized.emit(screen_.window_size());
    window_event.emit(e);
}

// A browser queues the hidden-tab notice while no frame runs and it arrives
// with the return, so the moment it left is the event's own stamp.
double App::event_age(const SDL_Event& e) const {
    if (clock_.is_virtual()) return 0;
    Uint32 now = SDL_GetTicks();
    return now > e.common.timestamp ? double(now - e.common.timestamp) / 1000.0 : 0.0;
}

void App::dispatch(InputEvent& event) {
    input_seen.emit(event);
    tree_->dispatch_input(event);
}

void App::draw() {
    const Screen::FrameTarget frame = screen_.begin_frame();
    if (frame.changed || frame.texture != canvas_->main_target())
        canvas_->set_main_target(frame.texture);
    canvas_->set_output_scale(frame.scale);
    draw_tree();
    screen_.present();
    frame_drawn.emit();
}

void App::draw_tree() {
    canvas_->clear(Color(0, 0, 0, 1));
    renderer_->draw(*tree_, *canvas_);
    canvas_->flush();
}

void App::set_portrait(bool on) {
    if (on == portrait_) return;
    if (!screen_.set_canvas_size(on ? PORTRAIT_CANVAS : LANDSCAPE_CANVAS)) return;
    portrait_ = on;
    limit_window();
    canvas_->set_main_target(screen_.canvas_target());
    input_.set_view(screen_.pointer_fit(), screen_.window_size());
    ScreenSize size = screen_.canvas_size();
    gui_->set_canvas_size({float(size.width), float(size.height)});
    canvas_resized.emit(size);
}

// Half the canvas each way: smaller, its text could no longer be read. A browser tab
// and a phone's screen are the size they are.
void App::limit_window() {
    if (screen_.device_kind() != DeviceKind::DESKTOP) return;
    ScreenSize canvas = screen_.canvas_size();
    screen_.set_minimum_window_size({canvas.width / 2, canvas.height / 2});
}

void App::set_time_scale(double scale) {
    tree_->set_time_scale(scale);
}
double App::time_scale() const {
    return tree_ ? tree_->time_scale() : 1.0;
}
void App::set_max_fixed_steps_per_frame(int steps) {
    tree_->set_max_fixed_steps_per_frame(steps);
}
int App::max_fixed_steps_per_frame() const {
    return tree_->max_fixed_steps_per_frame();
}

void App::enter_background(double seconds_ago) {
    if (audio_) audio_->set_suspended(true);
    lifecycle_.enter_background(clock_.unix_seconds() - std::max(seconds_ago, 0.0));
}

void App::enter_foreground() {
    if (!in_background()) return;
    // The suspended time is no frame step: the game catches up from the wall clock.
    last_us_ = clock_.monotonic_us();
    resumed_ = true;
    if (audio_) audio_->set_suspended(false);
    lifecycle_.enter_foreground(clock_.unix_seconds());
}

void App::begin_text_input(Rect2 field) {
    Vec2 a = screen_.canvas_to_window(field.position);
    Vec2 b = screen_.canvas_to_window(field.end());
    SDL_Rect rect{int(a.x), int(a.y), int(b.x - a.x), int(b.y - a.y)};
    SDL_SetTextInputRect(&rect);
    SDL_StartTextInput();
}

void App::end_text_input() {
    if (screen_.device_kind() == DeviceKind::PHONE) SDL_StopTextInput();
}

Image App::capture_frame() {
    canvas_->flush();
    if (canvas_->output_scale() == 1.0f) return screen_.capture();
    // A frame drawn at the window's resolution is drawn again on the logical canvas:
    // screenshots and photos hold the canvas's own pixels at any window size.
    SDL_Texture* output = canvas_->main_target();
    const float scale = canvas_->output_scale();
    canvas_->set_main_target(screen_.canvas_target());
    canvas_->set_output_scale(1.0f);
    draw_tree();
    Image shot = screen_.capture();
    canvas_->set_main_target(output);
    canvas_->set_output_scale(scale);
    return shot;
}

std::string App::clipboard_text() const {
    if (auto page = BrowserBridge::clipboard_text()) return *page;
    char* text = SDL_GetClipboardText();
    std::string result = text ? text : "";
    SDL_free(text);
    return result;
}

bool App::set_clipboard_text(const std::string& text) {
    if (BrowserBridge::available()) return BrowserBridge::set_clipboard_text(text);
    return SDL_SetClipboardText(text.c_str()) == 0;
}

}  // namespace engine

#ifdef __EMSCRIPTEN__
// Called by the page on pagehide and on visibilitychange to hidden.
extern "C" EMSCRIPTEN_KEEPALIVE void bwick_page_hiding() {
    if (engine::page_app) engine::page_app->page_hiding.emit();
}
#endif
