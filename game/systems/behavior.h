#pragma once
// How guests choose: their weighted order picks, seats and reactions. Until the
// behaviour rules land a guest picks evenly among today's makeable menu.

#include "game/systems/global_service.h"

#include <string>
#include <string_view>

namespace game {

// The red heart with the emoji variation selector, and the broken heart.
inline constexpr const char* EMOTE_HAPPY = "\u2764\uFE0F";
inline constexpr const char* EMOTE_DISCOMFORT = "\U0001F494";

class Behavior : public GlobalService {
  public:
    explicit Behavior(Services& services) : GlobalService(services, "Behavior") {}

    // An item id from today's menu that can be made, or "" when none can.
    std::string pick_order(std::string_view character_id);
    void note_ordered(std::string_view character_id, std::string_view item_id);
    // A seat index among `free_seats`, or -1.
    int pick_seat(std::string_view character_id, int free_seats);
    double patience_multiplier(std::string_view character_id) const;
    // Happy when comfort rose; discomfort when it fell while a guest this one
    // dislikes is present in any room; else "".
    std::string comfort_emote(std::string_view character_id, double new_comfort,
                              double old_comfort) const;
    // Happy above 0, discomfort below 0, else "".
    std::string comfort_emote_seated(std::string_view character_id, double comfort) const;
};

}  // namespace game
