/*
 * Checks one recipe against what the order board and the stations can handle, and passes each
 * fault to the caller's report callback. split_milk first separates the milk from the other
 * ingredients, and the later tests work on either the full list or that remainder. The last test
 * builds a guest order from the item to learn which station would make it. No test ends the check
 * early, so one recipe can be reported several times.
 */
#include "game/tools/recipe_check.h"

#include "game/cafe/coffee_game.h"
#include "game/cafe/pick_rules.h"
#include "game/cafe/station_choice.h"

#include <algorithm>
#include <set>

namespace game {

// An item without an id is skipped silently. The id given to report is a view of a local string,
// so a callback that keeps it must copy it.
void check_recipe(const Record& item, bool food, const ItemCatalogue& catalogue,
                  const RecipeProblem& report) {
    const std::string id = record_text(item, "id");
    if (id.empty()) return;
    const std::vector<std::string> ingredients = record_texts(item, "ingredients");
    const std::vector<std::string> milks = milk_choice_ids(catalogue);
    const RequiredList required = split_milk(ingredients, milks);

    const std::vector<std::string> modifiers = record_texts(item, "modifiers");
    const bool asks_milk =
        std::find(modifiers.begin(), modifiers.end(), MILK_CHOICE) != modifiers.end();
    if (required.has_milk && !asks_milk)
        report(id, "lists a milk but has no milk_choice modifier, so the guest is never asked");
    if (asks_milk && !required.has_milk)
        report(id,
               "has the milk_choice modifier but lists no milk, so the board never asks for it");

    // Runs over the full list, milks included. Each repeat is reported, so an ingredient listed
    // three times gives two lines.
    std::set<std::string> seen;
    for (const std::string& ingredient : ingredients)
        if (!seen.insert(ingredient).second) report(id, "lists '" + ingredient + "' twice");

    for (const std::string& ingredient : required.ids) {
        const std::string category =
            record_text(catalogue.get_ingredient_by_id(ingredient), "category");
        if (is_hidden_category(category))
            report(id,
                   "needs '" + ingredient + "', a " + category + " the order board never offers");
    }

    // Filled only as far as choosing a station needs; an item that names no serving is treated as
    // hot.
    GuestOrder order;
    order.item_id = id;
    order.ingredients = ingredients;
    order.is_food = food;
    order.serving = record_text(item, "serving", "hot");
    const bool beans =
        std::any_of(required.ids.begin(), required.ids.end(), [](const std::string& i) {
            return std::find(CoffeeGame::BEAN_IDS.begin(), CoffeeGame::BEAN_IDS.end(), i) !=
                   CoffeeGame::BEAN_IDS.end();
        });
    // Food is ruled out first, so the station is worked out for drinks only.
    if (!food && CoffeeGame::plays(station_for_order(order, item)) && !beans)
        report(id, "is made at the espresso machine but lists no coffee beans");
}

}  // namespace game
