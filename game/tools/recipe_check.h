#pragma once
// The recipes' part of the content check: what the order board needs of every drink,
// dish and secret item. Its milk and its "milk_choice" modifier agree, it lists each
// ingredient once, a drink made at the espresso machine has beans, and nothing it needs
// is of a category the board never offers.

#include "game/state/item_catalogue.h"

#include <functional>
#include <string>
#include <string_view>

namespace game {

// (id, problem), once for each problem found.
using RecipeProblem = std::function<void(std::string_view id, const std::string& problem)>;

// `food` says which list the item is on (secret items say it with their "type").
void check_recipe(const Record& item, bool food, const ItemCatalogue& catalogue,
                  const RecipeProblem& report);

}  // namespace game
