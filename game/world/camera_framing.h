#pragma once
// How the camera frames a room on a screen: the zoom at which the room fills the
// screen, the zoom range allowed around it, and the limits that keep the view on the
// room (centring it along an axis where the view is wider than the room).

#include "engine/core/math.h"

#include <optional>

namespace game {

struct ZoomLimits {
    float zoom_min = 1.0f;
    float zoom_max = 3.0f;
    // How far below the covering zoom one may zoom out.
    float zoom_out_frac = 0.6f;
};

struct RoomFraming {
    // The zoom at which the room covers the screen.
    float cover = 1.0f;
    bool portrait = false;
    float low = 1.0f;
    float high = 3.0f;
};

// Nothing while the screen or the room has no size.
std::optional<RoomFraming> frame_room(engine::Vec2 screen, engine::Vec2 room,
                                      const ZoomLimits& limits);

// Left, top, right and bottom limits in whole pixels (truncated) for a view of `screen`
// at `zoom` (at least 0.001), as a rectangle.
engine::Rect2 room_limits(engine::Vec2 screen, float zoom, engine::Rect2 room);

}  // namespace game
