#pragma once
// A guest's decision profile: its trait's defaults, overridden key by key by the
// guest's own `ai` block. The order and seat rules read it.

#include "game/state/item_catalogue_record.h"

#include <array>
#include <string>
#include <string_view>

namespace game {

struct AiProfile {
    // "social", "quiet_corner", "window", "central", or empty for no preference.
    std::string seat_pref;
    // Below 0.5 the guest tends to reorder what it had today, above 0.5 it avoids it.
    double variety = 0.5;
    bool weather_sensitive = false;
    bool seasonal_seeker = false;

    // An unknown or missing trait starts from the empty profile.
    static AiProfile for_guest(const Record& char_data);
};

struct TraitDefaults {
    std::string_view trait;
    std::string_view seat_pref;
    double variety;
    bool weather_sensitive = false;
    bool seasonal_seeker = false;
};

inline constexpr std::array<TraitDefaults, 30> TRAIT_DEFAULTS = {{
    {"Forgetful", "social", 0.4},
    {"Secretive", "quiet_corner", 0.3},
    {"Impatient", "social", 0.6},
    {"Melancholic", "social", 0.4},
    {"Chaotic", "", 0.6, true},
    {"Timid", "quiet_corner", 0.3},
    {"Patient", "", 0.1},
    {"Adventurous", "social", 0.9, false, true},
    {"Curious", "window", 0.8, false, true},
    {"Friendly", "social", 0.3},
    {"Mysterious", "quiet_corner", 0.3},
    {"Sophisticated", "quiet_corner", 0.4},
    {"Shy", "quiet_corner", 0.2},
    {"Smart", "", 0.5},
    {"Drowsy", "quiet_corner", 0.2},
    {"Dramatic", "social", 0.6},
    {"Refined", "quiet_corner", 0.3},
    {"Opinionated", "", 0.3},
    {"Adaptive", "", 0.7},
    {"Gentle", "", 0.3},
    {"Easygoing", "", 0.5},
    {"Graceful", "quiet_corner", 0.3},
    {"Ancient", "quiet_corner", 0.2},
    {"Elusive", "quiet_corner", 0.3},
    {"Enthusiastic", "social", 0.6},
    {"Cheerful", "social", 0.6},
    {"Perfectionist", "quiet_corner", 0.2},
    {"Imperious", "quiet_corner", 0.3},
    {"Feisty", "social", 0.6},
    {"Fastidious", "", 0.3},
}};

// Null for a trait the table does not hold.
const TraitDefaults* find_trait_defaults(std::string_view trait);

}  // namespace game
