#pragma once
// The guest ids of the shipped guest data, for the checks that look for a file per guest.

#include "game/state/item_catalogue.h"

#include <string>
#include <vector>

namespace game {

// In the data file's order; none when "data/characters.json" is missing.
std::vector<std::string> content_guest_ids(const ContentAccess& content);

}  // namespace game
