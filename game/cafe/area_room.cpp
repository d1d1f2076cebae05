/*
 * Turns an area id and lists of item ids into a side room's seats, and answers the room's
 * questions about mess, its door and presses. The constructor fills in a valid area and default
 * lists, which a scene may replace before build_seats looks up the pieces placed in that area.
 */
#include "game/cafe/area_room.h"

#include "engine/core/scene_tree.h"
#include "game/cafe/customer_host.h"
#include "game/decor/decoration_system.h"
#include "game/state/game_state.h"
#include "game/state/services.h"

#include <algorithm>

namespace game {

namespace {

std::vector<std::string> ids_of(std::span<const std::string_view> ids) {
    return {ids.begin(), ids.end()};
}

// The views point into the given strings, so the vector must outlive them unchanged.
std::vector<std::string_view> views_of(const std::vector<std::string>& ids) {
    return {ids.begin(), ids.end()};
}

}  // namespace

AreaRoom::AreaRoom()
    : SideRoom("AreaRoom"),
      seat_table_items(ids_of(SeatBuilder::PATIO_TABLE_ITEMS)),
      seat_chair_items(ids_of(SeatBuilder::merged_ids(SeatBuilder::PATIO_CHAIR_ITEMS,
                                                      SeatBuilder::LOUNGE_SEAT_ITEMS))) {
    // A valid area from the start, as set_area keeps the current one when it refuses.
    set_area_id(std::string(AREAS[0]));
}

bool AreaRoom::set_area(const std::string& area) {
    if (std::find(AREAS.begin(), AREAS.end(), area) == AREAS.end()) return false;
    set_area_id(area);
    return true;
}

std::vector<SeatDef> AreaRoom::build_seats(DecorVisual& visuals) const {
    const DecorationSystem& decor = services()->decoration_system();
    std::vector<std::string_view> tables = views_of(seat_table_items);
    std::vector<std::string_view> chairs = views_of(seat_chair_items);
    return SeatBuilder::build_seats(SeatBuilder::placed_positions(decor, area(), tables),
                                    SeatBuilder::placed_chair_seats(decor, visuals, area(), chairs),
                                    seat_sit_offset, table_front_offset, seat_chair_radius);
}

// The answer is never empty: without cocktail service or a host it is false.
std::optional<bool> AreaRoom::customer_room_messy() const {
    return cocktail_service && host() && host()->rules().messy();
}

// No door stays no door; just a found point is clamped.
std::optional<engine::Vec2> AreaRoom::door_approach() const {
    std::optional<engine::Vec2> at = CafeRoom::door_approach();
    if (!at) return at;
    return NavBake::clamp_to_outline(*at, floor_outline());
}

const char* AreaRoom::piece_under_press(const engine::InputEvent& event) const {
    return piece_pressed(event, DOOR_NODE, DOOR_CLICK_RADIUS, true) ? DOOR_NODE : nullptr;
}

}  // namespace game
