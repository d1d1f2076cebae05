#pragma once
// What the morning menu board shows, as rules over the story's state: the items in
// their order, which are sold out or new, the lines around them, and what a tap does
// to today's menu. The board only lays these out.

#include "game/state/arrival_entry.h"
#include "game/state/text_fill.h"

#include <string>
#include <string_view>
#include <vector>

namespace game {

class GameState;

inline constexpr int MENU_GRID_COLUMNS = 4;
inline constexpr const char* MENU_SOLD_OUT_NAME = "%s  (Sold out)";
inline constexpr const char* MENU_NEW_MARK = "✨";
inline constexpr const char* MENU_ON_MARK = "✓";
inline constexpr const char* MENU_HINT = "Tap an item to add or remove it from today's menu.";
inline constexpr const char* MENU_NO_SPECIAL = "—";
inline constexpr const char* MENU_OPEN_CAFE = "Open the Café";
inline constexpr const char* MENU_BACK_TO_CAFE = "Back to the Café";
inline constexpr const char* MENU_ARRIVAL_LINE = "• %s ×%d";

struct MenuBoardRow {
    std::string item_id;
    // The record's `name`, else its id: a source text.
    std::string name;
    // The catalogue's picture of the item; "" when it has none.
    std::string icon;
    bool sold_out = false;
    bool is_new = false;

    bool operator==(const MenuBoardRow&) const = default;
};

// The menuable ids that `seen_menu_items` does not hold yet, in menu order.
std::vector<std::string> new_menu_ids(const GameState& state);
// Every menuable item, then each id of today's menu that cannot be made now (once, in
// menu order, skipping ids without a menu record) as sold out. Only available items
// carry the new mark.
std::vector<MenuBoardRow> menu_board_rows(const GameState& state,
                                          const std::vector<std::string>& new_ids);
std::string menu_tile_name(const MenuBoardRow& row, const Translate& tr);
// The name of this season's first seasonal item, as a source text; "" when there is
// none or it has no name.
std::string todays_special(const GameState& state);
const char* open_button_label(const GameState& state);
// "• %s ×%d" with the item's display name and the quantity.
std::string menu_arrival_line(const GameState& state, const ArrivalEntry& entry,
                              const Translate& tr);
// Off the menu when on it, else onto its end; never refuses.
void toggle_menu_item(std::vector<std::string>& menu, std::string_view item_id);

}  // namespace game
