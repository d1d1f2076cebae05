#pragma once
// Photo mode's framing, apart from any screen: where the 4:3 viewfinder sits on the
// canvas, and the world point the camera keeps under its centre while the player zooms.

#include "engine/core/math.h"

#include <optional>

namespace game {

struct ViewfinderLayout {
    // The strip at the bottom where the controls sit; the viewfinder stays above it.
    static constexpr float CONTROL_STRIP = 92.0f;
    static constexpr float HEIGHT_SHARE = 0.52f;
    static constexpr float MIN_HEIGHT = 220.0f;
    // Room kept above and below a tall viewfinder.
    static constexpr float HEIGHT_MARGIN = 170.0f;
    static constexpr float MAX_WIDTH_SHARE = 0.9f;

    // 4:3 on any canvas: a width held to the canvas takes the height down with it.
    static engine::Vec2 size(engine::Vec2 screen);
    // Where it stands when photo mode opens.
    static engine::Vec2 first_centre(engine::Vec2 screen);
    // The centre moved so the whole viewfinder stays on screen and above the strip.
    static engine::Vec2 kept_on_screen(engine::Vec2 centre, engine::Vec2 size, engine::Vec2 screen);
    static engine::Rect2 rect(engine::Vec2 centre, engine::Vec2 size) {
        return {centre - size * 0.5f, size};
    }
};

// What the zoom anchor needs of the room camera.
class FramedCamera {
  public:
    virtual ~FramedCamera() = default;
    virtual float zoom() const = 0;
    // The world point at the middle of the canvas.
    virtual engine::Vec2 position() const = 0;
    virtual void set_position(engine::Vec2 position) = 0;
};

// While the viewfinder stands still, zooming keeps the world point under its centre in
// place; once it moves, the point under it becomes the new anchor.
class ZoomAnchor {
  public:
    static constexpr float MIN_ZOOM = 0.001f;

    // Once a frame, after the layout.
    void follow(FramedCamera& camera, engine::Vec2 viewfinder_centre, engine::Vec2 screen_centre);
    void reset() { anchor_.reset(); }
    const std::optional<engine::Vec2>& anchor() const { return anchor_; }

  private:
    std::optional<engine::Vec2> anchor_;
    engine::Vec2 last_centre_;
};

}  // namespace game
