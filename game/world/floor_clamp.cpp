/*
 * Pulls stray points back onto a floor in two ways: to the nearest edge point of an outline, or
 * along the line to the centre of a diamond.
 */
#include "game/world/floor_clamp.h"

#include "engine/nav/polygon_ops.h"
#include "engine/physics/rounded_hull.h"

#include <cmath>

namespace game {

engine::Vec2 clamp_to_outline(engine::Vec2 point, const std::vector<engine::Vec2>& outline) {
    if (outline.size() < 3 || engine::is_point_in_polygon(point, outline)) return point;
    engine::Vec2 best = point;
    float best_d = INFINITY;
    // The index wraps round, so the edge from the last point to the first is measured too.
    for (size_t i = 0; i < outline.size(); ++i) {
        const engine::Vec2 on =
            engine::closest_point_on_segment(point, outline[i], outline[(i + 1) % outline.size()]);
        const float d = (on - point).length_squared();
        if (d < best_d) {
            best_d = d;
            best = on;
        }
    }
    return best;
}

engine::Vec2 clamp_to_diamond(engine::Vec2 point, engine::Vec2 centre, float half_width,
                              float half_height) {
    if (!(half_width > 0.0f) || !(half_height > 0.0f)) return point;
    const engine::Vec2 offset = point - centre;
    // For half sizes 100 and 50, an offset of (100, 50) has reach 2 and is halved to (50, 25), on
    // the edge.
    const float reach = std::fabs(offset.x) / half_width + std::fabs(offset.y) / half_height;
    return reach > 1.0f ? centre + offset / reach : point;
}

}  // namespace game
