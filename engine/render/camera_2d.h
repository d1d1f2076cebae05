#pragma once
// The world layer's view: the point it looks at sits in the middle of the
// canvas, magnified by the zoom, kept inside the limits, optionally eased
// toward its target and snapped to whole pixels.

#include <string>

#include "engine/core/node_2d.h"

namespace engine {

class Camera2D : public Node2D {
  public:
    static constexpr float NO_LIMIT = 10000000.0f;

    explicit Camera2D(std::string name = "Camera2D");

    // The renderer uses the first current camera in tree order.
    void set_current(bool on) { current_ = on; }
    bool is_current() const { return current_; }

    // A magnification: 2 shows everything twice as large. Kept above 0.
    void set_zoom(float zoom);
    float zoom() const { return zoom_; }

    // World rectangle the view stays inside; a view larger than it is centred on it.
    void set_limits(float left, float top, float right, float bottom);
    void set_limit_left(float v) { set_limits(v, limit_top_, limit_right_, limit_bottom_); }
    void set_limit_top(float v) { set_limits(limit_left_, v, limit_right_, limit_bottom_); }
    void set_limit_right(float v) { set_limits(limit_left_, limit_top_, v, limit_bottom_); }
    void set_limit_bottom(float v) { set_limits(limit_left_, limit_top_, limit_right_, v); }
    float limit_left() const { return limit_left_; }
    float limit_top() const { return limit_top_; }
    float limit_right() const { return limit_right_; }
    float limit_bottom() const { return limit_bottom_; }
    Rect2 limits() const {
        return {limit_left_, limit_top_, limit_right_ - limit_left_, limit_bottom_ - limit_top_};
    }

    void set_smoothing_enabled(bool on) { smoothing_ = on; }
    bool is_smoothing_enabled() const { return smoothing_; }
    // Share of the remaining distance covered per second (times the frame time, capped at all of
    // it).
    void set_smoothing_speed(float speed) { smoothing_speed_ = speed; }
    float smoothing_speed() const { return smoothing_speed_; }
    // The eased view jumps to the target at once.
    void reset_smoothing();

    // Whole-pixel placement on the canvas, so pixel art never shimmers while the camera moves.
    void set_pixel_snap(bool on) { pixel_snap_ = on; }
    bool is_pixel_snap() const { return pixel_snap_; }

    // The renderer tells the camera the canvas size before each frame.
    void set_viewport_size(Vec2 size) { viewport_ = size; }
    Vec2 viewport_size() const { return viewport_; }

    // Where the view's centre wants to be (position within the limits) and where it is.
    Vec2 target_center() const;
    Vec2 screen_center() const;
    // World to canvas.
    Transform2D canvas_transform() const;

    void process(double dt) override;

  protected:
    void enter_tree() override;

  private:
    Vec2 clamp_center(Vec2 c) const;

    Vec2 smoothed_;
    Vec2 viewport_{1280, 720};
    float zoom_ = 1.0f;
    float limit_left_ = -NO_LIMIT, limit_top_ = -NO_LIMIT;
    float limit_right_ = NO_LIMIT, limit_bottom_ = NO_LIMIT;
    float smoothing_speed_ = 5.0f;
    bool current_ = true;
    bool smoothing_ = false;
    bool pixel_snap_ = true;
    bool snapped_ = false;  // smoothed_ holds a real view
};

}  // namespace engine
