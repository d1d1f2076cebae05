/*
 * Turns the story's state into plain rows and strings for the morning menu, without touching a
 * widget. The ids from new_menu_ids go into menu_board_rows, which marks the matching rows, so
 * they have to be taken before the items are marked seen. Row names stay source texts until
 * menu_tile_name passes them through `tr`. toggle_menu_item is the one function that changes
 * anything, and it edits the list it is handed.
 */
#include "game/ui/menu_board_rows.h"

#include "game/state/game_state.h"

#include <algorithm>

namespace game {

namespace {

bool holds(const std::vector<std::string>& ids, std::string_view id) {
    return std::find(ids.begin(), ids.end(), id) != ids.end();
}

MenuBoardRow row_of(const GameState& state, const Record& item, bool sold_out) {
    MenuBoardRow row;
    row.item_id = record_text(item, "id");
    row.name = record_text(item, "name", row.item_id);
    row.icon = state.get_item_icon(row.item_id);
    row.sold_out = sold_out;
    return row;
}

}  // namespace

std::vector<std::string> new_menu_ids(const GameState& state) {
    std::vector<std::string> fresh;
    for (const std::string& id : state.get_menuable_item_ids())
        if (!holds(state.seen_menu_items, id)) fresh.push_back(id);
    return fresh;
}

std::vector<MenuBoardRow> menu_board_rows(const GameState& state,
                                          const std::vector<std::string>& new_ids) {
    std::vector<MenuBoardRow> rows;
    std::vector<std::string> shown;
    for (const Record& item : state.get_menuable_items()) {
        rows.push_back(row_of(state, item, false));
        rows.back().is_new = holds(new_ids, rows.back().item_id);
        shown.push_back(rows.back().item_id);
    }
    for (const std::string& id : state.active_menu) {
        // `shown` keeps out both available items and repeats: menuable a, b with a menu of b, c, c
        // gives a, b, then c once as sold out.
        if (holds(shown, id)) continue;
        const Record item = state.get_menu_item_by_id(id);
        if (item.empty()) continue;
        rows.push_back(row_of(state, item, true));
        // The row keeps the menu's own id, so a tap removes that same string even if the record's
        // `id` field differs.
        rows.back().item_id = id;
        shown.push_back(id);
    }
    return rows;
}

std::string menu_tile_name(const MenuBoardRow& row, const Translate& tr) {
    std::string name = tr(row.name);
    return row.sold_out ? fill(tr(MENU_SOLD_OUT_NAME), {name}) : name;
}

std::string todays_special(const GameState& state) {
    for (const Record& item : state.catalogue().get_seasonal_items())
        if (record_text(item, "season") == state.season) return record_text(item, "name");
    return {};
}

const char* open_button_label(const GameState& state) {
    return state.cafe_open ? MENU_BACK_TO_CAFE : MENU_OPEN_CAFE;
}

std::string menu_arrival_line(const GameState& state, const ArrivalEntry& entry,
                              const Translate& tr) {
    return fill(tr(MENU_ARRIVAL_LINE),
                {tr(state.get_item_display_name(entry.item_id)), std::to_string(entry.quantity)});
}

void toggle_menu_item(std::vector<std::string>& menu, std::string_view item_id) {
    if (holds(menu, item_id)) {
        // Takes out every copy, so one tap clears an id that was listed twice.
        menu.erase(std::remove(menu.begin(), menu.end(), item_id), menu.end());
        return;
    }
    menu.emplace_back(item_id);
}

}  // namespace game
