/*
 * Works out the zoom range for a room on a screen and the camera limits for a given zoom, as plain
 * functions without state.
 */
#include "game/world/camera_framing.h"

#include <algorithm>
#include <cmath>

namespace game {

std::optional<RoomFraming> frame_room(engine::Vec2 screen, engine::Vec2 room,
                                      const ZoomLimits& limits) {
    if (screen.x == 0.0f || screen.y == 0.0f || room.x == 0.0f || room.y == 0.0f)
        return std::nullopt;
    RoomFraming framing;
    framing.cover = std::max(screen.x / room.x, screen.y / room.y);
    framing.portrait = screen.y > screen.x;
    // For a 1280x720 room on a 720x1280 screen, cover is 1.778 and the default limits give low
    // 1.067 and high 3.11. The last term keeps the room at least as wide as the screen.
    framing.low =
        std::max({limits.zoom_min, framing.cover * limits.zoom_out_frac, screen.x / room.x});
    framing.high = std::max(limits.zoom_max, framing.cover * 1.75f);
    return framing;
}

engine::Rect2 room_limits(engine::Vec2 screen, float zoom, engine::Rect2 room) {
    const engine::Vec2 visible = screen / std::max(zoom, 0.001f);
    auto axis = [](float start, float length, float seen, float& lo, float& hi) {
        // A view wider than the room gets limits exactly its own size: 1600 seen over a room from
        // 0 to 1280 gives -160 to 1440, which centres the room.
        if (seen > length) {
            const float middle = start + length * 0.5f;
            lo = middle - seen * 0.5f;
            hi = middle + seen * 0.5f;
        } else {
            lo = start;
            hi = start + length;
        }
        lo = std::trunc(lo);
        hi = std::trunc(hi);
    };
    float left, right, top, bottom;
    axis(room.position.x, room.size.x, visible.x, left, right);
    axis(room.position.y, room.size.y, visible.y, top, bottom);
    return {left, top, right - left, bottom - top};
}

}  // namespace game
