#pragma once
// The service floor's invariants as one check, for the tests and for long simulated
// runs that check every frame: each guest's order in one place at most, one card per
// guest, no seat held twice or while a dish blocks it, never an order and dishes
// carried at once, ordinary open orders within the cap, patience only for present guests.

#include "game/cafe/floor_seats.h"
#include "game/cafe/order_road.h"
#include "game/cafe/patience_entry.h"

#include <map>
#include <string>
#include <vector>

namespace game {

class ServiceFloor;

// The parts of the floor the check reads.
struct FloorView {
    const OrderRoad& road;
    const FloorSeats& seats;
    const std::map<std::string, PatienceEntry>& patience;
    int order_cap = 1;
};

// One line per broken invariant; empty when all hold. `present` are the day's guests.
std::vector<std::string> floor_faults(const FloorView& floor,
                                      const std::vector<std::string>& present);
std::vector<std::string> floor_faults(const ServiceFloor& floor,
                                      const std::vector<std::string>& present);

}  // namespace game
