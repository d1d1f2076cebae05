/*
 * Collects the paths of the journal's pictures for the guests that content names and appends a
 * line for each one it cannot find.
 */
#include "game/tools/journal_art_check.h"

#include "game/tools/content_guests.h"
#include "game/ui/journal/journal_art.h"

namespace game {

int check_journal_art(const ContentAccess& content, std::vector<std::string>& lines) {
    int problems = 0;
    for (const std::string& picture : journal_art::all_pictures(content_guest_ids(content))) {
        // Without an exists callback no picture counts as missing.
        if (!content.exists || content.exists(picture)) continue;
        lines.push_back("journal: picture '" + picture + "' is missing");
        ++problems;
    }
    return problems;
}

}  // namespace game
