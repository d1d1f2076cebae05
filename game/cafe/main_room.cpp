/*
 * Joins the main room's scene to the service floor and the day that run in it. Once services
 * exist, ready builds floor_, and process, presses, rest and seat changes are passed on to it;
 * before that they find it null and skip it. Edit mode gets the first say over both frames and
 * input. Seats flow one way, from placed decor through build_seats to seats_rebuilt, which renews
 * the seat nodes and hands the same list to the floor. The automation methods let scripts read the
 * floor's state and drive the day.
 */
#include "game/cafe/main_room.h"

#include "engine/core/input_event.h"
#include "engine/core/scene_tree.h"
#include "engine/render/label_2d.h"
#include "game/cafe/main_room_fixtures.h"
#include "game/cafe/main_room_floor.h"
#include "game/cafe/seat_point.h"
#include "game/day/day_loop.h"
#include "game/day/day_world.h"
#include "game/decor/decoration_system.h"
#include "game/state/game_state.h"
#include "game/state/services.h"
#include "game/world/click_cover.h"
#include "game/world/decor_visual.h"

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <string_view>

namespace game {

MainRoom::MainRoom() : CafeRoom("MainRoom") {
    set_area_id(AREA_ID);
    title = "Main Room";
}

// The door is tested before the sign, so a press within reach of both counts as the door.
const char* MainRoom::piece_under_press(const engine::InputEvent& event) const {
    if (piece_pressed(event, GARDEN_DOOR_NODE, OBJECT_CLICK_RADIUS, false)) return "door";
    if (piece_pressed(event, AREAS_SIGN_NODE, OBJECT_CLICK_RADIUS, false)) return "areas";
    return nullptr;
}

MainRoom::~MainRoom() = default;

void MainRoom::attach_screen(const ScreenLinks& screen) {
    // Kept as well as passed on, because the links may come before ready has built the floor,
    // which then takes them from here.
    screen_ = screen;
    if (floor_) floor_->attach_screen(screen);
}

void MainRoom::ready() {
    CafeRoom::ready();
    // Without services no floor is built, which is why the other methods test floor_ first.
    if (!services()) return;
    add_to_group(RestingRoom::GROUP);
    floor_ = std::make_unique<MainRoomFloor>(*this, *services());
    floor_->attach_screen(screen_);
    // A seat rebuild that came before the floor existed could not reach it, so the current seats
    // are handed over here.
    floor_->floor().set_seats(seats());
    floor_->day().set_edit_mode_exit([this] { leave_edit_mode(); });
    set_process(true);
    // After the whole screen is ready, so the day's first card finds its panel.
    tree()->call_deferred([this] {
        if (floor_) floor_->day().start_up();
    });
}

void MainRoom::process(double dt) {
    // Edit mode stops the day's work in the room.
    if (edit_frame(dt)) return;
    // Outside a tree the time scale counts as 1.
    if (floor_) floor_->tick(dt, tree() ? tree()->time_scale() : 1.0);
}

void MainRoom::rest() {
    if (floor_) floor_->day().rest();
}

void MainRoom::unhandled_input(const engine::InputEvent& event) {
    if (edit_unhandled_input(event) || props_take_press(event)) return;
    if (!floor_ || !event.is_button_press(engine::MOUSE_LEFT)) return;
    // The press comes in screen coordinates; undoing the canvas transform gives the canvas point
    // for the cover test, and to_local then turns it into the objects' space.
    const engine::Vec2 at = tree()->canvas_transform().affine_inverse().xform(event.position);
    if (ClickCover::covers(*tree(), at)) return;
    // A press the floor does not want stays unhandled, so others can still take it.
    if (floor_->floor().press(objects()->to_local(at))) tree()->set_input_as_handled();
}

std::optional<std::string> MainRoom::automation_property(std::string_view name) const {
    // The base room answers first, so a name it knows never reaches the cases below.
    if (std::optional<std::string> edit = CafeRoom::automation_property(name)) return edit;
    if (!floor_) return std::nullopt;
    const ServiceFloor& floor = floor_->floor();
    if (name.starts_with("served:"))
        return floor.is_served(std::string(name.substr(7))) ? "true" : "false";
    if (name == "cards") return std::to_string(floor.road().cards.size());
    // The dishes left on seats, by the seats' numbers.
    if (name == "dishes") {
        std::string seats;
        // Carried dishes are left out. Dishes on seats 2 and 5 read "2,5", and none gives an empty
        // string rather than no answer.
        for (const Dish& dish : floor.seats().dishes())
            if (!dish.carried)
                seats += (seats.empty() ? "" : ",") + std::to_string(dish.seat.number);
        return seats;
    }
    if (name == "orders") return std::to_string(floor.day_orders());
    if (name == "reorders") return std::to_string(floor.tally().reorders);
    if (name == "washed") return std::to_string(floor.tally().dishes_washed);
    if (name == "pending") return floor.pending().char_id;
    // The labels under the machine and the stove.
    if (name == "label:machine" || name == "label:stove") {
        const char* path = name == "label:machine" ? "Objects/Furniture/CoffeeMachine/Label"
                                                   : "Objects/Furniture/Stove/Label";
        // A missing label falls through to no answer.
        if (const auto* label = get_node_as<engine::Label2D>(path)) return label->text();
    }
    return std::nullopt;
}

bool MainRoom::automation_call(std::string_view action, std::string_view argument) {
    if (!services()) return false;
    // Scripts skip ahead to a later hour of the day, as a long wait would.
    if (action == "set_hour") {
        const std::string text(argument);
        char* end = nullptr;
        const double hour = std::strtod(text.c_str(), &end);
        // The whole text must be a number: "12x" stops the parse early and is refused, as is an
        // empty argument.
        if (text.empty() || end != text.c_str() + text.size()) return false;
        GameState& state = services()->game_state();
        // The clock never goes back: asking for 9 at 14 leaves 14 and still returns true.
        state.current_hour = std::max(hour, state.current_hour);
        return true;
    }
    if (action != "seat") return CafeRoom::automation_call(action, argument);
    // Only the first space splits: "ann 3" gives the id "ann" and passes on "3". Without a space
    // the whole argument is the id.
    const size_t space = argument.find(' ');
    const std::string id(argument.substr(0, space));
    if (space == std::string_view::npos) return services()->day_loop().seat_named(id);
    return services()->day_loop().seat_named(id, argument.substr(space + 1));
}

void MainRoom::seats_rebuilt(const std::vector<SeatDef>& seats) {
    engine::Node* layer = find_child(SEAT_LAYER_NODE);
    if (!layer) layer = make_child<engine::Node2D>(SEAT_LAYER_NODE);
    // Goes backwards so that a removal does not shift the children still to be visited. Only
    // SeatPoint nodes are taken out; anything else in the layer stays.
    for (size_t i = layer->children().size(); i-- > 0;) {
        engine::Node* child = layer->children()[i].get();
        if (dynamic_cast<SeatPoint*>(child)) layer->remove_child(child);
    }
    // Each node carries its index in the list, the same list the floor receives below, so both
    // number the seats alike.
    for (size_t i = 0; i < seats.size(); ++i)
        layer->add_child(std::make_unique<SeatPoint>(static_cast<int>(i), seats[i]));
    if (floor_) floor_->floor().set_seats(seats);
}

std::vector<SeatDef> MainRoom::build_seats(DecorVisual& visuals) const {
    const DecorationSystem& decor = services()->decoration_system();
    // Café and lounge chairs both count as seats in this room, while only café tables are looked
    // up below.
    std::vector<std::string_view> chair_items =
        SeatBuilder::merged_ids(SeatBuilder::CAFE_SEAT_ITEMS, SeatBuilder::LOUNGE_SEAT_ITEMS);
    return SeatBuilder::build_seats(
        SeatBuilder::placed_positions(decor, AREA_ID, SeatBuilder::CAFE_TABLE_ITEMS),
        SeatBuilder::placed_chair_seats(decor, visuals, AREA_ID, chair_items, facing_from_flip),
        seat_sit_offset, table_front_offset, seat_chair_radius);
}

}  // namespace game
