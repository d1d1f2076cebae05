/*
 * Connects the edit tray's controls to the rules in EditTrayTiles. Calls from outside and button
 * presses first change tiles_, then the row is rebuilt or the visibility copied from it, so the
 * controls hold no state of their own worth reading. Two levels of visibility work together: the
 * root says whether the tray is open, and the strip and show button say whether it is folded.
 * Without a layout the rules still run and the control work is skipped.
 */
#include "game/ui/edit_panel.h"

#include "engine/ui/box_container.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/scroll_container.h"
#include "game/state/game_state.h"
#include "game/state/locale.h"
#include "game/state/services.h"
#include "game/ui/edit_tile.h"

namespace game {

namespace {

constexpr const char* LOG = "EditPanel";

}  // namespace

EditPanel::EditPanel(Services& services, std::unique_ptr<engine::Control> layout)
    : LayoutPanel("EditPanel", LOG, "tray"), services_(services), tiles_(services.game_state()) {
    add_to_group(EditTray::GROUP);
    // The group is joined before this return, so the tray can be found even without a layout. The
    // lines below use the found parts and must stay after the check.
    if (!adopt_layout(std::move(layout), "no tray layout; edit mode works without it")) return;
    root_->set_visible(false);
    hint_->set_text(HINT);
    collapse_button_->pressed.connect(this, [this] {
        tiles_.set_collapsed(true);
        apply_visibility();
    });
    show_button_->pressed.connect(this, [this] {
        tiles_.set_collapsed(false);
        apply_visibility();
    });
    // Done only announces the wish to leave; hiding is left to close().
    done_button_->pressed.connect(this, [this] { closed.emit(); });
    // Tile names are translated once, when built, so they need rebuilding. A hidden tray can wait,
    // because open() builds the row again.
    services_.locale().language_changed.connect(this, [this](const std::string&) {
        if (root_->is_visible()) build_tiles();
    });
}

EditPanel::~EditPanel() = default;

void EditPanel::find_parts(LayoutParts& parts) {
    parts.find(root_, "");
    parts.find(tray_, "Tray");
    parts.find(hint_, "Tray/Column/Head/Hint");
    parts.find(collapse_button_, "Tray/Column/Head/Collapse");
    parts.find(done_button_, "Tray/Column/Head/Done");
    parts.find(scroll_, "Tray/Column/Strip");
    parts.find(tile_row_, "Tray/Column/Strip/Tiles");
    parts.find(show_button_, "ShowTray");
}

// tiles_ is reset before the wired() check, and the row is filled before the root is shown.
void EditPanel::open(const std::vector<EditTrayEntry>& items,
                     const std::map<std::string, int>& skin_variants) {
    tiles_.open(items, skin_variants);
    if (!wired()) return;
    build_tiles();
    root_->set_visible(true);
    apply_visibility();
}

// Rebuilds the tiles but leaves both levels of visibility as they are.
void EditPanel::refresh(const std::vector<EditTrayEntry>& items) {
    tiles_.refresh(items);
    if (wired()) build_tiles();
}

void EditPanel::set_carrying(bool carrying) {
    tiles_.set_carrying(carrying);
    if (wired()) apply_visibility();
}

// Hides the root only; the choices and the fold stay in tiles_ until the next open() resets them.
void EditPanel::close() {
    if (wired()) root_->set_visible(false);
}

bool EditPanel::tray_shown() const {
    return wired() && root_->is_visible();
}

void EditPanel::build_tiles() {
    tile_row_->remove_all_children();
    const Locale& locale = services_.locale();
    if (tiles_.items().empty()) {
        auto* empty = tile_row_->make_child<engine::Label>("Empty", EMPTY_TEXT);
        empty->set_theme_type_variation("CafeSub");
        return;
    }
    for (const EditTrayEntry& entry : tiles_.items()) {
        // The tile is given tiles_ by reference, so choices made on it survive when the row is
        // rebuilt from the same rules.
        auto* tile = static_cast<EditTile*>(tile_row_->add_child(std::make_unique<EditTile>(
            entry, tiles_, locale, services_.touch_scroll(), services_.content())));
        tile->tapped.connect(this, [this](const std::string& id, bool flipped, int variant) {
            item_selected.emit(id, flipped, variant);
        });
        tile->recoloured.connect(
            this, [this](const std::string& id, int variant) { colour_changed.emit(id, variant); });
    }
}

void EditPanel::apply_visibility() {
    tray_->set_visible(tiles_.strip_shown());
    show_button_->set_visible(tiles_.show_button_shown());
}

std::optional<std::string> EditPanel::automation_property(std::string_view name) const {
    const auto flag = [](bool on) { return std::string(on ? "true" : "false"); };
    if (name == "open") return flag(tray_shown());
    if (!wired()) return std::nullopt;
    // The root is checked too, because close() leaves the strip's own flag unchanged. "open" is
    // answered before the wired() check and reads false without a layout, where the other names
    // give no value.
    if (name == "strip") return flag(tray_shown() && tray_->is_visible());
    if (name == "show_button") return flag(tray_shown() && show_button_->is_visible());
    if (name == "tiles") {
        std::string ids;
        // Joins with commas and no trailing one, as in "lamp,placed:chair"; an empty tray gives an
        // empty string.
        for (const EditTrayEntry& entry : tiles_.items())
            ids += (ids.empty() ? "" : ",") + tiles_.view(entry).tap_id;
        return ids;
    }
    return std::nullopt;
}

}  // namespace game
