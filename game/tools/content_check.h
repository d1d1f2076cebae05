#pragma once
// The content check: loads every item data file and reports each broken
// reference, missing required id, recipe that can never be made, duplicated
// skin and catalogue warning as a "file: id: problem" line.

#include "game/systems/item_catalogue.h"

#include <string>
#include <vector>

namespace game {

// Appends one line per problem; answers how many it found (0 means clean).
int run_content_check(const ContentAccess& content, std::vector<std::string>& lines);

}  // namespace game
