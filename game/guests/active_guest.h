#pragma once
// A guest present today, as the day loop keeps it, and one line of a side room's roster.

#include <string>

namespace game {

struct ActiveGuest {
    std::string room;
    // -1 in the main room, which picks the seat itself.
    int seat_index = -1;
    // Seconds of stay left; lounge guests only.
    double linger = 0.0;
};

struct LoungeRosterEntry {
    std::string char_id;
    int seat_index = -1;
    bool operator==(const LoungeRosterEntry&) const = default;
};

}  // namespace game
