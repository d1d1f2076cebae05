#include "game/cafe/garden_patio.h"

#include "engine/core/scene_tree.h"
#include "game/garden/garden_system.h"
#include "game/state/services.h"
#include "game/world/player.h"

namespace game {

GardenPatio::GardenPatio() : SideRoom("GardenPatio") {
    set_area_id(AREA_ID);
    title = "Garden Patio";
}

std::vector<SeatDef> GardenPatio::build_seats(DecorVisual& visuals) const {
    const DecorationSystem& decor = services()->decoration_system();
    return SeatBuilder::build_seats(
        SeatBuilder::placed_positions(decor, AREA_ID, SeatBuilder::PATIO_TABLE_ITEMS),
        SeatBuilder::placed_chair_seats(decor, visuals, AREA_ID, SeatBuilder::PATIO_CHAIR_ITEMS),
        seat_sit_offset, table_front_offset, seat_chair_radius);
}

void GardenPatio::before_shown() {
    // The plants have grown while the patio stood hidden.
    services()->garden_system().check_growth();
}

bool GardenPatio::exit_reached(const Player& avatar, engine::Vec2 target) const {
    const float distance = avatar.global_position().distance_to(target);
    return SideRoom::exit_reached(avatar, target) ||
           (!avatar.is_walking() && distance < SETTLE_RADIUS);
}

const char* GardenPatio::piece_under_press(const engine::InputEvent& event) const {
    return piece_pressed(event, DOOR_NODE, DOOR_CLICK_RADIUS, false) ? DOOR_NODE : nullptr;
}

}  // namespace game
