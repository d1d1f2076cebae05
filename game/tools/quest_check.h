#pragma once
// The quest data's part of the content check: every definition has an id of its own, a
// known type and difficulty, a target that can be met and a reward; each tier has as
// many types always on offer as the day draws from it; the "tend" and "magic" quests keep
// to their limits, and every label drawn has its Chinese text. Each problem is a
// "quests.json: id: problem" line.

#include "game/state/item_catalogue.h"

#include <string>
#include <vector>

namespace game {

inline constexpr int MAGIC_QUEST_MAX_TARGET = 2;

// Appends one line per problem; answers how many it found (0 means clean). `dictionary`
// is the Chinese dictionary.
int check_quests(const Record& quests, const Record& dictionary, std::vector<std::string>& lines);
// Reads the quest data and the dictionary through `content`; a missing or broken quest
// file is one problem.
int check_quests(const ContentAccess& content, std::vector<std::string>& lines);

}  // namespace game
