/*
 * Finds a guest's order by comparing ids across the optional slots, the queue and the cards. Most
 * calls only read; take_card() and clear() alter the record.
 */
#include "game/cafe/order_road.h"

#include <algorithm>

namespace game {

std::string station_for(const GuestOrder& order) {
    return order.is_food ? STATION_STOVE : STATION_MACHINE;
}

bool OrderRoad::has_outstanding(const std::string& id) const {
    if (taking && taking->char_id == id) return true;
    if (prepping && prepping->char_id == id) return true;
    if (card_of(id) != nullptr) return true;
    return std::any_of(queue.begin(), queue.end(),
                       [&](const PrepTicket& ticket) { return ticket.char_id == id; });
}

int OrderRoad::open_count() const {
    // Two tickets, one card and a carried order give 4. An order in preparation is not counted.
    return static_cast<int>(queue.size() + cards.size()) + (carrying ? 1 : 0) + (taking ? 1 : 0);
}

int OrderRoad::next_index(const std::string& station) const {
    // The index is good only until the queue changes. For stove, machine, stove, asking for
    // "machine" gives 1.
    for (size_t i = 0; i < queue.size(); ++i)
        if (queue[i].station == station) return static_cast<int>(i);
    return -1;
}

const CounterCard* OrderRoad::card_of(const std::string& id) const {
    for (const CounterCard& card : cards)
        if (card.char_id == id) return &card;
    return nullptr;
}

std::optional<CounterCard> OrderRoad::take_card(const std::string& id) {
    const auto it = std::find_if(cards.begin(), cards.end(),
                                 [&](const CounterCard& card) { return card.char_id == id; });
    if (it == cards.end()) return std::nullopt;
    // Copied out first, because erase() invalidates the iterator.
    CounterCard card = *it;
    cards.erase(it);
    return card;
}

int OrderRoad::places_of(const std::string& id) const {
    int places = 0;
    if (taking && taking->char_id == id) ++places;
    if (prepping && prepping->char_id == id) ++places;
    if (carrying && carrying->char_id == id) ++places;
    for (const PrepTicket& ticket : queue) places += ticket.char_id == id ? 1 : 0;
    for (const CounterCard& card : cards) places += card.char_id == id ? 1 : 0;
    return places;
}

void OrderRoad::clear() {
    *this = OrderRoad{};
}

}  // namespace game
