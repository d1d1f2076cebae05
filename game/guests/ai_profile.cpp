/*
 * Builds a guest's profile in two layers: first the table row of its trait, then the guest's own
 * `ai` keys on top.
 */
#include "game/guests/ai_profile.h"

namespace game {

// Letter case must match exactly. The pointer goes into the constant table, so it stays valid for
// the whole run.
const TraitDefaults* find_trait_defaults(std::string_view trait) {
    for (const TraitDefaults& defaults : TRAIT_DEFAULTS) {
        if (defaults.trait == trait) return &defaults;
    }
    return nullptr;
}

AiProfile AiProfile::for_guest(const Record& char_data) {
    AiProfile profile;
    if (const TraitDefaults* d = find_trait_defaults(record_text(char_data, "trait"))) {
        profile.seat_pref = std::string(d->seat_pref);
        profile.variety = d->variety;
        profile.weather_sensitive = d->weather_sensitive;
        profile.seasonal_seeker = d->seasonal_seeker;
    }
    const Record ai = char_data.is_object() ? char_data.value("ai", Record::object()) : Record{};
    // Each read falls back to the value set so far: a Patient guest starts at variety 0.1, and an
    // `ai` block holding only variety 0.8 changes that and nothing else.
    profile.seat_pref = record_text(ai, "seat_pref", profile.seat_pref);
    profile.variety = record_real(ai, "variety", profile.variety);
    profile.weather_sensitive = record_bool(ai, "weather_sensitive", profile.weather_sensitive);
    profile.seasonal_seeker = record_bool(ai, "seasonal_seeker", profile.seasonal_seeker);
    return profile;
}

}  // namespace game
