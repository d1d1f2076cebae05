/*
 * Answers guest questions by asking the roster each time, so nothing is cached here and nothing
 * can go stale.
 */
#include "game/boot/roster_guest_lookup.h"

#include "game/guests/character_manager.h"

#include <algorithm>

namespace game {

const Record& RosterGuestLookup::get_character_data(std::string_view character_id) const {
    return roster_.get_character_data(character_id);
}

const std::vector<std::string>& RosterGuestLookup::get_all_character_ids() const {
    return roster_.get_all_character_ids();
}

bool RosterGuestLookup::can_visit(std::string_view character_id) const {
    // Fetches the eligible list on every call and searches it from the front; an id that is not in
    // it gives false.
    const std::vector<std::string> eligible = roster_.get_eligible_character_ids();
    return std::find(eligible.begin(), eligible.end(), character_id) != eligible.end();
}

const std::vector<std::string>& RosterGuestLookup::get_seated_ids() const {
    return roster_.get_seated_ids();
}

}  // namespace game
