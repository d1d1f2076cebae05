#pragma once
// The sounds' part of the content check: every file the game can ask the sound
// service for exists (each interface sound, each guest's voices, the footsteps,
// each seat instrument's notes and the music); each missing one is a
// "sounds: owner: problem" line.

#include "game/state/item_catalogue.h"

#include <string>
#include <vector>

namespace game {

// Reads the guests from "data/characters.json" through `content`; answers how many
// problems it appended.
int check_sounds(const ContentAccess& content, const ItemCatalogue& catalogue,
                 std::vector<std::string>& lines);

}  // namespace game
