/*
 * Works out from the catalogue and the pantry stock what a player can pick for an order and when
 * the picks are done. Milk is kept apart throughout: the caller passes in the milk ids read from
 * one catalogue modifier, an order's list is split into plain ids and a milk flag, and the tabs,
 * grid and replacements leave milks out. An ingredient counts as available when its stock is above
 * zero.
 */
#include "game/cafe/pick_rules.h"

#include "engine/core/rng.h"
#include "game/state/text_fill.h"

#include <algorithm>

namespace game {

std::vector<MilkOption> milk_options(const ItemCatalogue& catalogue) {
    std::vector<MilkOption> options;
    const Record& modifier = catalogue.get_modifier_by_id(MILK_CHOICE);
    // The lookup runs only on an object; any other value yields the end iterator, so the next test
    // handles a missing modifier and a missing key alike.
    const auto list = modifier.is_object() ? modifier.find("options") : modifier.end();
    if (list == modifier.end() || !list->is_array()) return options;
    for (const Record& option : *list) {
        MilkOption milk;
        // An option without an id falls back to "milk", and one without a label shows its id.
        milk.ingredient_id = record_text(option, "ingredient_id", DEFAULT_MILK);
        milk.label = record_text(option, "label", milk.ingredient_id);
        options.push_back(std::move(milk));
    }
    return options;
}

std::vector<std::string> milk_choice_ids(const ItemCatalogue& catalogue) {
    std::vector<std::string> ids;
    for (MilkOption& option : milk_options(catalogue))
        ids.push_back(std::move(option.ingredient_id));
    return ids;
}

bool holds_id(const std::vector<std::string>& ids, std::string_view id) {
    return std::find(ids.begin(), ids.end(), id) != ids.end();
}

bool is_milk(const std::vector<std::string>& milk_ids, std::string_view id) {
    return holds_id(milk_ids, id);
}

bool is_hidden_category(std::string_view category) {
    return std::find(HIDDEN_PANTRY_CATEGORIES.begin(), HIDDEN_PANTRY_CATEGORIES.end(), category) !=
           HIDDEN_PANTRY_CATEGORIES.end();
}

// With milk ids {milk, oat}, the list {tea, oat, honey} becomes ids {tea, honey} with has_milk
// set. Which milk it was is dropped, and repeated plain ids stay repeated.
RequiredList split_milk(const std::vector<std::string>& ingredients,
                        const std::vector<std::string>& milk_ids) {
    RequiredList required;
    for (const std::string& id : ingredients) {
        if (is_milk(milk_ids, id))
            required.has_milk = true;
        else
            required.ids.push_back(id);
    }
    return required;
}

std::vector<std::string> missing_ingredients(const RequiredList& required,
                                             const std::vector<std::string>& milk_ids,
                                             const BoardPantry& pantry) {
    std::vector<std::string> names;
    for (const std::string& id : required.ids)
        if (pantry.stock(id) <= 0) names.push_back(pantry.catalogue().get_item_display_name(id));
    // One stocked milk of any kind is enough, even if the recipe named another.
    const bool any_milk =
        std::any_of(milk_ids.begin(), milk_ids.end(),
                    [&pantry](const std::string& id) { return pantry.stock(id) > 0; });
    if (required.has_milk && !any_milk) names.push_back("Milk");
    return names;
}

std::vector<std::string> ingredient_hints(const std::vector<std::string>& required, int count,
                                          engine::Rng& rng) {
    std::vector<std::string> pool = required;
    rng.shuffle(pool);
    // The lower bound gives one hint even for a count of 0 or less. The upper bound keeps resize
    // from padding the list with empty ids, so an empty order gives no hints.
    pool.resize(std::min(pool.size(), static_cast<size_t>(std::max(1, count))));
    return pool;
}

// Stock is not looked at here; the callers test it themselves.
bool offered(const Record& ingredient, const std::vector<std::string>& milk_ids) {
    return !is_milk(milk_ids, record_text(ingredient, "id")) &&
           !is_hidden_category(record_text(ingredient, "category"));
}

std::vector<std::string> pantry_tabs(const std::vector<std::string>& milk_ids,
                                     const BoardPantry& pantry) {
    std::vector<std::string> tabs;
    for (const Record& ingredient : pantry.catalogue().get_ingredients()) {
        const std::string category = record_text(ingredient, "category");
        if (category.empty() || !offered(ingredient, milk_ids) || holds_id(tabs, category))
            continue;
        // An ingredient that is out of stock adds nothing, but a later stocked one of the same
        // category still brings the tab in.
        if (pantry.stock(record_text(ingredient, "id")) > 0) tabs.push_back(category);
    }
    return tabs;
}

std::string tab_label(std::string_view category) {
    return capitalised_words(category);
}

std::vector<std::string> grid_ingredients(const std::vector<std::string>& milk_ids,
                                          const BoardPantry& pantry, std::string_view tab,
                                          const std::vector<std::string>& limit) {
    std::vector<std::string> ids;
    for (const Record& ingredient : pantry.catalogue().get_ingredients()) {
        const std::string id = record_text(ingredient, "id");
        if (id.empty() || !offered(ingredient, milk_ids)) continue;
        // An empty limit means no limit, not an empty grid.
        if (!limit.empty() && !holds_id(limit, id)) continue;
        if (pantry.stock(id) <= 0) continue;
        if (tab != TAB_ALL && record_text(ingredient, "category") != tab) continue;
        ids.push_back(id);
    }
    return ids;
}

std::vector<std::string> replacement_candidates(const std::vector<std::string>& required,
                                                const std::vector<std::string>& milk_ids,
                                                const BoardPantry& pantry) {
    std::vector<std::string> ids;
    for (const Record& ingredient : pantry.catalogue().get_ingredients()) {
        const std::string id = record_text(ingredient, "id");
        if (id.empty() || !offered(ingredient, milk_ids) || holds_id(required, id)) continue;
        // The second test keeps an id that the catalogue lists twice from being a candidate twice,
        // which would raise its odds in a random choice.
        if (pantry.stock(id) > 0 && !holds_id(ids, id)) ids.push_back(id);
    }
    return ids;
}

bool selection_matches(const std::vector<std::string>& picks,
                       const std::vector<std::string>& target) {
    // A recipe that lists an id twice still completes: picks can hold it only once.
    std::vector<std::string> distinct;
    for (const std::string& id : target)
        if (!holds_id(distinct, id)) distinct.push_back(id);
    // Equal sizes plus every target id present leave no room for a wrong pick. For target {a, a,
    // b}, distinct holds two ids: picks {b, a} match, {a} fails here and {a, c} fails below.
    if (picks.size() != distinct.size()) return false;
    return std::all_of(target.begin(), target.end(),
                       [&picks](const std::string& id) { return holds_id(picks, id); });
}

}  // namespace game
