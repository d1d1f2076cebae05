#pragma once
// game/ui/journal: the journal book and its pages.
//
// What a journal page may reveal, decided from plain facts so it can be tested without
// drawing: whether a guest counts as met, its friendship tier and hearts, the liked
// ingredients the player has found, and how a story's timeline text reads on the page.

#include <array>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace game {

struct StorybookEntry;

namespace journal {

enum class HeartState { empty, half, full };

// Points above 0, or a record holding any favourite food, story or memory; perfect
// serves alone meet nobody. A null entry is an empty record.
bool is_met(std::string_view id, int points, const StorybookEntry* entry);

// One half heart per 10 points, 0 to 10.
int half_hearts(int points);
// Left to right, five hearts for the points.
std::array<HeartState, 5> heart_states(int points);
std::string_view heart_state_name(HeartState state);

// "Stranger", "Regular", "Friend", "Close Friend" or "Best Friend" (untranslated).
std::string_view tier_label(int points);

// The ingredient ids of a menu item, in order; empty for an item no longer known.
using IngredientsOf = std::function<std::vector<std::string>(std::string_view item_id)>;
// The liked ingredients met in the served foods, in discovery order, each once.
std::vector<std::string> discovered_liked_ingredients(const std::vector<std::string>& served_foods,
                                                      const std::vector<std::string>& liked,
                                                      const IngredientsOf& ingredients_of);

// The milestone a story id names: the number after its last underscore, 0 without digits.
int story_threshold(std::string_view story_id);

// Whether a story file's text counts as written: not blank and not marked "[TODO".
bool story_is_written(std::string_view text);
// A written story's text (its "{player}" already resolved) as the pages' rich text;
// `translate` turns a speaker's name into the shown language.
std::string format_story(std::string_view text,
                         const std::function<std::string(std::string_view)>& translate);
// The rich text of a story that cannot be shown, around its translated sentence.
std::string story_placeholder(std::string_view sentence);
// The colour tag of stage directions, placeholders and unmet names.
std::string stage_color_tag();

// How many growth pictures follow one another from stage 1, at most 16.
using PictureExists = std::function<bool(const std::string& path)>;
int plant_stage_count(std::string_view sprite_id, const PictureExists& exists);
std::string plant_stage_path(std::string_view sprite_id, int stage);

}  // namespace journal

}  // namespace game
