#include "game/cafe/main_room.h"

#include "engine/core/scene_tree.h"
#include "game/cafe/seat_point.h"
#include "game/day/day_world.h"
#include "game/decor/decoration_system.h"
#include "game/state/game_state.h"
#include "game/state/services.h"
#include "game/world/decor_visual.h"
#include "game/world/openable_panel.h"

#include <memory>
#include <string_view>

namespace game {

MainRoom::MainRoom() : CafeRoom("MainRoom") {
    set_area_id(AREA_ID);
    title = "Main Room";
}

const char* MainRoom::piece_under_press(const engine::InputEvent& event) const {
    if (piece_pressed(event, GARDEN_DOOR_NODE, OBJECT_CLICK_RADIUS, false)) return "door";
    if (piece_pressed(event, AREAS_SIGN_NODE, OBJECT_CLICK_RADIUS, false)) return "areas";
    return nullptr;
}

void MainRoom::unhandled_input(const engine::InputEvent& event) {
    const char* tag = piece_under_press(event);
    if (!tag) return;
    tree()->set_input_as_handled();
    if (!services()->game_state().tutorial_allows(tag)) return;
    // The avatar walking there first comes with the floor's interactions.
    if (std::string_view(tag) == "door") {
        if (auto* world = tree()->first_in_group<DayWorld>(DayWorld::GROUP))
            world->switch_to(GARDEN_ROOM_NAME);
    } else if (auto* board = tree()->first_in_group<OpenablePanel>(TRAVEL_PANEL_GROUP)) {
        board->open();
    }
}

void MainRoom::seats_rebuilt(const std::vector<SeatDef>& seats) {
    engine::Node* layer = find_child(SEAT_LAYER_NODE);
    if (!layer) layer = make_child<engine::Node2D>(SEAT_LAYER_NODE);
    for (size_t i = layer->children().size(); i-- > 0;) {
        engine::Node* child = layer->children()[i].get();
        if (dynamic_cast<SeatPoint*>(child)) layer->remove_child(child);
    }
    for (size_t i = 0; i < seats.size(); ++i)
        layer->add_child(std::make_unique<SeatPoint>(static_cast<int>(i), seats[i]));
}

std::vector<SeatDef> MainRoom::build_seats(DecorVisual& visuals) const {
    const DecorationSystem& decor = services()->decoration_system();
    std::vector<std::string_view> chair_items =
        SeatBuilder::merged_ids(SeatBuilder::CAFE_SEAT_ITEMS, SeatBuilder::LOUNGE_SEAT_ITEMS);
    return SeatBuilder::build_seats(
        SeatBuilder::placed_positions(decor, AREA_ID, SeatBuilder::CAFE_TABLE_ITEMS),
        SeatBuilder::placed_chair_seats(decor, visuals, AREA_ID, chair_items, facing_from_flip),
        seat_sit_offset, table_front_offset, seat_chair_radius);
}

}  // namespace game
