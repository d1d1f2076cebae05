// The main room's edit-mode hooks: it refuses while guests are in, holds by the day's
// capped frame time, and sets fixtures and the rest into the avatar's floor diamond.

#include "game/cafe/main_room.h"

#include "engine/core/scene_tree.h"
#include "game/day/day_loop.h"
#include "game/state/game_state.h"
#include "game/state/services.h"

#include <algorithm>

namespace game {

namespace {

constexpr const char* REFUSAL = "Wait until the café is empty before rearranging";

}  // namespace

std::string MainRoom::edit_refusal() const {
    if (!services()) return {};
    return services()->day_loop().get_active_character_ids().empty() ? std::string() : REFUSAL;
}

double MainRoom::hold_step(double dt) const {
    const double scale = tree() ? tree()->time_scale() : 1.0;
    return std::clamp(dt, 0.0, MAX_FRAME_SIM * std::max(1.0, scale));
}

engine::Vec2 MainRoom::floor_clamp(std::string_view item_id, engine::Vec2 point) const {
    const bool on_floor =
        !item_id.empty() && services()->game_state().get_item_field(item_id, "placement") != "wall";
    if (on_floor && floor_outline().size() >= 3) return CafeRoom::floor_clamp(item_id, point);
    return clamp_to_floor(point);
}

}  // namespace game
