/*
 * Owns the SDL window, the renderer and the textures a frame passes through. After open succeeds,
 * each frame runs from begin_frame, which binds a target to draw into, to present, which copies
 * that target to the window. The target is either the fixed-size canvas or, when the window shows
 * the canvas enlarged, a texture of the final size. The fit between canvas and window is worked
 * out anew on each request, so a resize needs no notice. The rest answers questions about
 * displays, borders and positions, with fixed answers for headless runs.
 */
#include "engine/platform/screen.h"

#include <SDL.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>

#include "engine/core/log.h"

namespace engine {

// Has to run before SDL starts video and audio, because the drivers are picked then. The final 1
// in each setenv replaces a value already in the environment.
void prepare_headless_environment() {
    // The offscreen driver needs no display at all; dummy is the fallback the
    // caller tries when offscreen is missing from SDL's build.
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    setenv("SDL_RENDER_DRIVER", "software", 1);
    SDL_SetHint(SDL_HINT_RENDER_DRIVER, "software");
    SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
}

ScreenSize shrink_to_fit(ScreenSize window, ScreenSize room) {
    // A room of zero or less means the display could not be measured, so the window keeps the size
    // asked for.
    if (room.width <= 0 || room.height <= 0 || window.width <= 0 || window.height <= 0)
        return window;
    if (window.width <= room.width && window.height <= room.height) return window;
    // The tighter side decides, which keeps the proportions: 2000 × 1000 in a room of 1000 × 800
    // scales by 0.5 to 1000 × 500.
    const double scale =
        std::min(double(room.width) / window.width, double(room.height) / window.height);
    return {std::max(1, int(window.width * scale)), std::max(1, int(window.height * scale))};
}

// Textures belong to the renderer and the renderer to the window, so they go in that order;
// destroying the renderer first would free the textures under these pointers.
Screen::~Screen() {
    for (SDL_Texture* t : {intermediate_.texture, output_.texture})
        if (t) SDL_DestroyTexture(t);
    if (canvas_) SDL_DestroyTexture(canvas_);
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (window_) SDL_DestroyWindow(window_);
}

// On failure, whatever was already created stays in the members and is released by the destructor.
bool Screen::open(const ScreenConfig& config, std::string& error) {
    config_ = config;
    canvas_size_ = config.canvas;
    // Touches are turned into left-button events by the input translator;
    // SDL's own copies would arrive twice.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (config.headless) flags |= SDL_WINDOW_HIDDEN;
    // Before the window is up its frame is unknown: the usable area is the room.
    const ScreenSize start =
        config.headless ? config.window : shrink_to_fit(config.window, usable_area().size);
    window_ = SDL_CreateWindow(config.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                               start.width, start.height, flags);
    if (!window_) {
        error = std::string("cannot open a window: ") + SDL_GetError();
        return false;
    }
    const char* driver = SDL_GetHint(SDL_HINT_RENDER_DRIVER);
    bool software = config.headless || (driver && std::strcmp(driver, "software") == 0);
    // Keeps SDL from putting an accelerated renderer behind the window surface that software
    // drawing writes to.
    if (software) SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    Uint32 renderer_flags = SDL_RENDERER_TARGETTEXTURE;
    if (software) {
        renderer_flags |= SDL_RENDERER_SOFTWARE;
    } else {
        renderer_flags |= SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC;
    }
    renderer_ = SDL_CreateRenderer(window_, -1, renderer_flags);
    // The second try asks for software drawing and leaves out vsync, so presenting may then return
    // without waiting for the display.
    if (!renderer_ && !software) {
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
        renderer_ =
            SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE | SDL_RENDERER_TARGETTEXTURE);
    }
    if (!renderer_) {
        error = std::string("cannot create a renderer: ") + SDL_GetError();
        return false;
    }
    return make_canvas_target(error);
}

bool Screen::make_canvas_target(std::string& error) {
    if (canvas_) SDL_DestroyTexture(canvas_);
    canvas_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET,
                                canvas_size_.width, canvas_size_.height);
    if (!canvas_) {
        error = std::string("cannot create the canvas target: ") + SDL_GetError();
        return false;
    }
    SDL_SetTextureBlendMode(canvas_, SDL_BLENDMODE_NONE);
    // A new target texture has undefined contents, so it is cleared to opaque black before
    // anything can show or capture it.
    SDL_SetRenderTarget(renderer_, canvas_);
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);
    SDL_SetRenderTarget(renderer_, nullptr);
    return true;
}

bool Screen::set_canvas_size(ScreenSize size) {
    if (size == canvas_size_) return true;
    ScreenSize old = canvas_size_;
    canvas_size_ = size;
    std::string error;
    // make_canvas_target destroys the old texture before creating the new one. Going back
    // therefore means building it again at the old size, and its picture is lost.
    if (make_canvas_target(error)) return true;
    log_warn("Screen", error);
    canvas_size_ = old;
    make_canvas_target(error);
    return false;
}

Screen::FrameTarget Screen::begin_frame() {
    const ViewFit f = fit();
    FrameTarget frame{canvas_, 1.0f, false};
    // Headless runs stay on the canvas whatever the scale. Elsewhere an enlarged view is drawn
    // straight at its final size, and if that texture cannot be made the frame falls back to the
    // canvas at scale 1.
    if (!config_.headless && f.scale > 1.0f) {
        SDL_Texture* previous = output_.texture;
        if (SDL_Texture* out = sized_target(output_, int(f.dst.size.x), int(f.dst.size.y)))
            frame = {out, f.scale, out != previous};
    }
    frame_ = frame.texture;
    SDL_SetRenderTarget(renderer_, frame_);
    return frame;
}

SDL_Texture* Screen::sized_target(SizedTarget& target, int w, int h) {
    // Reuses the texture until the size changes. After a failed creation the pointer is null, so
    // the next call tries again even at the same size.
    if (target.texture && target.size == ScreenSize{w, h}) return target.texture;
    if (target.texture) SDL_DestroyTexture(target.texture);
    target.texture =
        SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, w, h);
    target.size = {w, h};
    if (target.texture) SDL_SetTextureBlendMode(target.texture, SDL_BLENDMODE_NONE);
    return target.texture;
}

void Screen::present() {
    SDL_SetRenderTarget(renderer_, nullptr);
    ViewFit f = fit();
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    // Clearing the whole window also paints the bars that dst leaves uncovered.
    SDL_RenderClear(renderer_);
    SDL_Rect dst{int(f.dst.position.x), int(f.dst.position.y), int(f.dst.size.x),
                 int(f.dst.size.y)};
    // This frame was drawn at its final size, so it needs a plain copy and no smoothing.
    if (frame_ && frame_ == output_.texture) {
        SDL_SetTextureScaleMode(frame_, SDL_ScaleModeNearest);
        SDL_RenderCopy(renderer_, frame_, nullptr, &dst);
        SDL_RenderPresent(renderer_);
        return;
    }
    SDL_Texture* source = canvas_;
    // Enlarges by a whole factor with hard pixel edges first, leaving only the remaining step to
    // linear filtering, which blurs less than one smooth stretch. If the intermediate texture
    // cannot be made, the canvas is stretched smoothly in one go.
    if (f.needs_smooth_pass() && f.integer_scale > 1) {
        if (SDL_Texture* mid =
                sized_target(intermediate_, f.intermediate_w(), f.intermediate_h())) {
            SDL_SetRenderTarget(renderer_, mid);
            SDL_SetTextureScaleMode(canvas_, SDL_ScaleModeNearest);
            SDL_RenderCopy(renderer_, canvas_, nullptr, nullptr);
            SDL_SetRenderTarget(renderer_, nullptr);
            source = mid;
        }
    }
    SDL_SetTextureScaleMode(source,
                            f.needs_smooth_pass() ? SDL_ScaleModeLinear : SDL_ScaleModeNearest);
    SDL_RenderCopy(renderer_, source, nullptr, &dst);
    SDL_RenderPresent(renderer_);
}

// Reads the canvas texture itself, not the enlarged target that begin_frame may have handed out.
Image Screen::capture() const {
    return read_target(canvas_, canvas_size_);
}

Image Screen::capture_window() const {
    return read_target(nullptr, output_size());
}

Image Screen::read_target(SDL_Texture* target, ScreenSize size) const {
    Image image(size.width, size.height);
    // The bound target is put back at the end, so a capture does not redirect drawing that is
    // under way. A failed read is logged, and an image of the right size is still returned.
    SDL_Texture* previous = SDL_GetRenderTarget(renderer_);
    SDL_SetRenderTarget(renderer_, target);
    // ABGR8888 is R, G, B, A in memory order on little-endian machines, and
    // RGBA8888 on big-endian ones: either way the bytes Image expects.
    Uint32 format =
        SDL_BYTEORDER == SDL_LIL_ENDIAN ? SDL_PIXELFORMAT_ABGR8888 : SDL_PIXELFORMAT_RGBA8888;
    if (SDL_RenderReadPixels(renderer_, nullptr, format, image.data(), image.pitch()) != 0) {
        log_warn("Screen", std::string("cannot read a picture: ") + SDL_GetError());
    }
    SDL_SetRenderTarget(renderer_, previous);
    return image;
}

// The software renderer answers with the size of whatever target is bound, so
// the window's own size is asked for with none bound.
ScreenSize Screen::output_size() const {
    SDL_Texture* bound = SDL_GetRenderTarget(renderer_);
    if (bound) SDL_SetRenderTarget(renderer_, nullptr);
    int w = 0, h = 0;
    // The fallback is in window units, which can be fewer than the drawable's pixels.
    if (SDL_GetRendererOutputSize(renderer_, &w, &h) != 0) SDL_GetWindowSize(window_, &w, &h);
    if (bound) SDL_SetRenderTarget(renderer_, bound);
    return {w, h};
}

ViewFit Screen::fit() const {
    ScreenSize out = output_size();
    return fit_canvas(canvas_size_.width, canvas_size_.height, out.width, out.height);
}

ViewFit Screen::pointer_fit() const {
    // Pointer events come in window units, which on high-density displays are
    // fewer than the drawable's pixels; the fit is the same shape in both.
    ScreenSize win = window_size();
    return fit_canvas(canvas_size_.width, canvas_size_.height, win.width, win.height);
}

Vec2 Screen::window_to_canvas(Vec2 p) const {
    return pointer_fit().output_to_canvas(p);
}

Vec2 Screen::canvas_to_window(Vec2 p) const {
    return pointer_fit().canvas_to_output(p);
}

ScreenSize Screen::window_size() const {
    int w = 0, h = 0;
    SDL_GetWindowSize(window_, &w, &h);
    return {w, h};
}

void Screen::set_window_size(ScreenSize size) {
    SDL_SetWindowSize(window_, size.width, size.height);
}

void Screen::set_minimum_window_size(ScreenSize size) {
    // Without a window the request is dropped, not kept for later.
    if (window_) SDL_SetWindowMinimumSize(window_, size.width, size.height);
}

// The order is top, left, bottom, right, and callers unpack it by position. Zeros stand for no
// border, also where the system cannot tell its size.
std::array<int, 4> Screen::frame() const {
    int top = 0, left = 0, bottom = 0, right = 0;
    if (config_.headless || !window_ ||
        SDL_GetWindowBordersSize(window_, &top, &left, &bottom, &right) != 0)
        return {0, 0, 0, 0};
    return {top, left, bottom, right};
}

ScreenSize Screen::window_room() const {
    const Area usable = usable_area();
    const auto [top, left, bottom, right] = frame();
    // With 1920 × 1040 usable and only a title bar of 30, the room is 1920 × 1010. An unmeasured
    // area gives zero or less, which shrink_to_fit treats as unknown.
    return {usable.size.width - left - right, usable.size.height - top - bottom};
}

void Screen::center_window() {
    const Area usable = usable_area();
    const auto [top, left, bottom, right] = frame();
    const ScreenSize win = window_size();
    // Centres the window with its borders, then steps inside them, since SDL places the content
    // area. For a height of 720 with a top border of 30 in 1040 usable, y is (1040 - 750) / 2 + 30
    // = 175.
    int x = (usable.size.width - (win.width + left + right)) / 2 + left;
    int y = (usable.size.height - (win.height + top + bottom)) / 2 + top;
    SDL_SetWindowPosition(window_, usable.origin.x + x, usable.origin.y + y);
}

ScreenPoint Screen::window_position() const {
    int x = 0, y = 0;
    SDL_GetWindowPosition(window_, &x, &y);
    ScreenPoint origin = screen_origin();
    // Relative to the window's own display, whereas center_window hands SDL global coordinates.
    return {x - origin.x, y - origin.y};
}

// Where the window's display starts in SDL's global coordinates; a headless
// screen is the only one and starts at 0, 0.
ScreenPoint Screen::screen_origin() const {
    SDL_Rect bounds{0, 0, 0, 0};
    if (!config_.headless) SDL_GetDisplayBounds(display_index(), &bounds);
    return {bounds.x, bounds.y};
}

int Screen::display_index() const {
    const int display = window_ ? SDL_GetWindowDisplayIndex(window_) : 0;
    // SDL answers a negative index on failure; the first display stands in, as it does before the
    // window exists.
    return display < 0 ? 0 : display;
}

Screen::Area Screen::usable_area() const {
    if (config_.headless) return {{0, 0}, config_.headless_screen};
    SDL_Rect r{0, 0, 0, 0};
    // The usable bounds leave out taskbars and docks. The full display is the second choice, and
    // an empty area says that neither could be read.
    if (SDL_GetDisplayUsableBounds(display_index(), &r) != 0 &&
        SDL_GetDisplayBounds(display_index(), &r) != 0)
        return {};
    return {{r.x, r.y}, {r.w, r.h}};
}

bool Screen::out_of_sight() const {
    return window_ &&
           (SDL_GetWindowFlags(window_) & (SDL_WINDOW_MINIMIZED | SDL_WINDOW_HIDDEN)) != 0;
}

ScreenSize Screen::screen_size() const {
    if (config_.headless) return config_.headless_screen;
    SDL_Rect bounds;
    if (SDL_GetDisplayBounds(display_index(), &bounds) != 0) return {0, 0};
    return {bounds.w, bounds.h};
}

DeviceKind Screen::device_kind() const {
    // A configured device overrides the platform, and a platform name not matched below counts as
    // DESKTOP.
    if (config_.device) return *config_.device;
    const char* platform = SDL_GetPlatform();
    if (std::strcmp(platform, "Android") == 0 || std::strcmp(platform, "iOS") == 0) {
        return DeviceKind::PHONE;
    }
    if (std::strcmp(platform, "Emscripten") == 0) return DeviceKind::BROWSER;
    return DeviceKind::DESKTOP;
}

}  // namespace engine
