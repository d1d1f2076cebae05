/*
 * Checks a snapshot of the service floor and returns its broken rules as text, changing nothing.
 * The order road is read first, then the seats and dishes, then the patience entries, and each
 * check appends its own lines, so one call can report several faults at once. Guests are matched
 * by id against the list of present ones, seats by position.
 */
#include "game/cafe/floor_invariants.h"

#include "game/cafe/service_floor.h"

#include <algorithm>
#include <set>

namespace game {
namespace {

// A set, so a guest whose order turns up in several places is checked once and gives one line
// rather than one per place.
std::set<std::string> guests_on_road(const OrderRoad& road) {
    std::set<std::string> ids;
    if (road.taking) ids.insert(road.taking->char_id);
    if (road.prepping) ids.insert(road.prepping->char_id);
    if (road.carrying) ids.insert(road.carrying->char_id);
    for (const PrepTicket& ticket : road.queue) ids.insert(ticket.char_id);
    for (const CounterCard& card : road.cards) ids.insert(card.char_id);
    return ids;
}

// Golden orders come on top of the cap: a resonance asks for them.
int ordinary_open(const OrderRoad& road) {
    int open = 0;
    if (road.taking && !road.taking->order.golden) ++open;
    if (road.carrying && !road.carrying->order.golden) ++open;
    for (const PrepTicket& ticket : road.queue) open += ticket.order.golden ? 0 : 1;
    for (const CounterCard& card : road.cards) open += card.order.golden ? 0 : 1;
    return open;
}

}  // namespace

std::vector<std::string> floor_faults(const ServiceFloor& floor,
                                      const std::vector<std::string>& present) {
    // The temporary view holds references and lasts until the inner call returns; the result owns
    // its strings, so it does not depend on the view.
    return floor_faults(FloorView{floor.road(), floor.seats(), floor.patience(), floor.order_cap()},
                        present);
}

std::vector<std::string> floor_faults(const FloorView& floor,
                                      const std::vector<std::string>& present) {
    std::vector<std::string> faults;
    const OrderRoad& road = floor.road;
    for (const std::string& id : guests_on_road(road)) {
        if (road.places_of(id) > 1) faults.push_back("orders of " + id + " in several places");
        if (std::find(present.begin(), present.end(), id) == present.end())
            faults.push_back("an order of " + id + ", who is not present");
    }
    const FloorSeats& seats = floor.seats;
    const auto& holders = seats.holders();
    for (size_t i = 0; i < holders.size(); ++i) {
        const engine::Vec2 at = holders[i].second.def.position;
        // Starting past i compares each pair once and never a holder with itself: three holders
        // give 0-1, 0-2 and 1-2. Three guests on one seat therefore give three lines.
        for (size_t j = i + 1; j < holders.size(); ++j)
            if (same_seat_place(at, holders[j].second.def.position))
                faults.push_back("seat held by " + holders[i].first + " and " + holders[j].first);
        for (const Dish& dish : seats.dishes())
            if (same_seat_place(at, dish.seat.def.position))
                faults.push_back("seat of " + holders[i].first + " blocked by a dish");
    }
    if (road.carrying && seats.carried_count() > 0)
        faults.push_back("an order and dishes carried at once");
    // Reaching the cap is allowed: with a cap of 3, three ordinary orders pass and a fourth is
    // reported, however many golden ones are open besides.
    if (ordinary_open(road) > floor.order_cap)
        faults.push_back("open orders " + std::to_string(ordinary_open(road)) + " over the cap " +
                         std::to_string(floor.order_cap));
    for (const auto& [id, entry] : floor.patience)
        if (std::find(present.begin(), present.end(), id) == present.end())
            faults.push_back("patience for " + id + ", who is not present");
    return faults;
}

}  // namespace game
