#pragma once
// The journal's part of the content check: every picture the book and its guest pages
// read by name exists, the small head and silhouette of each guest among them; each
// missing one is a "journal: picture 'path' is missing" line.

#include "game/state/item_catalogue.h"

#include <string>
#include <vector>

namespace game {

// Reads the guests from "data/characters.json" through `content`; answers how many
// problems it appended.
int check_journal_art(const ContentAccess& content, std::vector<std::string>& lines);

}  // namespace game
