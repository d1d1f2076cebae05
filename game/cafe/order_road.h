#pragma once
// The five places a waiting order passes through on the service floor: being taken,
// queued for its station, in preparation, on the counter as a card, and carried. An
// order is in exactly one of them; the floor moves it, this record answers where it is.

#include "game/orders/guest_order.h"
#include "game/orders/serve_payload.h"

#include <optional>
#include <string>
#include <vector>

namespace game {

inline constexpr const char* STATION_MACHINE = "machine";
inline constexpr const char* STATION_STOVE = "stove";

// "stove" for food, else "machine".
std::string station_for(const GuestOrder& order);

struct GuestsOrder {
    std::string char_id;
    GuestOrder order;
};

struct PrepTicket {
    std::string char_id;
    GuestOrder order;
    std::string station;
};

// One prepared order on the counter; at most one per guest.
struct CounterCard {
    std::string char_id;
    GuestOrder order;
    ServePayload payload;
};

struct CarriedOrder {
    std::string char_id;
    GuestOrder order;
    ServePayload payload;
};

struct OrderRoad {
    std::optional<GuestsOrder> taking;
    // Front first.
    std::vector<PrepTicket> queue;
    // Empty for a golden order sent straight to the board.
    std::string prepping_station;
    std::optional<GuestsOrder> prepping;
    // In the order the cards were set down.
    std::vector<CounterCard> cards;
    std::optional<CarriedOrder> carrying;

    // Being taken, queued, in preparation or on the counter; the carried order does not count.
    bool has_outstanding(const std::string& id) const;
    // Queued tickets, counter cards, the carried order and the order being taken.
    int open_count() const;
    // The first queued ticket of the station; -1 for none.
    int next_index(const std::string& station) const;
    const CounterCard* card_of(const std::string& id) const;
    // The card leaves the counter; the row closes up.
    std::optional<CounterCard> take_card(const std::string& id);
    // How many places hold an order of the guest (1 at most when all is well).
    int places_of(const std::string& id) const;
    void clear();
};

}  // namespace game
