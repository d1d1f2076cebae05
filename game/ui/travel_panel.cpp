/*
 * Runs a modal board with one button per destination, built from the game state's list of unlocked
 * areas. The constructor adopts the layout and connects the signals; after that open rebuilds the
 * buttons before showing them, so an area unlocked while the board was closed is up to date. A
 * press on an open area goes through travel, which closes the board and then asks the world to
 * change area.
 */
#include "game/ui/travel_panel.h"

#include "engine/core/log.h"
#include "engine/core/scene_tree.h"
#include "engine/ui/box_container.h"
#include "engine/ui/button.h"
#include "engine/ui/modal_layer.h"
#include "game/state/game_state.h"
#include "game/state/locale.h"
#include "game/state/services.h"
#include "game/state/text_fill.h"
#include "game/world/world.h"

#include <algorithm>

namespace game {

namespace {

constexpr const char* LOG = "TravelPanel";

}  // namespace

TravelPanel::TravelPanel(Services& services, std::unique_ptr<engine::Control> layout)
    : ModalPanel("TravelPanel", LOG, "board", services.game_state()), services_(services) {
    add_to_group(GROUP);
    // A refused layout ends the constructor here, before close_button_ is dereferenced and before
    // any signal is connected.
    if (!adopt_layout(std::move(layout), "no board layout; the board stays closed")) return;
    close_button_->pressed.connect(this, [this] { close(); });
    // Escape, or any mouse button on the dimmed background.
    layer()->set_close_on_backdrop(true);
    layer()->dismissed.connect(this, [this] { close(); });
    // Locked texts are translated when they are built, so a shown board needs new ones; a closed
    // board gets them at the next open.
    services_.locale().language_changed.connect(this, [this](const std::string&) {
        if (is_open()) rebuild();
    });
}

TravelPanel::~TravelPanel() = default;

void TravelPanel::find_card_parts(LayoutParts& parts) {
    const std::string column = "Center/Plate/Column/";
    parts.find(areas_, column + "Areas");
    parts.find(close_button_, column + "Close");
}

void TravelPanel::rebuild() {
    areas_->remove_all_children();
    const std::vector<std::string>& unlocked = services_.game_state().unlocked_areas;
    const Locale& locale = services_.locale();
    for (const TravelDestination& area : AREAS) {
        auto* button = areas_->make_child<engine::Button>(area.area_id);
        button->set_theme_type_variation("IconButton");
        button->set_custom_minimum_size({0.0f, BUTTON_MIN_HEIGHT});
        button->set_font_size_override(BUTTON_FONT_SIZE);
        button->set_autowrap(true);
        bool open = std::find(unlocked.begin(), unlocked.end(), area.area_id) != unlocked.end();
        if (open) {
            button->set_text(area.label);
            // The handler keeps its own copy of the id, because it runs long after this loop has
            // ended.
            std::string id = area.area_id;
            button->pressed.connect(this, [this, id] { travel(id); });
        } else {
            // Both parts are translated before they are filled in, so the finished sentence must
            // not be looked up as a key itself.
            button->set_auto_translate(false);
            button->set_text(
                fill(locale.t(LOCKED_FORMAT), {locale.t(area.label), locale.t(area.locked_hint)}));
            button->set_disabled(true);
        }
    }
}

void TravelPanel::open() {
    if (!wired()) return;
    rebuild();
    show_layer();
}

void TravelPanel::close() {
    if (!wired()) return;
    hide_layer();
}

void TravelPanel::travel(std::string_view area_id) {
    close();
    if (!tree()) return;
    if (auto* world = tree()->first_in_group<World>(World::GROUP)) world->go_to_area(area_id);
}

// True means the action is known, not that the board is showing: open does nothing without a wired
// layout.
bool TravelPanel::automation_call(std::string_view action, std::string_view) {
    if (action != "open") return false;
    open();
    return true;
}

}  // namespace game
