#pragma once
// The column of cards for guests in the side rooms, one per guest id, in the order they
// came; a guest who moves keeps its card, which then names the new room.

#include "game/state/text_fill.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace game {

inline constexpr const char* ARRIVAL_TOOLTIP = "Go to %s";
inline constexpr const char* ARRIVAL_ROOM_LINE = "📍 %s";

struct SideRoomGuest {
    std::string guest_id;
    std::string area_id;
};

class ArrivalCards {
  public:
    // True when the guest got a new card, false when its card moved.
    bool arrive(std::string_view area_id, std::string_view guest_id);
    // False when the guest had no card.
    bool leave(std::string_view guest_id);
    const SideRoomGuest* find(std::string_view guest_id) const;
    const std::vector<SideRoomGuest>& cards() const { return cards_; }
    // Where a press on the guest's card goes; nothing without a card or an area.
    std::optional<std::string> destination(std::string_view guest_id) const;

  private:
    std::vector<SideRoomGuest> cards_;
};

// Both take the area's name as the player reads it.
std::string arrival_room_line(const Translate& tr, const std::string& area_name);
std::string arrival_tooltip(const Translate& tr, const std::string& area_name);

}  // namespace game
