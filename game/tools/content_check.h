#pragma once
// game/tools: the checks of the content the game ships (items, guests and sounds).
//
// The content check: loads every item data file and reports each broken
// reference, missing required id, recipe that can never be made, duplicated
// skin, untranslated name, gap in what the café offers (too few items, a station
// with nothing to make, a brew category without a tint) and catalogue warning as a
// "file: id: problem" line, then adds the guest data's, the magic sense's and the quest
// data's own checks, the missing sound files and the journal's missing pictures.

#include "game/state/item_catalogue.h"

#include <iosfwd>
#include <string>
#include <vector>

namespace engine {
class Content;
}

namespace game {

// Appends one line per problem; answers how many it found (0 means clean).
int run_content_check(const ContentAccess& content, std::vector<std::string>& lines);
int check_content(const engine::Content& content, std::vector<std::string>& lines);
// For `--check-content`: prints every problem and a closing count; answers the
// process exit code, 0 when the content is clean and 1 otherwise.
int check_content(const engine::Content& content, std::ostream& out);

// The catalogue's file access over the game's content folder.
ContentAccess content_access(const engine::Content& content);

}  // namespace game
