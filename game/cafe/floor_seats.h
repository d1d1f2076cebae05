#pragma once
// The main room's seats as the service floor holds them: which guest holds which seat
// and which dirty dishes block theirs. Seats are kept by value (number and SeatDef), so
// a rebuild of the room's seats never leaves a dangling seat; after one, a dish still
// blocks the rebuilt seat that stands where its own stood.

#include "engine/core/math.h"
#include "game/world/seat_builder.h"

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace game {

struct HeldSeat {
    int number = -1;
    SeatDef def;
    bool operator==(const HeldSeat&) const = default;
};

struct Dish {
    HeldSeat seat;
    engine::Vec2 position;
    // A carried dish keeps its entry, without a picture, so its seat stays blocked.
    bool carried = false;
};

// Two seats are one when they stand on the same point.
bool same_seat_place(engine::Vec2 a, engine::Vec2 b);

class FloorSeats {
  public:
    void set_seats(std::vector<SeatDef> seats) { seats_ = std::move(seats); }
    const std::vector<SeatDef>& seats() const { return seats_; }

    // In list order: held by no guest and blocked by no dish.
    std::vector<HeldSeat> free_seats() const;
    void hold(const std::string& id, const HeldSeat& seat);
    void release(const std::string& id);
    const HeldSeat* held_by(const std::string& id) const;
    // In arrival order.
    const std::vector<std::pair<std::string, HeldSeat>>& holders() const { return holders_; }

    // False when the seat already has a dish.
    bool set_dish(const HeldSeat& seat, engine::Vec2 table_offset);
    // The uncarried dish at the seat's place, or null.
    const Dish* dish_at(engine::Vec2 seat_position) const;
    // False when no uncarried dish stands there.
    bool pick_up(engine::Vec2 seat_position);
    // Removes every carried dish and answers how many there were.
    int wash();
    int carried_count() const;
    // In the order they were set.
    const std::vector<Dish>& dishes() const { return dishes_; }
    void clear_dishes() { dishes_.clear(); }
    void clear_holders() { holders_.clear(); }

  private:
    bool blocked(const SeatDef& seat) const;

    std::vector<SeatDef> seats_;
    std::vector<std::pair<std::string, HeldSeat>> holders_;
    std::vector<Dish> dishes_;
};

}  // namespace game
