#pragma once
// The conversations' part of the content check: every milestone's story written in
// English and Chinese (6 to 20 lines of speakers the registry knows and narration, no
// colon in a line's text), and every guest's ambient record in both files with the
// lines each situation needs, conditions the line context knows, the same conditions
// in Chinese as in English and "{player}" kept. One "file: id: problem" line each.

#include "game/state/item_catalogue.h"

#include <string>
#include <vector>

namespace game {

inline constexpr int STORY_MIN_LINES = 6;
inline constexpr int STORY_MAX_LINES = 20;
inline constexpr int TIER_MIN_LINES = 4;
inline constexpr int CONDITIONED_GREETINGS = 6;
inline constexpr int CAFE_TOPICS = 3;
inline constexpr int SERVE_LINES = 4;
inline constexpr int LIKES_HINTS_MIN = 2;
inline constexpr int LIKES_HINTS_MAX = 3;

// Appends one line per problem; answers how many it found (0 means clean).
int check_dialogue(const ContentAccess& content, std::vector<std::string>& lines);

}  // namespace game
