// The rules of GameState for today's menu: which items may go on it, and filling it.

#include "engine/core/log.h"
#include "game/state/game_state.h"
#include "game/state/relationship_facts.h"

#include <algorithm>
#include <map>

namespace game {

// Matches ids exactly and looks at active_menu alone; neither stock nor the stove plays a part
// here.
bool GameState::is_on_menu(std::string_view item_id) const {
    return std::find(active_menu.begin(), active_menu.end(), item_id) != active_menu.end();
}

// Searches drinks, then food, then the guests' secret items, so an id held by two lists gives the
// drink. The result is a copy, and callers test it with empty().
Record GameState::get_menu_item_by_id(std::string_view item_id) const {
    if (const Record& drink = catalogue_.get_drink_by_id(item_id); !drink.empty()) return drink;
    if (const Record& food = catalogue_.get_food_by_id(item_id); !food.empty()) return food;
    return catalogue_.get_secret_menu_item_by_id(item_id);
}

// A recipe that lists an ingredient twice takes it twice (consume_ingredients), so
// it needs that many in stock to be made.
bool GameState::can_make_item(const Record& item) const {
    // A list of milk, milk, tea becomes milk 2 and tea 1. An item without ingredients leaves the
    // map empty, and all_of then answers true.
    std::map<std::string, int, std::less<>> needed;
    for (const std::string& id : record_texts(item, "ingredients")) ++needed[id];
    return std::all_of(needed.begin(), needed.end(), [this](const auto& need) {
        return inventory.get(need.first) >= need.second;
    });
}

bool GameState::is_food_item(const Record& item) const {
    // The type field settles it first; a record without that type still counts as food when its id
    // is in the food list.
    if (record_text(item, "type") == "food") return true;
    const std::string id = record_text(item, "id");
    return !id.empty() && !catalogue_.get_food_by_id(id).empty();
}

std::vector<Record> GameState::get_menuable_items() const {
    std::vector<Record> items;
    for (const Record* list : {&catalogue_.get_drinks(), &catalogue_.get_food()}) {
        for (const Record& item : *list) {
            if (can_make_item(item)) items.push_back(item);
        }
    }
    // Without relationships there are no unlocked secret items to add, so the catalogue's makeable
    // items are the whole answer.
    if (!links_.relationships) return items;
    for (const std::string& id : links_.relationships->get_unlocked_secret_items()) {
        Record item = catalogue_.get_secret_menu_item_by_id(id);
        if (!item.empty() && can_make_item(item)) items.push_back(std::move(item));
    }
    return items;
}

std::vector<std::string> GameState::get_menuable_item_ids() const {
    std::vector<std::string> ids;
    for (const Record& item : get_menuable_items()) ids.push_back(record_text(item, "id"));
    return ids;
}

bool GameState::has_new_menuable_items() const {
    for (const std::string& id : get_menuable_item_ids()) {
        if (std::find(seen_menu_items.begin(), seen_menu_items.end(), id) == seen_menu_items.end())
            return true;
    }
    return false;
}

void GameState::mark_menuable_items_seen() {
    for (const std::string& id : get_menuable_item_ids()) {
        // Each id is stored once however often this runs. Ids stay in the list when stock runs
        // out, so has_new_menuable_items does not report a restocked item as new.
        if (std::find(seen_menu_items.begin(), seen_menu_items.end(), id) ==
            seen_menu_items.end()) {
            seen_menu_items.push_back(id);
        }
    }
}

bool GameState::can_make_anything() const {
    for (const std::string& id : active_menu) {
        const Record item = get_menu_item_by_id(id);
        // Skips ids that find no record, and food while the stove is not ready.
        if (item.empty() || (is_food_item(item) && !stove_ready)) continue;
        if (can_make_item(item)) return true;
    }
    // Starting drinks count even when they are not on the active menu.
    for (const Record& drink : catalogue_.get_drinks()) {
        if (record_text(drink, "available") == "start" && can_make_item(drink)) return true;
    }
    return false;
}

void GameState::ensure_default_menu() {
    // A menu that already has items is kept. If nothing can be made the menu stays empty, so a
    // later call tries again.
    if (!active_menu.empty()) return;
    active_menu = get_menuable_item_ids();
    std::string list;
    for (const std::string& id : active_menu) {
        if (!list.empty()) list += ", ";
        list += id;
    }
    engine::log_info("", "[GameState] active_menu seeded with " +
                             std::to_string(active_menu.size()) + " items: " + list);
}

}  // namespace game
