#pragma once
// The recipe book's rules: every drink, every food and every guest's secret items as
// cards, the four tabs, the sections of a tab with their labels, which sections are folded
// (kept per tab while the game runs) and what each card says. Plain: the panel hands it
// the catalogue's lists, the guests' records and the unlock facts.

#include "game/state/item_catalogue_record.h"
#include "game/state/text_fill.h"

#include <array>
#include <functional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace game {

inline constexpr std::array<std::string_view, 4> RECIPE_BOOK_TABS = {"All", "Drinks", "Food",
                                                                     "Secret"};

struct RecipeBookEntry {
    std::string id;
    std::string name;
    std::string icon;
    // "Drinks", "Food" or "Secret".
    std::string kind;
    // "secret" for every secret item, "other" when the item names none.
    std::string category;
    // "hot", "iced" or empty.
    std::string serving;
    int price = 0;
    std::vector<std::string> ingredients;
    // Secret entries only.
    std::string owner_id;
    std::string owner_name;
    int unlocks_at = 0;
    bool unlocked = false;
    bool revealed = false;
};

struct RecipeBookSources {
    Record drinks = Record::array();
    Record food = Record::array();
    // In the guest data's order.
    std::vector<Record> guests;
    std::function<Record(std::string_view id)> ingredient;
    std::function<bool(std::string_view id)> unlocked;
    std::function<bool(std::string_view id)> revealed;
};

std::vector<RecipeBookEntry> collect_recipe_book(const RecipeBookSources& sources);

// The ingredient's name, or its id as a title when the catalogue does not know it.
std::string recipe_ingredient_name(std::string_view id, const Record& ingredient);

struct RecipeBookSection {
    std::string key;
    // Translated.
    std::string label;
    std::vector<const RecipeBookEntry*> entries;
};

// The tab's entries grouped in order of first appearance; they point into `entries`.
std::vector<RecipeBookSection> recipe_book_sections(const std::vector<RecipeBookEntry>& entries,
                                                    std::string_view tab, const Translate& tr);
int recipe_book_visible(const std::vector<RecipeBookEntry>& entries, std::string_view tab);

// A section folded on one tab stays open on the others.
class RecipeBookFolds {
  public:
    bool collapsed(std::string_view tab, std::string_view section) const;
    void toggle(std::string_view tab, std::string_view section);

  private:
    static std::string key(std::string_view tab, std::string_view section);
    std::set<std::string, std::less<>> folded_;
};

struct RecipePill {
    std::string text;
    bool accent = false;
};

// What a card shows under its picture, translated.
struct RecipeCardLines {
    std::string name;
    // Serving and price; empty when the item has neither.
    std::vector<RecipePill> pills;
    // The owner's pill; empty for a menu item.
    std::string owner;
    // The lock or ask line; when empty the card shows `chips` ("—" without ingredients).
    std::string note;
    std::vector<std::string> chips;
};

RecipeCardLines recipe_card_lines(const RecipeBookEntry& entry, const Translate& tr);

}  // namespace game
