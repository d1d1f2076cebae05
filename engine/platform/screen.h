#pragma once
// The window and its renderer: the game draws into a render target of the
// logical canvas size, and `present` shows it fitted to the window (whole
// scale nearest, then smooth for the rest); a window that shows the canvas
// larger gets its frame drawn at its own resolution instead, shown as it is.
// Also answers display questions.

#include <array>
#include <optional>
#include <string>

#include "engine/core/math.h"
#include "engine/platform/command_line.h"
#include "engine/platform/view_fit.h"
#include "engine/render/image.h"

struct SDL_Window;
struct SDL_Renderer;
struct SDL_Texture;

namespace engine {

enum class DeviceKind { DESKTOP, PHONE, BROWSER };

constexpr ScreenSize LANDSCAPE_CANVAS{1280, 720};
constexpr ScreenSize PORTRAIT_CANVAS{720, 1280};

// A place on the screen in whole pixels.
struct ScreenPoint {
    int x = 0;
    int y = 0;
    bool operator==(const ScreenPoint&) const = default;
};

struct ScreenConfig {
    std::string title = "Bramblewick";
    bool headless = false;
    ScreenSize window{1280, 720};
    ScreenSize canvas = LANDSCAPE_CANVAS;
    ScreenSize headless_screen{1920, 1080};  // SDL's dummy driver would say 1024 × 768
    // Stands in for the platform's own kind (tests of phone and browser behaviour).
    std::optional<DeviceKind> device;
};

// Sets the drivers a headless run uses (before SDL_Init): offscreen or dummy
// video, software drawing with batching, dummy audio.
void prepare_headless_environment();

// `window` made smaller, keeping its shape, until it fits `room`; as it is when it
// fits already or the room is unknown (zero).
ScreenSize shrink_to_fit(ScreenSize window, ScreenSize room);

class Screen {
  public:
    Screen() = default;
    Screen(const Screen&) = delete;
    Screen& operator=(const Screen&) = delete;
    ~Screen();

    // Needs SDL's video subsystem; false with `error` set when it cannot.
    bool open(const ScreenConfig& config, std::string& error);

    SDL_Window* window() const { return window_; }
    SDL_Renderer* renderer() const { return renderer_; }
    SDL_Texture* canvas_target() const { return canvas_; }

    ScreenSize canvas_size() const { return canvas_size_; }
    bool set_canvas_size(ScreenSize size);

    // Where a frame is drawn: at the window's own resolution where the window shows the
    // canvas larger (so text is rasterised for the pixels it lands on), else the logical
    // canvas; a headless run always draws the logical canvas. `changed`: the texture
    // was made anew for this frame.
    struct FrameTarget {
        SDL_Texture* texture = nullptr;
        float scale = 1.0f;  // target pixels per canvas unit
        bool changed = false;
    };
    // Makes the frame's target the render target.
    FrameTarget begin_frame();
    // Shows the frame in the window and presents.
    void present();
    // The logical canvas as it was last drawn.
    Image capture() const;
    // The window's picture as last presented, bars and scaling included.
    Image capture_window() const;

    // In drawable pixels, for drawing.
    ViewFit fit() const;
    // In window units, for pointer events.
    ViewFit pointer_fit() const;
    // Window coordinates (as SDL's pointer events give them) to canvas ones.
    Vec2 window_to_canvas(Vec2 p) const;
    Vec2 canvas_to_window(Vec2 p) const;

    ScreenSize window_size() const;
    void set_window_size(ScreenSize size);
    // The player may make the window no smaller than this.
    void set_minimum_window_size(ScreenSize size);
    // The largest window that fits the display's usable area (without its task bars)
    // with the window's frame, where the window manager says how large that is.
    ScreenSize window_room() const;
    // Centred, frame included, in the display's usable area: each side at
    // (room − window) / 2 in whole pixels.
    void center_window();
    // The window's top-left corner on its screen.
    ScreenPoint window_position() const;
    // Minimised or hidden: nothing of the window can be seen.
    bool out_of_sight() const;
    ScreenSize screen_size() const;
    DeviceKind device_kind() const;
    bool headless() const { return config_.headless; }

  private:
    bool make_canvas_target(std::string& error);
    struct SizedTarget {
        SDL_Texture* texture = nullptr;
        ScreenSize size;
    };
    // `target`'s texture, made anew when it is not `w` × `h`.
    SDL_Texture* sized_target(SizedTarget& target, int w, int h);
    ScreenSize output_size() const;
    ScreenPoint screen_origin() const;
    struct Area {
        ScreenPoint origin;  // in SDL's global coordinates
        ScreenSize size;
    };
    int display_index() const;
    // The display's usable area; the whole headless screen in a headless run.
    Area usable_area() const;
    // The frame's widths: top, left, bottom, right; zero where nothing is known.
    std::array<int, 4> frame() const;
    Image read_target(SDL_Texture* target, ScreenSize size) const;

    ScreenConfig config_;
    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    SDL_Texture* canvas_ = nullptr;
    SizedTarget intermediate_;      // the whole-number pass before the smooth one
    SizedTarget output_;            // the frame at the window's resolution
    SDL_Texture* frame_ = nullptr;  // the texture the last frame was drawn into
    ScreenSize canvas_size_;
};

}  // namespace engine
