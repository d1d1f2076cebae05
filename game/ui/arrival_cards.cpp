/*
 * Keeps the side-room guests in one vector, searched from the front by guest id, and turns area
 * names into the card's two texts. Because arrive() looks for the id before adding, an id never
 * appears twice.
 */
#include "game/ui/arrival_cards.h"

#include <algorithm>

namespace game {

bool ArrivalCards::arrive(std::string_view area_id, std::string_view guest_id) {
    for (SideRoomGuest& card : cards_) {
        if (card.guest_id != guest_id) continue;
        // Only the area changes, so the card keeps its place in the column.
        card.area_id = std::string(area_id);
        return false;
    }
    cards_.push_back({std::string(guest_id), std::string(area_id)});
    return true;
}

bool ArrivalCards::leave(std::string_view guest_id) {
    const auto it = std::find_if(cards_.begin(), cards_.end(), [guest_id](const SideRoomGuest& c) {
        return c.guest_id == guest_id;
    });
    if (it == cards_.end()) return false;
    cards_.erase(it);
    return true;
}

// The pointer leads into the vector, so a later arrive() or leave() can invalidate it.
const SideRoomGuest* ArrivalCards::find(std::string_view guest_id) const {
    for (const SideRoomGuest& card : cards_)
        if (card.guest_id == guest_id) return &card;
    return nullptr;
}

std::optional<std::string> ArrivalCards::destination(std::string_view guest_id) const {
    const SideRoomGuest* card = find(guest_id);
    // A card with an empty area id gives the same answer as no card.
    if (!card || card->area_id.empty()) return std::nullopt;
    return card->area_id;
}

std::string arrival_room_line(const Translate& tr, const std::string& area_name) {
    return fill(tr(ARRIVAL_ROOM_LINE), {area_name});
}

std::string arrival_tooltip(const Translate& tr, const std::string& area_name) {
    return fill(tr(ARRIVAL_TOOLTIP), {area_name});
}

}  // namespace game
