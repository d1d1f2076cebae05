/*
 * Turns a guest id into a profile name, then that name into its numbers: "pip" gives "rushed",
 * which is 38 to 62 at speed 55.
 */
#include "game/characters/brew_profile.h"

namespace game {

namespace {

BrewProfile profile_named(std::string_view name) {
    for (const auto& [profile, values] : BREW_PROFILES)
        if (profile == name) return values;
    return {};
}

}  // namespace

BrewProfile brew_profile_for(std::string_view character_id) {
    for (const auto& [id, profile] : CHARACTER_BREW_PROFILE)
        if (id == character_id) return profile_named(profile);
    return profile_named("standard");
}

}  // namespace game
