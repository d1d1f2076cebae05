#pragma once
// Turns SDL's events into the engine's InputEvents in canvas coordinates.
// A touch arrives as a left-button press, motion with the left button held
// and a release (flagged `from_touch`), besides its own indexed touch events;
// only the first finger of a gesture drives the pointer, and two fingers give
// pinch factors.

#include <array>
#include <cstdint>
#include <vector>

#include "engine/core/input_event.h"
#include "engine/platform/command_line.h"
#include "engine/platform/view_fit.h"

union SDL_Event;

namespace engine {

class InputTranslator {
  public:
    static constexpr int MAX_TOUCHES = 10;

    // `fit` maps window coordinates (SDL's pointer units) onto the canvas;
    // `window` is the window's size in those units, for normalised finger positions.
    void set_view(const ViewFit& fit, ScreenSize window);

    // Appends what `event` means to the game; SDL events of no interest add nothing.
    void translate(const SDL_Event& event, std::vector<InputEvent>& out);

    Vec2 window_to_canvas(Vec2 window_point) const { return fit_.output_to_canvas(window_point); }
    int touches_down() const;

  private:
    struct Finger {
        bool down = false;
        int64_t id = 0;
        Vec2 position;
    };

    void mouse_button(const SDL_Event& e, std::vector<InputEvent>& out);
    void mouse_motion(const SDL_Event& e, std::vector<InputEvent>& out);
    void wheel(const SDL_Event& e, std::vector<InputEvent>& out);
    void key(const SDL_Event& e, std::vector<InputEvent>& out);
    void finger(const SDL_Event& e, std::vector<InputEvent>& out);
    void finger_down(int64_t id, Vec2 pos, std::vector<InputEvent>& out);
    void finger_motion(int64_t id, Vec2 pos, std::vector<InputEvent>& out);
    void finger_up(int64_t id, Vec2 pos, std::vector<InputEvent>& out);
    void multigesture(std::vector<InputEvent>& out);
    int finger_index(int64_t id) const;
    bool pinch_pair(Vec2& a, Vec2& b) const;

    ViewFit fit_ = fit_canvas(1280, 720, 1280, 720);
    ScreenSize window_{1280, 720};
    std::array<Finger, MAX_TOUCHES> fingers_{};
    int primary_ = -1;  // the finger that drives the pointer
    float pinch_distance_ = 0.0f;
};

}  // namespace engine
