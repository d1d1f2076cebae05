#pragma once
// What the drinks and food pages list and how: the menu's recipes of the page's kind,
// then every guest's secret items of that kind; the grid that deals them over the two
// halves of a spread; and what a card says, which hides a secret item until its guest's
// milestone and its ingredients until the guest tells the recipe.

#include "engine/core/math.h"
#include "game/state/item_catalogue_record.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace game::journal {

inline constexpr engine::Vec2 CARD_SIZE{176, 108};
inline constexpr float CARD_GAP = 6;

struct RecipeEntry {
    Record item;
    bool secret = false;
    // The owner's name, or its id when nameless; empty for a menu item.
    std::string owner;
};

// The guests' records in the guest data's order.
std::vector<RecipeEntry> collect_recipes(bool food_page, const Record& menu_items,
                                         const std::vector<Record>& guests);

struct RecipeHalf {
    int columns = 1;
    int rows = 1;
    int capacity() const { return columns * rows; }
};

struct RecipeGrid {
    RecipeHalf left;
    RecipeHalf right;
    float content_top = 24;
    int per_spread() const { return left.capacity() + right.capacity(); }
    int spread_count(std::size_t entries) const;
    // The card's place in its half.
    engine::Vec2 card_position(const RecipeHalf& half, int index) const;
};

// `max_columns` and `max_rows` of 0 set no limit.
RecipeGrid recipe_grid(engine::Vec2 left, engine::Vec2 right, float content_top, int max_columns,
                       int max_rows);

struct RecipeCardText {
    std::string name;
    std::string serving;  // "Iced", "Hot" or empty, untranslated
    int price = 0;        // 0 hides the price
    std::string owner;    // the translated owner for a secret entry
    std::string detail;
};

struct RecipeFacts {
    std::function<std::string(std::string_view)> translate;
    std::function<std::string(std::string_view)> display_name;
    std::function<bool(std::string_view)> unlocked;
    std::function<bool(std::string_view)> revealed;
};

RecipeCardText recipe_card_text(const RecipeEntry& entry, const RecipeFacts& facts);

}  // namespace game::journal
