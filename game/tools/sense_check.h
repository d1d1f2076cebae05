#pragma once
// The magic sense's part of the content check: every guest has an impression and a right
// response of its own, both with their Chinese texts, since the sense dialog shows them
// and offers each guest's response as a wrong answer to the others. Each problem is a
// "characters.json: id: problem" line.

#include "game/state/item_catalogue.h"

#include <string>
#include <vector>

namespace game {

// Appends one line per problem; answers how many it found (0 means clean). `dictionary`
// is the Chinese dictionary.
int check_senses(const Record& characters, const Record& dictionary,
                 std::vector<std::string>& lines);
// Reads the guest data and the dictionary through `content`; a missing guest file is left
// to the guest check.
int check_senses(const ContentAccess& content, std::vector<std::string>& lines);

}  // namespace game
