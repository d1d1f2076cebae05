/*
 * Rounds a velocity to one of eight facings or one of four diagonals, then finds which spelling of
 * an animation name a frame set holds for it.
 */
#include "game/world/facing.h"

#include "engine/render/sprite_frames.h"
#include "engine/scene/nodes/marker_2d.h"

#include <cmath>
#include <numbers>

namespace game {

std::string_view facing_of(engine::Vec2 velocity) {
    const double degrees = std::atan2(velocity.y, velocity.x) * 180.0 / std::numbers::pi;
    // Both -4 and 4 steps are "left".
    const long step = std::lround(degrees / 45.0);
    // Adding 8 before the remainder keeps the index from going negative: an angle of -45° is step
    // -1, which becomes 7.
    return engine::Marker2D::FACINGS[static_cast<size_t>((step + 8) % 8)];
}

std::string diagonal_facing_of(engine::Vec2 velocity) {
    return std::string(velocity.y >= 0 ? "down-" : "up-") + (velocity.x >= 0 ? "right" : "left");
}

std::optional<std::string> facing_animation(const engine::SpriteFrames& frames,
                                            std::string_view prefix, std::string_view facing) {
    // The plain hyphen is tried first, so it wins when the set holds both forms.
    for (std::string_view joint : {"-", "-to-"}) {
        std::string name = std::string(prefix) + std::string(joint) + std::string(facing);
        if (frames.has_animation(name)) return name;
    }
    return std::nullopt;
}

}  // namespace game
