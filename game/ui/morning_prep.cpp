/*
 * Runs the morning board from opening to saving. open() takes a snapshot of the rows and arrivals,
 * marks the items seen and shows the layer; show_board() fills the widgets from that snapshot, and
 * does so again when the language changes. Taps edit the state's `active_menu` directly and then
 * update one check mark. Both buttons end in close(), which hides the layer and saves.
 */
#include "game/ui/morning_prep.h"

#include "engine/io/content.h"
#include "engine/ui/box_container.h"
#include "engine/ui/button.h"
#include "engine/ui/grid_container.h"
#include "engine/ui/label.h"
#include "engine/ui/scroll_container.h"
#include "game/day/season_system.h"
#include "game/save/save_system.h"
#include "game/state/game_state.h"
#include "game/state/locale.h"
#include "game/state/services.h"
#include "game/ui/arrival_rows.h"
#include "game/ui/day_title.h"
#include "game/ui/menu_tile.h"
#include "game/ui/row_label.h"
#include "game/ui/scroll_fit.h"

#include <algorithm>

namespace game {

namespace {

constexpr const char* LOG = "MorningPrep";

}  // namespace

MorningPrep::MorningPrep(Services& services, std::unique_ptr<engine::Control> layout)
    : ModalPanel("MorningPrep", LOG, "board", services.game_state()), services_(services) {
    add_to_group(GROUP);
    // Without a layout no button is connected, and open() and close() return at once.
    if (!adopt_layout(std::move(layout), "no board layout; the board stays closed")) return;
    grid_->set_columns(MENU_GRID_COLUMNS);
    open_button_->pressed.connect(this, [this] { open_cafe(); });
    close_button_->pressed.connect(this, [this] { close(); });
    services_.locale().language_changed.connect(this, [this](const std::string&) {
        // A closed board can wait, since open() fills in all its texts anew.
        if (is_open()) show_board();
    });
}

MorningPrep::~MorningPrep() = default;

void MorningPrep::find_card_parts(LayoutParts& parts) {
    const std::string column = "Center/Plate/Column/";
    const std::string sections = column + "Scroll/Sections/";
    parts.find(plate_, "Center/Plate");
    parts.find(scroll_, column + "Scroll");
    parts.find(title_, column + "HeadPlate/Title");
    parts.find(special_, column + "Special/Name");
    parts.find(hint_, column + "Hint");
    parts.find(empty_note_, sections + "EmptyNote");
    parts.find(grid_, sections + "Grid");
    parts.find(arrivals_heading_, sections + "ArrivalsHeading");
    parts.find(arrivals_, sections + "Arrivals");
    parts.find(open_button_, column + "Actions/Open");
    parts.find(close_button_, column + "Actions/Close");
}

MenuTile* MorningPrep::tile(std::string_view item_id) const {
    return grid_ ? dynamic_cast<MenuTile*>(grid_->find_child(item_id)) : nullptr;
}

void MorningPrep::open(std::vector<ArrivalEntry> arrivals) {
    if (!wired()) return;
    GameState& state = services_.game_state();
    arrivals_list_ = std::move(arrivals);
    // Opening marks everything seen, so an item is new on one opening only.
    rows_ = menu_board_rows(state, new_menu_ids(state));
    // Has to come after the rows are built: marked earlier, the items would no longer count as new
    // and no tile would carry the mark.
    state.mark_menuable_items_seen();
    state.menu_board_opened = true;
    show_layer();
    show_board();
}

void MorningPrep::show_board() {
    GameState& state = services_.game_state();
    Translate tr = translator(services_.locale());
    title_->set_text(day_title(tr, state.day, state.season));
    std::string special = todays_special(state);
    special_->set_text(special.empty() ? MENU_NO_SPECIAL : special);
    SeasonSystem& calendar = services_.season_system();
    // A forecast, when there is one, takes the place of the hint about tapping.
    hint_->set_text(calendar.has_forecast() ? calendar.get_forecast_text() : MENU_HINT);
    open_button_->set_text(open_button_label(state));
    show_tiles();
    show_arrivals();
    fit_list_to_rows(*plate_, *scroll_, LIST_SHARE);
    even_tile_heights();
    // Evening the tiles can make rows taller, so the list is fitted once more to the new heights.
    fit_list_to_rows(*plate_, *scroll_, LIST_SHARE);
}

// Measures all tiles before setting any: minimum heights of 70, 70 and 92 become 92 for all three.
// The casts rely on show_tiles() having filled the grid with nothing but MenuTiles. As it also
// rebuilds them beforehand, a height forced earlier does not carry over.
void MorningPrep::even_tile_heights() {
    float tallest = 0.0f;
    for (const auto& tile : grid_->children())
        tallest = std::max(tallest, static_cast<MenuTile*>(tile.get())->combined_minimum_size().y);
    for (const auto& tile : grid_->children())
        static_cast<MenuTile*>(tile.get())->set_custom_minimum_size({MenuTile::MIN_WIDTH, tallest});
}

void MorningPrep::show_tiles() {
    grid_->remove_all_children();
    empty_note_->set_visible(rows_.empty());
    grid_->set_visible(!rows_.empty());
    Translate tr = translator(services_.locale());
    const engine::Content* content = services_.content();
    for (const MenuBoardRow& row : rows_) {
        // A path the content does not hold becomes "", and the tile then leaves the picture out.
        std::string icon =
            content && !row.icon.empty() && content->exists(row.icon) ? row.icon : "";
        auto* tile = static_cast<MenuTile*>(grid_->add_child(std::make_unique<MenuTile>(
            row, menu_tile_name(row, tr), std::move(icon), services_.touch_scroll())));
        tile->set_on_menu(services_.game_state().is_on_menu(row.item_id));
        // The handler keeps its own copy, because `rows_` is replaced at the next opening.
        std::string id = row.item_id;
        tile->tapped.connect(this, [this, id] { toggle(id); });
    }
}

void MorningPrep::show_arrivals() {
    arrivals_->remove_all_children();
    arrivals_heading_->set_visible(!arrivals_list_.empty());
    arrivals_->set_visible(!arrivals_list_.empty());
    Translate tr = translator(services_.locale());
    for (size_t i = 0; i < arrivals_list_.size(); ++i) {
        // Numbered rather than named after the item, so two arrivals of the same item get
        // different names.
        std::string name = "Arrival" + std::to_string(i);
        add_row_label(*arrivals_, name.c_str(),
                      menu_arrival_line(services_.game_state(), arrivals_list_[i], tr), "CafeSub");
    }
}

void MorningPrep::toggle(const std::string& item_id) {
    GameState& state = services_.game_state();
    toggle_menu_item(state.active_menu, item_id);
    // The rows stay as they were, so a sold-out item tapped off the menu keeps its tile and can be
    // put back until the board is opened again.
    if (MenuTile* found = tile(item_id)) found->set_on_menu(state.is_on_menu(item_id));
}

void MorningPrep::open_cafe() {
    // Set before close(), so the café already counts as open when the save runs.
    services_.game_state().cafe_open = true;
    close();
}

void MorningPrep::close() {
    if (!wired()) return;
    // The day is let go before saving, so the save does not run with `interaction_active` still
    // set by this board.
    hide_layer();
    services_.save_system().save();
}

bool MorningPrep::automation_call(std::string_view action, std::string_view argument) {
    if (action != "open") return false;
    open(arrivals_from_text(argument));
    return true;
}

}  // namespace game
