/*
 * Shows the player's items as a modal board of tabs, foldable sections and cards, and leaves the
 * rules about entries, marks and folds to ItemsBoard. open() has the board collect afresh, then
 * the head, the tab row and the sections are built from what it holds. Switching tabs or folding a
 * section changes the board's state first and then rebuilds the nodes from it, so no card is
 * updated in place. close() clears the marks in the game state and saves, and decorate() goes
 * through it before it touches the rooms.
 */
#include "game/ui/items_panel.h"

#include "engine/core/scene_tree.h"
#include "engine/io/content.h"
#include "engine/ui/box_container.h"
#include "engine/ui/button.h"
#include "engine/ui/flow_container.h"
#include "engine/ui/label.h"
#include "engine/ui/modal_layer.h"
#include "engine/ui/panel.h"
#include "engine/ui/scroll_container.h"
#include "engine/ui/texture_rect.h"
#include "game/cafe/main_room.h"
#include "game/guests/character_manager.h"
#include "game/save/save_system.h"
#include "game/state/game_state.h"
#include "game/state/locale.h"
#include "game/state/services.h"
#include "game/ui/action_tile.h"
#include "game/ui/board_parts.h"
#include "game/ui/fold_head.h"
#include "game/ui/item_detail.h"
#include "game/ui/row_label.h"
#include "game/ui/tag_chip.h"

#include <algorithm>
#include <utility>

namespace game {

namespace {

constexpr const char* LOG = "ItemsPanel";
constexpr const char* DOT_NODE = "Dot";
constexpr int SMALL_FONT = 12;
constexpr float SCROLL_MIN_HEIGHT = 240.0f;
// The plate's head, tabs, buttons, padding and a margin above and below.
constexpr float CHROME_HEIGHT = 250.0f;

// A node name for an entry: its id, or its name for a fixture without one.
std::string card_name(const ItemsBoardEntry& entry) {
    // A slash separates the nodes of a path such as "Center/Plate", so it must not stay in a name.
    // The suffix keeps apart the cards of an item that is both standing and stored: "oak chair"
    // gives Card_oak_chair_placed and Card_oak_chair.
    std::string key = entry.id.empty() ? entry.name : entry.id;
    for (char& c : key)
        if (c == '/' || c == ' ') c = '_';
    return "Card_" + key + (entry.placed ? "_placed" : "");
}

}  // namespace

// The services must outlive the panel, which keeps a reference to them. Without an adopted layout
// wire() is skipped, as it uses the parts without null checks; open() and close() ask wired()
// before they touch any part.
ItemsPanel::ItemsPanel(Services& services, std::unique_ptr<engine::Control> layout)
    : ModalPanel("ItemsPanel", LOG, "board", services.game_state()),
      services_(services),
      board_(services.game_state(), &services.character_manager(), translator(services.locale())) {
    add_to_group(GROUP);
    if (!adopt_layout(std::move(layout), "no board layout; the board stays closed")) return;
    wire();
}

ItemsPanel::~ItemsPanel() = default;

// The paths follow the layout's node tree, so a node renamed there must be renamed here too.
void ItemsPanel::find_card_parts(LayoutParts& parts) {
    const std::string column = "Center/Plate/Column/";
    parts.find(head_, column + "HeadPlate/Head/Count");
    parts.find(tabs_, column + "Tabs");
    parts.find(scroll_, column + "Scroll");
    parts.find(sections_, column + "Scroll/Sections");
    parts.find(close_, column + "Buttons/Close");
    parts.find(decorate_, column + "Buttons/Decorate");
}

void ItemsPanel::wire() {
    resized.connect(this, [this] { fit_to_screen(); });
    close_->pressed.connect(this, [this] { close(); });
    decorate_->pressed.connect(this, [this] { decorate(); });
    // Dismissing the layer takes the same route as the Close button, so the marks are cleared and
    // the story is saved either way.
    layer()->dismissed.connect(this, [this] { close(); });
}

// The list takes what the screen leaves around the board.
void ItemsPanel::fit_to_screen() {
    // A height of 720 leaves 470 for the list; at 400 only 150 would remain, so the minimum of 240
    // wins. The zero width makes no demand of its own.
    scroll_->set_custom_minimum_size({0.0f, std::max(SCROLL_MIN_HEIGHT, size().y - CHROME_HEIGHT)});
}

std::string ItemsPanel::tr(std::string_view source) const {
    return services_.locale().t(source);
}

FixtureLists ItemsPanel::main_room_fixtures() const {
    engine::SceneTree* scene = tree();
    const MainRoom* room = scene ? scene->first_in_group<MainRoom>(RestingRoom::GROUP) : nullptr;
    // Outside the tree, or in a scene without a main room, the lists are empty and the board
    // simply has no fixtures to add.
    if (!room) return {};
    return {room->get_placed_fixtures(), room->get_unplaced_fixtures()};
}

void ItemsPanel::open() {
    if (!wired()) return;
    // The collect comes first because the head, the dots and the sections all read the entries it
    // gathers. It also puts the board back on its first tab, which build_tabs() then shows.
    board_.collect(main_room_fixtures());
    head_->set_text(board_.head());
    build_tabs();
    build_sections();
    show_layer();
}

void ItemsPanel::close() {
    // The is_open() check keeps a repeated close from wiping marks that arrived while the board
    // was hidden, and from saving again.
    if (!wired() || !is_open()) return;
    hide_layer();
    // Cleared before the save, so that the saved story no longer holds the marks.
    services_.game_state().unseen_items.clear();
    services_.save_system().save();
}

void ItemsPanel::decorate() {
    // The save comes before any room changes mode. close() returns early when the board is not
    // open, but the rooms are toggled even then.
    close();
    if (engine::SceneTree* scene = tree())
        for (CafeRoom* room : scene->nodes_in_group<CafeRoom>(CafeRoom::DECOR_GROUP))
            room->toggle_edit_mode();
}

engine::Button* ItemsPanel::tab_button(std::string_view tab) const {
    const auto it = tab_buttons_.find(tab);
    return it != tab_buttons_.end() ? it->second : nullptr;
}

void ItemsPanel::show_tab(std::string_view tab) {
    board_.set_tab(tab);
    build_tabs();
    build_sections();
}

void ItemsPanel::build_tabs() {
    // The map is replaced together with the row, and the dots are added anew to the buttons it now
    // holds.
    tab_buttons_ =
        rebuild_tab_row(*tabs_, ITEMS_BOARD_TABS, board_.tab(), translator(services_.locale()),
                        *this, [this](const std::string& tab) { show_tab(tab); });
    for (std::string_view tab : ITEMS_BOARD_TABS) {
        engine::Button* button = tab_button(tab);
        if (board_.tab_has_new(tab)) {
            auto* dot = button->make_child<engine::Label>(DOT_NODE, "●");
            dot->set_auto_translate(false);
            dot->set_font_size_override(DOT_SIZE);
            dot->set_font_color_override(DOT_COLOUR);
            // The dot lies over the tab's button, so it must let taps through.
            dot->set_mouse_filter(engine::MouseFilter::IGNORE);
            dot->set_anchors_preset(engine::LayoutPreset::TOP_RIGHT);
            // Measured from the button's right edge, the dot is 10 wide and its top stands 6 above
            // the button.
            dot->set_offset(engine::SIDE_LEFT, -10);
            dot->set_offset(engine::SIDE_RIGHT, 0);
            dot->set_offset(engine::SIDE_TOP, -6);
            dot->set_z_index(1);
        }
    }
}

void ItemsPanel::build_sections() {
    while (!sections_->children().empty())
        sections_->remove_child(sections_->children().back().get());
    const std::vector<ItemsBoardSection> sections = board_.sections();
    if (sections.empty()) {
        engine::Label* empty =
            add_row_label(*sections_, "Empty", tr("Nothing here yet."), "CafeSub");
        empty->set_align(engine::TextAlign::CENTER);
    }
    for (const ItemsBoardSection& section : sections) add_section(section);
    // Each rebuild starts at the top, after a fold as well as after a tab switch.
    scroll_->set_scroll_vertical(0);
}

void ItemsPanel::add_section(const ItemsBoardSection& section) {
    const bool folded = board_.collapsed(section.key);
    // The tap handler outlives the section, which sits in a list local to build_sections(), so it
    // captures a copy of the key.
    const std::string key = section.key;
    // The head is given the full entry count even when the section is folded and gets no cards.
    add_fold_head(*sections_, key, section.label, section.entries.size(), folded,
                  services_.touch_scroll(), "BoardHead", [this, key] { fold(key); });
    if (folded) return;
    auto* cards = sections_->make_child<engine::FlowContainer>("Cards_" + key);
    cards->set_h_separation(CARD_GAP);
    cards->set_v_separation(CARD_GAP);
    for (const ItemsBoardEntry& entry : section.entries) add_card(*cards, entry);
}

void ItemsPanel::add_card(engine::Control& row, const ItemsBoardEntry& entry) {
    std::function<void()> action;
    // A fixture without an id has no item card to open, so its action stays empty. The id is
    // copied because the entry is gone once the rebuild ends.
    if (!entry.id.empty()) action = [this, id = entry.id] { open_card(id); };
    auto* card =
        row.make_child<ActionTile>(card_name(entry), services_.touch_scroll(), std::move(action));
    card->set_theme_type_variation("TrayTile");
    card->set_custom_minimum_size({CARD_MIN_WIDTH, 0.0f});
    auto* column = card->make_child<engine::VBoxContainer>("Column");
    column->set_separation(4);
    add_picture(*column, entry);
    engine::Label* name = add_row_label(*column, "Name", tr(entry.name), "TileName");
    name->set_autowrap(true);
    name->set_align(engine::TextAlign::CENTER);
    auto* pills = column->make_child<engine::HBoxContainer>("Pills");
    pills->set_separation(4);
    pills->set_alignment(engine::BoxAlignment::CENTER);
    if (board_.is_new(entry)) add_tag_chip(*pills, "New", tr("NEW"), true);
    add_tag_chip(*pills, "Kind", tr(entry.kind), false);
    if (entry.placed) add_tag_chip(*pills, "Placed", tr("Placed"), true);
}

void ItemsPanel::add_picture(engine::Control& column, const ItemsBoardEntry& entry) {
    const std::string icon =
        entry.id.empty() ? "" : services_.game_state().get_item_field(entry.id, "icon");
    engine::Control& box = add_card_thumb(column, PICTURE_SIZE, icon, services_.content());
    engine::Label* badge = add_row_label(
        box, "CountBadge", fill(tr("×%d"), {std::to_string(entry.count)}), "CountBadge");
    badge->set_font_size_override(SMALL_FONT);
    badge->set_mouse_filter(engine::MouseFilter::IGNORE);
    badge->set_anchors_preset(engine::LayoutPreset::TOP_RIGHT);
    // From the right edge, -34 to 4 makes the badge 38 wide, and it sticks out 4 past the
    // picture's corner to the right and above.
    badge->set_offset(engine::SIDE_LEFT, -34);
    badge->set_offset(engine::SIDE_TOP, -4);
    badge->set_offset(engine::SIDE_RIGHT, 4);
}

void ItemsPanel::open_card(const std::string& id) {
    if (engine::SceneTree* scene = tree())
        if (auto* card = scene->first_in_group<ItemCardOpener>(ItemDetail::GROUP)) card->open(id);
}

void ItemsPanel::fold(const std::string& key) {
    // The fold is recorded at once and just the nodes wait, so whichever rebuild comes next
    // already shows it.
    board_.toggle(key);
    // The tapped head is rebuilt once its tap has finished.
    rebuilds_.queue(*this, [this] { build_sections(); });
}

bool ItemsPanel::automation_call(std::string_view action, std::string_view) {
    // The result tells whether the action is known: "open" answers true even when open() returned
    // early for want of a layout.
    if (action != "open") return false;
    open();
    return true;
}

std::optional<std::string> ItemsPanel::automation_property(std::string_view name) const {
    if (name == "dots") {
        // Tab order decides the text, as in "Decor,Seeds". Without dots the answer is an empty
        // string, not nullopt.
        std::string dots;
        for (std::string_view tab : ITEMS_BOARD_TABS) {
            if (!board_.tab_has_new(tab)) continue;
            if (!dots.empty()) dots += ",";
            dots += tab;
        }
        return dots;
    }
    if (name == "new") {
        int marked = 0;
        // A marked entry adds 1, as true converts to 1. Folds are not consulted here.
        for (const ItemsBoardSection& section : board_.sections())
            for (const ItemsBoardEntry& entry : section.entries) marked += board_.is_new(entry);
        return std::to_string(marked);
    }
    return ModalPanel::automation_property(name);
}

}  // namespace game
