/*
 * Turns the guest data file into a list of ids by loading a throwaway roster; an unset reader
 * counts as a missing file.
 */
#include "game/tools/content_guests.h"

#include "game/guests/character_manager.h"
#include "game/guests/character_roster.h"

namespace game {

std::vector<std::string> content_guest_ids(const ContentAccess& content) {
    std::optional<std::string> text =
        content.read_text ? content.read_text(CHARACTERS_FILE) : std::nullopt;
    if (!text) return {};
    CharacterRoster roster;
    roster.load(parse_record(*text));
    return roster.all_ids();
}

}  // namespace game
