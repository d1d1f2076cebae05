// The order road of the floor: the take and its reveal, the stations' queues, the
// pilot's preparation, counter cards, the delivery, the serve's reaction and reorders,
// golden orders, and forgetting a guest's orders when it leaves.

#include "game/cafe/service_floor.h"

#include "engine/core/log.h"
#include "game/cafe/order_builder.h"
#include "game/day/day_loop.h"
#include "game/guests/behavior.h"
#include "game/guests/character_manager.h"
#include "game/orders/order_system.h"
#include "game/progress/relationship_system.h"
#include "game/progress/storybook_system.h"
#include "game/state/game_state.h"
#include "game/state/services.h"

#include <algorithm>
#include <map>

namespace game {
namespace {

// The milk-choice ids: the options of the catalogue's "milk_choice" modifier.
std::vector<std::string> milk_choice_ids(const ItemCatalogue& catalogue) {
    std::vector<std::string> ids;
    for (const Record& modifier : catalogue.get_modifiers()) {
        if (record_text(modifier, "id") != "milk_choice") continue;
        const auto options = modifier.find("options");
        // A modifier without a list of options is passed over and the search goes on. If several
        // entries share the id, their options are gathered together.
        if (options == modifier.end() || !options->is_array()) continue;
        for (const Record& option : *options) {
            const std::string id = record_text(option, "ingredient_id");
            if (!id.empty()) ids.push_back(id);
        }
    }
    return ids;
}

// What the pilot consumes to make the order: its ingredients without the milk-choice
// ids, and the wanted milk when the item takes milk.
std::vector<std::string> pilot_uses(const GuestOrder& order, const ItemCatalogue& catalogue) {
    const std::vector<std::string> milks = milk_choice_ids(catalogue);
    std::vector<std::string> uses;
    for (const std::string& id : order.ingredients)
        if (std::find(milks.begin(), milks.end(), id) == milks.end()) uses.push_back(id);
    // If the milks are oat and whole, and an order lists beans and whole but wants oat, the result
    // is beans and oat. Repeated ingredients stay repeated, which pantry_holds relies on for its
    // counts.
    if (order.requires_milk && !order.required_milk.empty()) uses.push_back(order.required_milk);
    return uses;
}

}  // namespace

std::optional<BrewProfile> ServiceFloor::body_brew(const std::string& id) const {
    if (!body_present(id)) return std::nullopt;
    return links_.bodies->brew(id);
}

// The two checks are independent, so an order that missed both its wanted item and its milk costs
// two points and counts twice in the tally.
void ServiceFloor::sold_out_penalties(const std::string& id, const GuestOrder& order) {
    RelationshipSystem& relationships = services_.relationship_system();
    if (!order.wanted_sold_out.empty()) {
        relationships.subtract_points(id, 1);
        ++tally_.sold_out_penalties;
    }
    if (!order.milk_sold_out.empty()) {
        relationships.subtract_points(id, 1);
        ++tally_.sold_out_penalties;
    }
}

void ServiceFloor::take_order(const std::string& id) {
    // Read before the order goes on, because reveal_order creates a patience entry and would make
    // every guest look seated.
    const bool before_seated = !patience_.contains(id);
    GameState& state = services_.game_state();
    OrderBuilder builder(state, services_.behavior(), services_.character_manager());
    std::optional<GuestOrder> order = builder.generate(id, body_brew(id));
    // Failing here leaves the guest as it was: nothing is recorded, and any patience it has keeps
    // running.
    if (!order) {
        engine::log_warn("", "[Café] No order generated for " + id + " — active_menu size: " +
                                 std::to_string(state.active_menu.size()));
        toast("The pantry's empty — nothing left to make");
        return;
    }
    // The guest and item are remembered until order_served, which records the item as a favourite
    // and clears both.
    if (order->tutorial.value_or(false)) {
        tutorial_char_ = id;
        tutorial_item_ = order->item_id;
    }
    services_.relationship_system().notify_order_taken(id, before_seated);
    sold_out_penalties(id, *order);
    const int count = static_cast<int>(
        record_int(services_.character_manager().get_character_data(id), "order_count", 1));
    // The first order is the one being taken, so an order_count of 3 leaves two reorders. A
    // missing count is read as 1, and zero or less gives no reorders.
    reorders_[id] = std::max(0, count - 1);
    road_.taking = GuestsOrder{id, *order};
    awaiting_greeting_ = false;
    // When a greeting plays, the order stays in road_.taking and dialogue_finished reveals it.
    // Pilot mode, no dialogue or no greeting reveals it at once.
    if (!state.pilot_mode && links_.dialogue && links_.dialogue->play_visit(id, "greeting")) {
        awaiting_greeting_ = true;
        return;
    }
    reveal_order();
}

void ServiceFloor::dialogue_finished(const std::string& id) {
    // Dialogue ending for another guest, or with no greeting awaited, must not reveal the order
    // being held.
    if (!awaiting_greeting_ || !road_.taking || road_.taking->char_id != id) return;
    awaiting_greeting_ = false;
    reveal_order();
}

void ServiceFloor::reveal_order() {
    if (!road_.taking) return;
    // Copied out before the reset, which would destroy the order still needed for the queue and
    // the ticket.
    const GuestsOrder taken = *road_.taking;
    road_.taking.reset();
    awaiting_greeting_ = false;
    if (taken.char_id.empty()) return;
    ++tally_.orders_taken;
    road_.queue.push_back({taken.char_id, taken.order, station_for(taken.order)});
    if (links_.display) links_.display->add_order_ticket(taken.char_id, taken.order);
    PatienceEntry& entry = patience_for(taken.char_id);
    // From here tick_patience reports to the ticket and not to the bar, which is why the bar is
    // cleared just below. The patience itself isn't refilled.
    entry.phase = "post";
    if (links_.overlays) {
        links_.overlays->clear_patience_bar(taken.char_id);
        links_.overlays->set_order_icon(taken.char_id, taken.order.is_food);
    }
    // The ticket starts at what is left, not at full: 90 of 120 shows as 0.75. The check on the
    // total avoids dividing by zero.
    if (links_.display && entry.total > 0.0)
        links_.display->update_ticket_patience(taken.char_id, entry.remaining / entry.total);
}

void ServiceFloor::prep_station(const std::string& station) {
    // One order is prepared at a time across both stations, so using the stove does nothing while
    // a drink is being made.
    if (road_.prepping) return;
    const int index = road_.next_index(station);
    if (index < 0) {
        road_.prepping_station.clear();
        toast(BoardText("No %s orders to make").with(station == STATION_STOVE ? "food" : "drink"));
        return;
    }
    // The ticket is copied because erasing it from the queue would leave a reference dangling.
    const PrepTicket ticket = road_.queue[static_cast<size_t>(index)];
    road_.queue.erase(road_.queue.begin() + index);
    start_preparing(station, ticket.char_id, ticket.order);
}

void ServiceFloor::start_preparing(const std::string& station, const std::string& id,
                                   const GuestOrder& order) {
    road_.prepping_station = station;
    road_.prepping = GuestsOrder{id, order};
    // Golden orders go to the order system even in pilot mode; other orders are then prepared
    // automatically.
    if (services_.game_state().pilot_mode && !order.golden) {
        autopilot_prep(id, order);
        return;
    }
    services_.order_system().begin_order(id, order);
}

bool ServiceFloor::pantry_holds(const GuestOrder& order) const {
    const GameState& state = services_.game_state();
    // Amounts are added up per ingredient, so an order listing the same one twice needs two in
    // stock. Checking the entries one by one would pass with a single unit.
    std::map<std::string, int> needed;
    for (const std::string& id : pilot_uses(order, state.catalogue())) ++needed[id];
    return std::all_of(needed.begin(), needed.end(), [&](const auto& need) {
        return state.inventory.get(need.first) >= need.second;
    });
}

// Made only from what the pantry holds; otherwise given up as the board's Cancel does.
void ServiceFloor::autopilot_prep(const std::string& id, const GuestOrder& order) {
    GameState& state = services_.game_state();
    if (!pantry_holds(order)) {
        order_given_up(id, order);
        return;
    }
    // The list consumed is built the same way as the one pantry_holds checked, so what was
    // verified is what is taken.
    state.pantry().consume_ingredients(pilot_uses(order, state.catalogue()));
    ServePayload payload;
    payload.character_id = id;
    payload.item_id = order.item_id;
    payload.accuracy = state.roll_pilot_accuracy();
    payload.milk = order.requires_milk ? order.required_milk : "";
    set_card(id, order, payload);
    // set_card resets the order being prepared but not the station, so the station can still be
    // read here to continue its queue.
    after_prepared(road_.prepping_station);
}

void ServiceFloor::set_card(const std::string& id, const GuestOrder& order,
                            const ServePayload& payload) {
    road_.prepping.reset();
    // Any earlier card for this guest is removed first, which keeps the counter to one card per
    // guest.
    road_.take_card(id);
    road_.cards.push_back({id, order, payload});
    if (links_.display) links_.display->set_ticket_ready(id);
}

void ServiceFloor::after_prepared(const std::string& station) {
    if (station.empty() || road_.next_index(station) < 0) {
        road_.prepping_station.clear();
        return;
    }
    // The next order starts at the end of the frame, not inside this call, so orders the pilot
    // makes don't nest. The queue is checked again then, as the guest may have left and taken the
    // order along.
    end_of_frame_.push_back([this, station] {
        if (road_.next_index(station) >= 0) prep_station(station);
    });
}

void ServiceFloor::order_prepared(const std::string& id) {
    if (!road_.prepping || road_.prepping->char_id != id) return;
    std::optional<ServePayload> payload = services_.order_system().take_prepared();
    ServePayload card_payload = payload.value_or(ServePayload{});
    // Without a prepared payload the card still gets one, built from the guest's id alone, so the
    // order can be picked up and delivered.
    if (!payload) card_payload = ServePayload::from_json(Record{{"character_id", id}});
    // Order and station are copied before set_card, which resets road_.prepping and would destroy
    // the order.
    const GuestOrder order = road_.prepping->order;
    const std::string station = road_.prepping_station;
    set_card(id, order, card_payload);
    after_prepared(station);
}

void ServiceFloor::order_abandoned(const std::string& id, const GuestOrder& order) {
    road_.prepping.reset();
    road_.prepping_station.clear();
    if (id.empty() || order.item_id.empty() || !body_present(id)) return;
    // Put back at the front, ahead of orders that were already waiting. A guest whose body is gone
    // gets nothing requeued.
    road_.queue.insert(road_.queue.begin(), PrepTicket{id, order, station_for(order)});
    toast("Order set aside — come back to it any time");
}

// Unlike an abandoned order, this one isn't put back in the queue, and the guest is sent away.
void ServiceFloor::order_given_up(const std::string& id, const GuestOrder&) {
    road_.prepping.reset();
    road_.prepping_station.clear();
    if (id.empty() || !body_present(id)) return;
    toast(BoardText("You apologised to %s — the café was out of an ingredient").with(name_of(id)));
    engine::log_info("", "[Café] Order for " + name_of(id) + " cancelled — ingredient sold out");
    services_.day_loop().despawn_character(id);
}

void ServiceFloor::pickup_prepared(const std::string& id) {
    std::optional<CounterCard> card = road_.take_card(id);
    if (!card) return;
    road_.carrying = CarriedOrder{id, card->order, card->payload};
    links_.avatar->carry({Carried::Kind::ORDER, card->order.item_id, card->order.is_food});
    // Picking up a card leads straight into the delivery walk, so no second press on the guest is
    // needed.
    walk_to_guest(PendingInteraction::Kind::DELIVER, id);
}

void ServiceFloor::deliver(const std::string& id) {
    if (!road_.carrying || road_.carrying->char_id != id) return;
    // The payload is copied and the hands emptied before serving, so the order no longer counts as
    // carried while serve_order runs.
    const ServePayload payload = road_.carrying->payload;
    road_.carrying.reset();
    links_.avatar->carry({});
    services_.order_system().serve_order(id, payload);
}

void ServiceFloor::order_served(const std::string& id, int stars) {
    const char* grade = stars >= 3   ? "Perfect serve!"
                        : stars == 2 ? "Lovely serve!"
                        : stars == 1 ? "Served"
                                     : "Missed";
    BoardText result(grade);
    if (links_.overlays) {
        if (stars >= 3) links_.overlays->pop_emote(id, EMOTE_HAPPY);
        if (stars <= 0) links_.overlays->pop_emote(id, EMOTE_DISCOMFORT);
    }
    if (links_.dialogue && links_.overlays) {
        const char* moment = stars >= 3   ? "serve_perfect"
                             : stars >= 1 ? "serve_good"
                                          : "serve_miss";
        const std::string line = links_.dialogue->pick_line(id, moment);
        if (!line.empty()) links_.overlays->say(id, line);
    }
    const int tip = services_.order_system().last_tip;
    // A negative tip is counted as zero, so the day's total can't fall.
    tally_.tips += std::max(tip, 0);
    if (tip > 0)
        result.then("\n")
            .then("🪙 %s left %dg as a tip!")
            .with(name_of(id))
            .with(std::to_string(tip));
    if (links_.display) links_.display->remove_order_ticket(id);
    toast(result);
    engine::log_info("", "[Café] Served " + name_of(id) + " — " + grade);
    if (links_.overlays) links_.overlays->clear_order_icon(id);
    // Removing the entry stops the countdown for this order. A reorder therefore starts with full
    // patience, through patience_for.
    patience_.erase(id);
    ++day_orders_;
    served_.insert(id);
    if (id == tutorial_char_ && !tutorial_item_.empty()) {
        services_.storybook_system().record_favourite_food(id, tutorial_item_);
        tutorial_char_.clear();
        tutorial_item_.clear();
    }
    const auto it = reorders_.find(id);
    if (it != reorders_.end() && it->second > 0) {
        // The count drops before the new order is placed. With an order_count of 3 it goes from 2
        // to 1 to 0 over the first two serves, and the third serve sends the guest on to linger.
        --it->second;
        place_reorder(id);
        return;
    }
    reorders_.erase(id);
    linger_then_leave(id);
}

void ServiceFloor::place_reorder(const std::string& id) {
    if (!body_present(id)) {
        reorders_.erase(id);
        return;
    }
    OrderBuilder builder(services_.game_state(), services_.behavior(),
                         services_.character_manager());
    std::optional<GuestOrder> order = builder.generate(id, body_brew(id));
    // With nothing to offer, the guest isn't kept waiting: the remaining reorders are dropped and
    // it lingers as after a last serve.
    if (!order) {
        reorders_.erase(id);
        linger_then_leave(id);
        return;
    }
    sold_out_penalties(id, *order);
    ++tally_.reorders;
    road_.taking = GuestsOrder{id, *order};
    toast(BoardText("%s would like another").with(name_of(id)));
    // Reorders go straight to the reveal, without a greeting and without another
    // notify_order_taken.
    reveal_order();
}

// An order can be at any stage when its guest leaves, so each place is cleared in turn: being
// taken, being prepared, queued, on the counter and in hand. Orders of other guests stay
// untouched.
void ServiceFloor::forget_orders_for(const std::string& id) {
    patience_.erase(id);
    if (road_.taking && road_.taking->char_id == id) {
        road_.taking.reset();
        awaiting_greeting_ = false;
    }
    if (road_.prepping && road_.prepping->char_id == id) {
        services_.order_system().cancel_order();
        road_.prepping.reset();
        road_.prepping_station.clear();
    }
    std::erase_if(road_.queue, [&](const PrepTicket& ticket) { return ticket.char_id == id; });
    road_.take_card(id);
    if (road_.carrying && road_.carrying->char_id == id) {
        road_.carrying.reset();
        links_.avatar->carry({});
    }
}

void ServiceFloor::golden_requested(const std::string& id, const std::string& item_id) {
    const OrderBuilder builder(services_.game_state(), services_.behavior(),
                               services_.character_manager());
    std::optional<GuestOrder> order = builder.golden(id, item_id, body_brew(id));
    if (!order) {
        toast("You can't make that just now");
        return;
    }
    // While another order is being made, the golden one joins the queue through reveal_order.
    // Otherwise it goes directly into preparation.
    if (road_.prepping) {
        road_.taking = GuestsOrder{id, *order};
        reveal_order();
        return;
    }
    // The empty station name tells after_prepared not to go on to a queue when this order is done.
    start_preparing("", id, *order);
}

void ServiceFloor::use_station(RoomObject station) {
    GameState& state = services_.game_state();
    const bool machine = station == RoomObject::MACHINE;
    // A reference, so setting it below changes the game state itself. The first use just readies
    // the station, and a later one starts preparing.
    bool& ready = machine ? state.coffee_machine_ready : state.stove_ready;
    if (!ready) {
        ready = true;
        set_station_labels();
        return;
    }
    prep_station(machine ? STATION_MACHINE : STATION_STOVE);
}

void ServiceFloor::set_station_labels() {
    const GameState& state = services_.game_state();
    links_.place->set_station_label(
        RoomObject::MACHINE,
        BoardText("Coffee machine")
            .then("\n")
            .then(state.coffee_machine_ready ? "(warmed up ✓)" : "(click to warm up)"));
    links_.place->set_station_label(
        RoomObject::STOVE,
        BoardText("Stove").then("\n").then(state.stove_ready ? "(heated ✓)" : "(click to heat)"));
}

void ServiceFloor::clean() {
    // The order system is told to cancel while prepping still says there is an order, because
    // road_.clear() below empties that.
    if (road_.prepping) services_.order_system().cancel_order();
    if (links_.display) links_.display->clear_order_tickets();
    links_.avatar->carry({});
    road_.clear();
    awaiting_greeting_ = false;
    patience_.clear();
    clear_pending();
    seats_.clear_dishes();
    // Drops any queued start of a next order, so none runs after the floor has been cleaned.
    end_of_frame_.clear();
}

}  // namespace game
