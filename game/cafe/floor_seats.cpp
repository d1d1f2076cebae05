/*
 * Matches guests and dirty dishes to the room's seats by where a seat stands, not by its number,
 * so both outlast a rebuild that renumbers the seats. A seat is free when neither list has an
 * entry at its point. A dish goes from set_dish through pick_up to wash, and its entry blocks the
 * seat until it is removed.
 */
#include "game/cafe/floor_seats.h"

#include <algorithm>
#include <cmath>

namespace game {

bool same_seat_place(engine::Vec2 a, engine::Vec2 b) {
    // Half a unit of slack on each axis absorbs rounding: x 100.0 and 100.4 are one place, 100.0
    // and 100.5 are two.
    return std::abs(a.x - b.x) < 0.5f && std::abs(a.y - b.y) < 0.5f;
}

bool FloorSeats::blocked(const SeatDef& seat) const {
    const auto here = [&](engine::Vec2 other) { return same_seat_place(other, seat.position); };
    return std::any_of(holders_.begin(), holders_.end(),
                       [&](const auto& held) { return here(held.second.def.position); }) ||
           std::any_of(dishes_.begin(), dishes_.end(),
                       [&](const Dish& dish) { return here(dish.seat.def.position); });
}

std::vector<HeldSeat> FloorSeats::free_seats() const {
    std::vector<HeldSeat> free;
    for (size_t i = 0; i < seats_.size(); ++i)
        if (!blocked(seats_[i])) free.push_back({static_cast<int>(i), seats_[i]});
    return free;
}

void FloorSeats::hold(const std::string& id, const HeldSeat& seat) {
    // A guest has one entry at most; holding again moves it to the end of the arrival order.
    release(id);
    holders_.emplace_back(id, seat);
}

void FloorSeats::release(const std::string& id) {
    std::erase_if(holders_, [&](const auto& held) { return held.first == id; });
}

const HeldSeat* FloorSeats::held_by(const std::string& id) const {
    // The answer points into holders_, so a later hold, release or clear can leave it dangling.
    for (const auto& held : holders_)
        if (held.first == id) return &held.second;
    return nullptr;
}

bool FloorSeats::set_dish(const HeldSeat& seat, engine::Vec2 table_offset) {
    for (const Dish& dish : dishes_)
        if (same_seat_place(dish.seat.def.position, seat.def.position)) return false;
    dishes_.push_back({seat, seat.def.table_pos + table_offset, false});
    return true;
}

const Dish* FloorSeats::dish_at(engine::Vec2 seat_position) const {
    for (const Dish& dish : dishes_)
        if (!dish.carried && same_seat_place(dish.seat.def.position, seat_position)) return &dish;
    return nullptr;
}

bool FloorSeats::pick_up(engine::Vec2 seat_position) {
    for (Dish& dish : dishes_) {
        if (dish.carried || !same_seat_place(dish.seat.def.position, seat_position)) continue;
        dish.carried = true;
        return true;
    }
    return false;
}

int FloorSeats::wash() {
    // Counted first, as nothing is left to count after the erase.
    const int washed = carried_count();
    std::erase_if(dishes_, [](const Dish& dish) { return dish.carried; });
    return washed;
}

int FloorSeats::carried_count() const {
    return static_cast<int>(std::count_if(dishes_.begin(), dishes_.end(),
                                          [](const Dish& dish) { return dish.carried; }));
}

}  // namespace game
