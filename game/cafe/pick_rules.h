#pragma once
// The rules of the order board's pick window: which ingredients and milks it offers,
// what the pantry lacks for an order, the hints, the guest's replacement ingredient and
// when the picks complete the selection. Pure functions of the catalogue and the stock.

#include "game/cafe/order_board_links.h"
#include "game/state/pantry.h"

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class Rng;
}

namespace game {

inline constexpr std::array<std::string_view, 1> HIDDEN_PANTRY_CATEGORIES = {BAR_LIQUOR_CATEGORY};
inline constexpr const char* TAB_ALL = "all";
inline constexpr const char* MILK_CHOICE = "milk_choice";
inline constexpr const char* DEFAULT_MILK = "milk";

enum class PickMode { NONE, GRID, MILK, LOCKED };

struct MilkOption {
    std::string ingredient_id;
    std::string label;
};

// The options of the "milk_choice" modifier, in order; none without it.
std::vector<MilkOption> milk_options(const ItemCatalogue& catalogue);
std::vector<std::string> milk_choice_ids(const ItemCatalogue& catalogue);
bool holds_id(const std::vector<std::string>& ids, std::string_view id);
bool is_milk(const std::vector<std::string>& milk_ids, std::string_view id);
bool is_hidden_category(std::string_view category);

// An order's ingredients without its milk options, and whether it had one.
struct RequiredList {
    std::vector<std::string> ids;
    bool has_milk = false;
};
RequiredList split_milk(const std::vector<std::string>& ingredients,
                        const std::vector<std::string>& milk_ids);

// The display names of the required ids out of stock, in recipe order, then "Milk" when
// the order has milk and no milk option is stocked.
std::vector<std::string> missing_ingredients(const RequiredList& required,
                                             const std::vector<std::string>& milk_ids,
                                             const BoardPantry& pantry);

// A shuffled pick of at most max(1, count) required ids.
std::vector<std::string> ingredient_hints(const std::vector<std::string>& required, int count,
                                          engine::Rng& rng);

// Whether the window may show the ingredient at all: no milk option, no hidden category.
bool offered(const Record& ingredient, const std::vector<std::string>& milk_ids);
// The categories with something offered in stock, in catalogue order.
std::vector<std::string> pantry_tabs(const std::vector<std::string>& milk_ids,
                                     const BoardPantry& pantry);
// "herb_floral" shows as "Herb Floral".
std::string tab_label(std::string_view category);
// The ingredient ids the grid shows for a tab (TAB_ALL for every category); a non-empty
// limit keeps only its ids.
std::vector<std::string> grid_ingredients(const std::vector<std::string>& milk_ids,
                                          const BoardPantry& pantry, std::string_view tab,
                                          const std::vector<std::string>& limit);
// The ingredients a guest may ask for instead: offered, in stock, not already required.
std::vector<std::string> replacement_candidates(const std::vector<std::string>& required,
                                                const std::vector<std::string>& milk_ids,
                                                const BoardPantry& pantry);

// Picks are a set: they match when they hold every target id and nothing else.
bool selection_matches(const std::vector<std::string>& picks,
                       const std::vector<std::string>& target);

}  // namespace game
