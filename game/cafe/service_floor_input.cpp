// Presses on the floor and the one pending interaction they set: which target a press
// names, the refusals, and the arrival test that runs the action once the avatar is in
// reach.

#include "game/cafe/service_floor.h"

#include "game/progress/magic_system.h"
#include "game/state/game_state.h"
#include "game/state/services.h"

#include <array>
#include <limits>

namespace game {
namespace {

using Kind = PendingInteraction::Kind;

// Pairs a room object with the tag that tutorial_allows is asked about before the avatar may
// approach it.
struct ObjectTag {
    RoomObject object;
    const char* tag;
};

// In the order presses test them: the first in reach wins, even when a later one is nearer.
constexpr std::array<ObjectTag, 6> OBJECTS = {{{RoomObject::DOOR, "door"},
                                               {RoomObject::AREAS, "areas"},
                                               {RoomObject::MENU, "menu"},
                                               {RoomObject::MACHINE, "machine"},
                                               {RoomObject::STOVE, "stove"},
                                               {RoomObject::SINK, "sink"}}};

const char* tag_of(RoomObject object) {
    for (const ObjectTag& entry : OBJECTS)
        if (entry.object == object) return entry.tag;
    return "";
}

}  // namespace

// Targets are tried in a fixed order: room objects, guests, then cards and dishes. True means the
// press was used up, which includes presses answered by a refusal toast.
bool ServiceFloor::press(engine::Vec2 point) {
    const GameState& state = services_.game_state();
    // These modes leave the pending interaction alone, unlike a press on empty floor, which
    // cancels it further down.
    if (state.edit_mode() || state.photo_mode() || state.interaction_active) return false;
    if (try_object(point)) return true;
    if (const std::optional<std::string> guest = closest_guest(point)) {
        // guest_click returns false when the tutorial bars customers. The press then falls
        // through, so a card or dish near the guest can still take it.
        if (guest_click(*guest)) return true;
    }
    if (try_card_or_dish(point)) return true;
    clear_pending();
    return false;
}

bool ServiceFloor::try_object(engine::Vec2 point) {
    for (const ObjectTag& entry : OBJECTS) {
        const std::optional<engine::Vec2> at = links_.place->object_position(entry.object);
        // An object without a position is skipped. A press at exactly the radius still counts as a
        // hit.
        if (!at || at->distance_to(point) > OBJECT_CLICK_RADIUS) continue;
        approach(entry.object);
        return true;
    }
    return false;
}

void ServiceFloor::approach(RoomObject object) {
    // A refusal returns before anything is cleared, so an interaction already under way continues.
    if (!tutorial_allows(tag_of(object))) {
        toast("Let's follow the hint first!");
        return;
    }
    set_pending_object(object);
}

std::optional<engine::Vec2> ServiceFloor::standing_point(RoomObject object) const {
    const FloorPlace& place = *links_.place;
    // The door and the areas have their own markers to stand at. The other objects use their
    // position plus the station offset, and an object that isn't placed gives no point.
    if (object == RoomObject::DOOR || object == RoomObject::AREAS)
        return place.approach_marker(object);
    const std::optional<engine::Vec2> at = place.object_position(object);
    if (!at) return std::nullopt;
    return *at + tuning.station_approach_offset;
}

void ServiceFloor::set_pending_object(RoomObject object) {
    std::optional<engine::Vec2> target = standing_point(object);
    // The old interaction is cleared even if the new object has no standing point, so such a press
    // ends with nothing pending.
    clear_pending();
    if (!target) return;
    // A standing point the furniture's pad covers is taken onto the floor, or the avatar
    // would stop short of it for good.
    target = links_.place->closest_walkable(*target);
    pending_.kind = Kind::OBJECT;
    pending_.object = object;
    pending_.object_target = *target;
    links_.avatar->move_to(*target);
}

std::optional<std::string> ServiceFloor::closest_guest(engine::Vec2 point) const {
    std::optional<std::string> best;
    float best_distance = std::numeric_limits<float>::max();
    for (const std::string& id : links_.bodies->layer_order()) {
        if (!body_present(id) || links_.bodies->is_leaving(id)) continue;
        // The distance is taken from a point lifted off the body's position, so presses are
        // matched against the figure and not its feet.
        const engine::Vec2 aim = links_.bodies->position(id) - engine::Vec2{0.0f, GUEST_AIM_LIFT};
        const float distance = aim.distance_to(point);
        // A tie keeps the guest met first in layer order: with two guests both 20 away, the second
        // fails the >= test.
        if (distance > CLICK_RADIUS || distance >= best_distance) continue;
        best = id;
        best_distance = distance;
    }
    return best;
}

void ServiceFloor::walk_to_guest(Kind kind, const std::string& id) {
    // Clearing first keeps fields of an earlier interaction, such as a dish seat, from lingering
    // in the new one.
    clear_pending();
    pending_.kind = kind;
    pending_.char_id = id;
    links_.avatar->move_to(customer_dest(id));
}

// The order of these tests decides the outcome. The order in hand is checked before outstanding
// ones, so its guest gets a delivery and not the "on the way" toast. Served guests are checked
// before the order cap and the pantry, so they can still be talked to when no order could be
// taken.
bool ServiceFloor::guest_click(const std::string& id) {
    if (!tutorial_allows("customer")) return false;
    const GameState& state = services_.game_state();
    if (is_observer(id)) {
        walk_to_guest(Kind::GUEST, id);
    } else if (road_.carrying && road_.carrying->char_id == id) {
        walk_to_guest(Kind::DELIVER, id);
    } else if (road_.has_outstanding(id)) {
        toast("Their order's on the way");
    } else if (services_.magic_system().is_sensable(id)) {
        walk_to_guest(Kind::SENSE, id);
    } else if (served_.contains(id)) {
        walk_to_guest(Kind::GUEST, id);
    } else if (road_.open_count() >= order_cap()) {
        toast(state.carry_bonus("carry_orders") > 0
                  ? "Hands full — serve someone first"
                  : "Hands full — a Serving Tray in the shop lets you juggle more");
    } else if (!state.can_make_anything()) {
        toast("The pantry's empty — nothing left to make");
    } else {
        walk_to_guest(Kind::GUEST, id);
    }
    return true;
}

bool ServiceFloor::try_card_or_dish(engine::Vec2 point) {
    const GameState& state = services_.game_state();
    if (tutorial_allows("counter")) {
        for (size_t i = 0; i < road_.cards.size(); ++i) {
            if (card_position(i).distance_to(point) > CLICK_RADIUS) continue;
            // Carrying either an order or dishes blocks taking a card. The press still counts as
            // used, so it doesn't go on to a dish lying underneath.
            if (road_.carrying || seats_.carried_count() > 0) {
                toast("Hands full");
                return true;
            }
            clear_pending();
            pending_.kind = Kind::CARD;
            // The card is remembered by guest, not by index, because indices shift when another
            // card leaves the counter. pending_target looks the index up again.
            pending_.char_id = road_.cards[i].char_id;
            links_.avatar->move_to(card_position(i));
            return true;
        }
    }
    if (!tutorial_allows("dish")) return false;
    for (const Dish& dish : seats_.dishes()) {
        if (dish.carried || dish.position.distance_to(point) > CLICK_RADIUS) continue;
        // An order in hand rules out dishes entirely, whereas dishes can be added to dishes until
        // the cap is reached.
        if (road_.carrying) {
            toast("Deliver the order first");
        } else if (seats_.carried_count() >= dish_cap()) {
            toast(state.carry_bonus("carry_dishes") > 0
                      ? "Can't carry more dishes"
                      : "Hands full — a Bus Tub in the shop holds more dishes");
        } else {
            clear_pending();
            pending_.kind = Kind::DISH;
            pending_.dish_seat = dish.seat.def.position;
            links_.avatar->move_to(dish.position);
        }
        return true;
    }
    return false;
}

// Worked out afresh on each tick, since guests move and cards shift. No value means the target is
// gone, and tick_pending then drops the interaction.
std::optional<engine::Vec2> ServiceFloor::pending_target() const {
    switch (pending_.kind) {
        case Kind::NONE:
            return std::nullopt;
        case Kind::OBJECT:
            return pending_.object_target;
        case Kind::GUEST:
        case Kind::SENSE:
            if (!body_present(pending_.char_id)) return std::nullopt;
            return links_.bodies->position(pending_.char_id);
        case Kind::DELIVER:
            if (!body_present(pending_.char_id)) return std::nullopt;
            return customer_dest(pending_.char_id);
        case Kind::CARD:
            for (size_t i = 0; i < road_.cards.size(); ++i)
                if (road_.cards[i].char_id == pending_.char_id) return card_position(i);
            return std::nullopt;
        case Kind::DISH:
            if (const Dish* dish = seats_.dish_at(pending_.dish_seat)) return dish->position;
            return std::nullopt;
    }
    return std::nullopt;
}

void ServiceFloor::run_object(RoomObject object) {
    switch (object) {
        case RoomObject::DOOR:
            if (links_.panels) links_.panels->show_garden();
            break;
        case RoomObject::AREAS:
            if (links_.panels) links_.panels->open_travel();
            break;
        case RoomObject::MENU:
            if (open_menu_board_) open_menu_board_();
            break;
        case RoomObject::MACHINE:
        case RoomObject::STOVE:
            use_station(object);
            break;
        case RoomObject::SINK:
            deposit_dishes();
            break;
    }
}

void ServiceFloor::tick_pending() {
    if (pending_.kind == Kind::NONE) return;
    FloorAvatar& avatar = *links_.avatar;
    const engine::Vec2 me = avatar.position();
    // A copy is needed because pending_ is cleared before the action runs, while the kind, the
    // guest id and the dish seat are still used afterwards.
    const PendingInteraction now = pending_;
    if (now.kind == Kind::OBJECT) {
        if (me.distance_to(now.object_target) >= INTERACT_RADIUS) return;
        clear_pending();
        avatar.stop();
        run_object(now.object);
        return;
    }
    const std::optional<engine::Vec2> target = pending_target();
    if (!target) {
        clear_pending();
        return;
    }
    const std::string& id = now.char_id;
    const float reach = now.kind == Kind::DELIVER ? DELIVER_RADIUS : INTERACT_RADIUS;
    // Deliveries aim at the guest's body, whatever the walk was sent to.
    const engine::Vec2 aim = now.kind == Kind::DELIVER || now.kind == Kind::GUEST
                                 ? links_.bodies->position(id)
                                 : *target;
    if (me.distance_to(aim) >= reach) {
        // A guest with no patience entry who is neither served nor an observer is still on the way
        // to a seat. The avatar is sent after it again on each tick until seated() creates the
        // entry.
        const bool walking_in = now.kind == Kind::GUEST && !patience_.contains(id) &&
                                !is_observer(id) && !served_.contains(id);
        if (walking_in) avatar.move_to(aim);
        return;
    }
    // Clearing must come before the action: pickup_prepared sets a new delivery as pending, and a
    // clear after the switch would wipe it out.
    clear_pending();
    avatar.stop();
    switch (now.kind) {
        case Kind::GUEST:
            // The choice is made again on arrival, because the guest's state may have changed
            // since the press. It follows the same precedence as guest_click, with observers
            // first.
            if (is_observer(id))
                observe_interact(id);
            else if (served_.contains(id))
                talk_to(id);
            else
                take_order(id);
            break;
        case Kind::SENSE:
            services_.magic_system().begin_sense(id);
            break;
        case Kind::DELIVER:
            deliver(id);
            break;
        case Kind::CARD:
            pickup_prepared(id);
            break;
        case Kind::DISH:
            pickup_dish(now.dish_seat);
            break;
        // Nothing and objects were dealt with above, so no remaining kind reaches this case.
        default:
            break;
    }
}

}  // namespace game
