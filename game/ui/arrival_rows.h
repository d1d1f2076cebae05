#pragma once
// What the arrivals card shows of each morning arrival, as rules over the entry and
// the catalogue: its title, its note (the entry's own, else one by type), its picture
// and its count badge.

#include "game/state/arrival_entry.h"
#include "game/state/text_fill.h"

#include <string>
#include <string_view>
#include <vector>

namespace game {

class GameState;

inline constexpr const char* ARRIVALS_FORECAST_HEADING = "Tomorrow's forecast";
inline constexpr const char* ARRIVALS_NOTHING = "Nothing arrived today.";
inline constexpr const char* ARRIVAL_BADGE = "×%d";

struct ArrivalRow {
    std::string title;
    std::string note;
    // The catalogue's picture of the item; "" when it has none.
    std::string icon;
    std::string badge;

    bool operator==(const ArrivalRow&) const = default;
};

// The note of an entry without its own, by its type: a source text.
const char* default_arrival_note(std::string_view type);
ArrivalRow arrival_row(const GameState& state, const ArrivalEntry& entry, const Translate& tr);
// A JSON list of arrivals as a script writes them; anything else reads as none.
std::vector<ArrivalEntry> arrivals_from_text(std::string_view text);

}  // namespace game
