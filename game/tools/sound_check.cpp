#include "game/tools/sound_check.h"

#include "game/guests/character_manager.h"
#include "game/guests/character_roster.h"
#include "game/sound/sound_files.h"

namespace game {

namespace {

std::vector<std::string> guest_ids(const ContentAccess& content) {
    std::optional<std::string> text =
        content.read_text ? content.read_text(CHARACTERS_FILE) : std::nullopt;
    if (!text) return {};
    CharacterRoster roster;
    roster.load(parse_record(*text));
    return roster.all_ids();
}

}  // namespace

int check_sounds(const ContentAccess& content, const ItemCatalogue& catalogue,
                 std::vector<std::string>& lines) {
    int problems = 0;
    for (const SoundFile& file : sound_files(guest_ids(content), seat_sound_families(catalogue))) {
        if (content.exists && content.exists(file.path)) continue;
        lines.push_back("sounds: " + file.owner + ": file '" + file.path + "' is missing");
        ++problems;
    }
    return problems;
}

}  // namespace game
