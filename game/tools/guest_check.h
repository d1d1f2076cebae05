#pragma once
// The guest data's part of the content check: guests that items name (lore givers,
// the guests the game gives a role) and items that guests name (likes, favourite
// decor, secret recipes, milestone requests and gifts), each problem as a
// "characters.json: id: problem" line.

#include "game/state/item_catalogue.h"

#include <string>
#include <vector>

namespace game {

// Appends one line per problem; answers how many it found (0 means clean).
int check_guests(const Record& characters, const ItemCatalogue& catalogue,
                 std::vector<std::string>& lines);
// Reads "data/characters.json" through `content`; a missing or broken file is one problem.
int check_guests(const ContentAccess& content, const ItemCatalogue& catalogue,
                 std::vector<std::string>& lines);

}  // namespace game
