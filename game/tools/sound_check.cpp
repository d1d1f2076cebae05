/*
 * Reports, under its owner, each sound file that content cannot find, from a list built for the
 * guests' ids and the catalogue's seat sound families.
 */
#include "game/tools/sound_check.h"

#include "game/sound/sound_files.h"
#include "game/tools/content_guests.h"

namespace game {

int check_sounds(const ContentAccess& content, const ItemCatalogue& catalogue,
                 std::vector<std::string>& lines) {
    int problems = 0;
    for (const SoundFile& file :
         sound_files(content_guest_ids(content), seat_sound_families(catalogue))) {
        // Without an exists callback every listed file counts as missing.
        if (content.exists && content.exists(file.path)) continue;
        lines.push_back("sounds: " + file.owner + ": file '" + file.path + "' is missing");
        ++problems;
    }
    return problems;
}

}  // namespace game
