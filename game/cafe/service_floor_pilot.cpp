// The pilot's task choice and its stuck watch, and the hints the floor shows.

#include "game/cafe/service_floor.h"

#include "game/progress/magic_system.h"
#include "game/progress/relationship_system.h"
#include "game/state/game_state.h"
#include "game/state/services.h"

#include <limits>

namespace game {

using Kind = PendingInteraction::Kind;

// With no task pending, think(dt) decides whether this tick chooses one; with a task pending, only
// the stuck watch runs. The early return means a task chosen now is first watched on the next
// tick.
void ServiceFloor::tick_pilot(double dt) {
    if (!services_.game_state().pilot_mode || winding_down_) return;
    if (pending_.kind == Kind::NONE) {
        if (pilot.think(dt)) pilot_choose();
        return;
    }
    const std::optional<engine::Vec2> target = pending_target();
    // TELEPORT and RESEND dereference target unchecked, so watch() may answer with them only when
    // it was given a point. Neither step touches pending_: the same task goes on after the jump or
    // the repeated walk order.
    switch (pilot.watch(target, dt)) {
        case PilotWatch::Step::TELEPORT:
            links_.avatar->teleport_to(links_.place->closest_walkable(*target));
            ++tally_.pilot_teleports;
            break;
        case PilotWatch::Step::RESEND:
            links_.avatar->move_to(*target);
            break;
        case PilotWatch::Step::WAIT:
            break;
    }
}

// The card whose guest is present: the first set down, or with the priority upgrade the
// one whose guest has the least patience left.
bool ServiceFloor::pilot_card() {
    const bool prioritise = services_.game_state().pilot_prioritises();
    const CounterCard* best = nullptr;
    double best_left = std::numeric_limits<double>::infinity();
    for (const CounterCard& card : road_.cards) {
        if (!body_present(card.char_id)) continue;
        // A card whose guest has no patience entry counts as infinitely patient, so under the
        // upgrade it yields to a guest with a finite value. With cards at none, 40 and 12, the
        // upgrade ends on 12; without it the first card stays.
        const auto it = patience_.find(card.char_id);
        const double left =
            it == patience_.end() ? std::numeric_limits<double>::infinity() : it->second.remaining;
        // The first present card is taken whatever its patience, since best is still null. On
        // equal patience the earlier card is kept.
        if (best && (!prioritise || left >= best_left)) continue;
        best = &card;
        best_left = left;
    }
    if (!best) return false;
    // Carried dishes must go to the sink before a card is picked up. Without a standing point
    // there, false lets pilot_choose try its later rules.
    if (seats_.carried_count() > 0) {
        if (!standing_point(RoomObject::SINK)) return false;
        set_pending_object(RoomObject::SINK);
        return true;
    }
    const std::string id = best->char_id;
    clear_pending();
    pending_.kind = Kind::CARD;
    pending_.char_id = id;
    // The kind and guest id have to be set first, because pending_target() takes no argument and
    // works from the floor's own state. If it gives no point, the task still stays pending and
    // counts as chosen.
    if (const std::optional<engine::Vec2> at = pending_target()) links_.avatar->move_to(*at);
    return true;
}

// Guests in phase "pre" come first, the least patient winning; greeting is tried only when none of
// them can be asked. Nothing is chosen once open orders reach order_cap() or when nothing can be
// made.
bool ServiceFloor::pilot_orderer() {
    const GameState& state = services_.game_state();
    if (road_.open_count() >= order_cap() || !state.can_make_anything()) return false;
    const auto askable = [&](const std::string& id) {
        return !served_.contains(id) && !road_.has_outstanding(id) && body_present(id) &&
               !links_.bodies->is_leaving(id);
    };
    std::optional<std::string> next;
    double least = std::numeric_limits<double>::infinity();
    for (const auto& [id, entry] : patience_) {
        // The >= keeps the earlier entry on a tie: with 30, 12 and 12 left, the second guest is
        // chosen.
        if (entry.phase != "pre" || !askable(id) || entry.remaining >= least) continue;
        next = id;
        least = entry.remaining;
    }
    if (!next && state.pilot_greets()) {
        for (const std::string& id : links_.bodies->layer_order()) {
            if (patience_.contains(id) || is_observer(id) || !askable(id)) continue;
            next = id;
            break;
        }
    }
    if (!next) return false;
    walk_to_guest(Kind::GUEST, *next);
    return true;
}

// The first rule that applies; a rule whose object the room lacks is passed over.
void ServiceFloor::pilot_choose() {
    // An order in hand blocks every other rule. If its guest is not present, pending_ stays NONE
    // and the choice is made afresh at a later think().
    if (road_.carrying) {
        if (body_present(road_.carrying->char_id))
            walk_to_guest(Kind::DELIVER, road_.carrying->char_id);
        return;
    }
    // Both calls set the pending task themselves when they succeed, so the short circuit matters:
    // a second success would overwrite the first.
    if (pilot_card() || pilot_orderer()) return;
    for (const auto& [station, object] : {std::pair{STATION_MACHINE, RoomObject::MACHINE},
                                          std::pair{STATION_STOVE, RoomObject::STOVE}}) {
        if (road_.next_index(station) < 0 || !standing_point(object)) continue;
        set_pending_object(object);
        return;
    }
    // One dish is fetched per choice. With a cap of 3 and two carried, one more is collected; at 3
    // this block is skipped and the sink rule below applies. The sink also follows when no
    // uncarried dish is left.
    if (seats_.carried_count() < dish_cap()) {
        for (const Dish& dish : seats_.dishes()) {
            if (dish.carried) continue;
            clear_pending();
            pending_.kind = Kind::DISH;
            pending_.dish_seat = dish.seat.def.position;
            links_.avatar->move_to(dish.position);
            return;
        }
    }
    if (seats_.carried_count() > 0 && standing_point(RoomObject::SINK))
        set_pending_object(RoomObject::SINK);
}

// Builds the hints afresh from the current state and changes nothing. An empty string means there
// is no hint for that object or guest.
FloorHints ServiceFloor::hints() const {
    const GameState& state = services_.game_state();
    FloorHints hints;
    const bool drinks = road_.next_index(STATION_MACHINE) >= 0;
    const bool food = road_.next_index(STATION_STOVE) >= 0;
    // Heating takes precedence: a queued drink shows as "prepare_drink" only once the machine is
    // ready. The stove follows the same rule.
    hints.machine = !state.coffee_machine_ready ? "heat" : drinks ? "prepare_drink" : "";
    hints.stove = !state.stove_ready ? "heat" : food ? "prepare_food" : "";
    const MagicSystem& magic = services_.magic_system();
    const RelationshipSystem& relationships = services_.relationship_system();
    for (const std::string& id : links_.bodies->layer_order()) {
        std::string key;
        const bool leaving = !body_present(id) || links_.bodies->is_leaving(id);
        const auto observer = observing_.find(id);
        const auto entry = patience_.find(id);
        const bool free = !leaving && !road_.has_outstanding(id) && !magic.is_sensable(id);
        // An observer never reaches the order branches: in any state but "watching" the key stays
        // empty. This branch tests leaving rather than free, so an outstanding order or a sensable
        // guest does not suppress the chat.
        if (observer != observing_.end()) {
            if (!leaving && observer->second == "watching") key = "chat";
        } else if (free && !served_.contains(id) && entry != patience_.end() &&
                   entry->second.phase == "pre") {
            key = "take_order";
        } else if (free && served_.contains(id) && !relationships.has_conversed_today(id)) {
            key = "chat";
        }
        // Guests without a hint are listed too, with an empty key.
        hints.guests.emplace_back(id, key);
    }
    for (const Dish& dish : seats_.dishes())
        if (!dish.carried) hints.dishes.emplace_back(dish.seat.def.position, "collect_dish");
    for (const CounterCard& card : road_.cards)
        hints.cards.emplace_back(card.char_id, "collect_order");
    hints.sink = seats_.carried_count() > 0 ? "wash" : "";
    // True as soon as one active item has a record but cannot be made; ids without a record are
    // passed over.
    const auto menu_sold_out = [&] {
        for (const std::string& item_id : state.active_menu) {
            const Record item = state.get_menu_item_by_id(item_id);
            if (!item.empty() && !state.can_make_item(item)) return true;
        }
        return false;
    };
    // At most one menu hint is given, in this order. In the evening a closed cafe skips
    // "open_cafe" and can still show "restock" or "new_menu_item".
    if (!state.cafe_open && state.coffee_machine_ready && state.get_phase() != "evening")
        hints.menu = "open_cafe";
    else if (menu_sold_out())
        hints.menu = "restock";
    else if (state.has_new_menuable_items())
        hints.menu = "new_menu_item";
    return hints;
}

}  // namespace game
