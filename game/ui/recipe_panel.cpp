/*
 * Shows the recipe book's entries as cards and rebuilds them when the tab or a fold changes.
 * open() collects fresh entries, then builds the tab row and the sections before showing the
 * layer; show_tab() repeats the two builds on the entries already held. The recipe_book functions
 * decide which entries appear and what their cards say, and the code here makes the nodes. The
 * rebuilds share tab_, entries_ and folds_. open() and close() do nothing until the panel is wired
 * to its layout.
 */
#include "game/ui/recipe_panel.h"

#include "engine/core/scene_tree.h"
#include "engine/io/content.h"
#include "engine/ui/box_container.h"
#include "engine/ui/button.h"
#include "engine/ui/flow_container.h"
#include "engine/ui/label.h"
#include "engine/ui/modal_layer.h"
#include "engine/ui/panel.h"
#include "engine/ui/panel_container.h"
#include "engine/ui/scroll_container.h"
#include "engine/ui/texture_rect.h"
#include "game/guests/character_manager.h"
#include "game/progress/relationship_system.h"
#include "game/state/game_state.h"
#include "game/state/locale.h"
#include "game/state/services.h"
#include "game/ui/board_parts.h"
#include "game/ui/fold_head.h"
#include "game/ui/row_label.h"
#include "game/ui/tag_chip.h"

#include <algorithm>
#include <utility>

namespace game {

namespace {

constexpr const char* LOG = "RecipePanel";
constexpr int CHIP_FONT = 11;
constexpr float NAME_WIDTH = 144.0f;
constexpr float SCROLL_MIN_HEIGHT = 240.0f;
// The plate's head, tabs, buttons, padding and a margin above and below.
constexpr float CHROME_HEIGHT = 230.0f;

// A pill is a chip with one label; the accent look reads pink.
void add_pill(engine::Node& row, const std::string& name, const std::string& text, bool accent) {
    auto* chip = row.make_child<engine::PanelContainer>(name);
    chip->set_theme_type_variation(accent ? "FavChip" : "Chip");
    chip->set_v_size_flags(engine::SIZE_SHRINK_CENTER);
    add_row_label(*chip, "Text", text, accent ? "PinkText" : "CafeSub");
}

}  // namespace

RecipePanel::RecipePanel(Services& services, std::unique_ptr<engine::Control> layout)
    : ModalPanel("RecipePanel", LOG, "recipe book", services.game_state()), services_(services) {
    add_to_group(GROUP);
    // close_ is null until the layout's parts are found, so the signals are connected only once a
    // layout has been adopted.
    if (!adopt_layout(std::move(layout), "no recipe book layout; the book stays closed")) return;
    resized.connect(this, [this] { fit_to_screen(); });
    close_->pressed.connect(this, [this] { close(); });
    layer()->dismissed.connect(this, [this] { close(); });
}

RecipePanel::~RecipePanel() = default;

// The paths must match the node names in the layout, so a node renamed there needs the same change
// here.
void RecipePanel::find_card_parts(LayoutParts& parts) {
    const std::string column = "Center/Plate/Column/";
    parts.find(count_, column + "HeadPlate/Head/Count");
    parts.find(tabs_, column + "Tabs");
    parts.find(scroll_, column + "Scroll");
    parts.find(sections_, column + "Scroll/Sections");
    parts.find(close_, column + "Buttons/Close");
}

void RecipePanel::fit_to_screen() {
    // A panel 720 high gives the list 490; one 400 high would leave 170, so the minimum of 240
    // applies.
    scroll_->set_custom_minimum_size({0.0f, std::max(SCROLL_MIN_HEIGHT, size().y - CHROME_HEIGHT)});
}

std::string RecipePanel::tr(std::string_view source) const {
    return services_.locale().t(source);
}

void RecipePanel::collect() {
    const GameState& state = services_.game_state();
    const CharacterManager& characters = services_.character_manager();
    const RelationshipSystem& relationships = services_.relationship_system();
    // The callbacks below hold state and relationships by reference; sources is local and is used
    // up before this method returns.
    RecipeBookSources sources;
    sources.drinks = state.catalogue().get_drinks();
    sources.food = state.catalogue().get_food();
    // The order of the ids becomes the order of the guests' sections on the "Secret" tab.
    for (const std::string& id : characters.get_all_character_ids())
        sources.guests.push_back(characters.get_character_data(id));
    sources.ingredient = [&state](std::string_view id) {
        return state.catalogue().get_ingredient_by_id(id);
    };
    sources.unlocked = [&relationships](std::string_view id) {
        return relationships.is_secret_item_unlocked(id);
    };
    sources.revealed = [&state](std::string_view id) { return state.is_recipe_revealed(id); };
    entries_ = collect_recipe_book(sources);
}

void RecipePanel::open() {
    if (!wired()) return;
    // Both builds read tab_, so it is set first, and the sections also need the entries from
    // collect(). Collecting on each opening picks up items unlocked or revealed since the last
    // one.
    tab_ = "All";
    collect();
    build_tabs();
    build_sections();
    show_layer();
}

void RecipePanel::close() {
    if (!wired() || !is_open()) return;
    hide_layer();
}

engine::Button* RecipePanel::tab_button(std::string_view tab) const {
    // Gives null for a tab without a button, which is the case for every tab before the first
    // build_tabs().
    const auto it = tab_buttons_.find(tab);
    return it != tab_buttons_.end() ? it->second : nullptr;
}

void RecipePanel::show_tab(std::string_view tab) {
    tab_ = std::string(tab);
    build_tabs();
    build_sections();
}

void RecipePanel::build_tabs() {
    tab_buttons_ = rebuild_tab_row(*tabs_, RECIPE_BOOK_TABS, tab_, translator(services_.locale()),
                                   *this, [this](const std::string& tab) { show_tab(tab); });
}

void RecipePanel::build_sections() {
    // The old heads and cards must go first, or each rebuild would add to them. Removing the last
    // child until none is left avoids walking a list while it changes.
    while (!sections_->children().empty())
        sections_->remove_child(sections_->children().back().get());
    // Entries in folded sections are counted too, since the number comes from the entries and not
    // from the cards built.
    count_->set_text(fill(tr("%d recipes"), {std::to_string(recipe_book_visible(entries_, tab_))}));
    const std::vector<RecipeBookSection> sections =
        recipe_book_sections(entries_, tab_, translator(services_.locale()));
    if (sections.empty())
        add_row_label(*sections_, "Empty", tr("No recipes here yet."), "CafeSub")
            ->set_align(engine::TextAlign::CENTER);
    for (const RecipeBookSection& section : sections) add_section(section);
    scroll_->set_scroll_vertical(0);
}

void RecipePanel::add_section(const RecipeBookSection& section) {
    const bool folded = folds_.collapsed(tab_, section.key);
    // The tap callback outlives the section list, which is local to build_sections(), so it
    // captures its own copy of the key.
    const std::string key = section.key;
    add_fold_head(*sections_, key, section.label, section.entries.size(), folded,
                  services_.touch_scroll(), "TrayTile", [this, key] { fold(key); });
    // A folded section keeps its head with the full entry count, and its cards are not built at
    // all.
    if (folded) return;
    auto* cards = sections_->make_child<engine::FlowContainer>("Cards_" + key);
    cards->set_h_separation(CARD_GAP);
    cards->set_v_separation(CARD_GAP);
    for (const RecipeBookEntry* entry : section.entries) add_card(*cards, *entry);
}

void RecipePanel::add_card(engine::Control& flow, const RecipeBookEntry& entry) {
    auto* card = flow.make_child<engine::PanelContainer>("Card_" + entry.id);
    card->set_theme_type_variation("TrayTile");
    card->set_custom_minimum_size({CARD_MIN_WIDTH, 0.0f});
    auto* column = card->make_child<engine::VBoxContainer>("Column");
    column->set_separation(4);
    add_picture(*column, entry);
    const RecipeCardLines lines = recipe_card_lines(entry, translator(services_.locale()));
    engine::Label* name = add_row_label(*column, "Name", lines.name, "EntryTitle");
    // The label's minimum width equals the picture's 144, which gives the wrapped text a width to
    // break at.
    name->set_autowrap(true);
    name->set_align(engine::TextAlign::CENTER);
    name->set_custom_minimum_size({NAME_WIDTH, 0.0f});
    name->set_h_size_flags(engine::SIZE_SHRINK_CENTER);
    if (!lines.pills.empty()) {
        auto* pills = column->make_child<engine::HBoxContainer>("Pills");
        pills->set_separation(4);
        pills->set_alignment(engine::BoxAlignment::CENTER);
        // The first pill is the serving only when the entry has one. An iced drink at 5 gives
        // "Serving" then "Price"; with no serving the single pill is named "Price".
        for (std::size_t i = 0; i < lines.pills.size(); ++i)
            add_pill(*pills, i == 0 && !entry.serving.empty() ? "Serving" : "Price",
                     lines.pills[i].text, lines.pills[i].accent);
    }
    if (!lines.owner.empty()) {
        auto* owner = column->make_child<engine::HBoxContainer>("Owner");
        owner->set_alignment(engine::BoxAlignment::CENTER);
        add_pill(*owner, "Pill", lines.owner, true);
    }
    // A locked or unrevealed secret ends here with its note, so its ingredients stay off the card.
    if (!lines.note.empty()) {
        engine::Label* note = add_row_label(*column, "Note", lines.note, "CafeSub");
        note->set_autowrap(true);
        note->set_align(engine::TextAlign::CENTER);
        note->set_custom_minimum_size({NAME_WIDTH, 0.0f});
        return;
    }
    auto* chips = column->make_child<engine::FlowContainer>("Ingredients");
    chips->set_h_separation(4);
    chips->set_v_separation(4);
    for (std::size_t i = 0; i < lines.chips.size(); ++i) {
        auto* chip = chips->make_child<engine::PanelContainer>("Chip" + std::to_string(i));
        chip->set_theme_type_variation("Chip");
        add_row_label(*chip, "Text", lines.chips[i], "CafeSub")->set_font_size_override(CHIP_FONT);
    }
}

void RecipePanel::add_picture(engine::Control& column, const RecipeBookEntry& entry) {
    add_card_thumb(column, PICTURE_SIZE, entry.icon, services_.content());
}

void RecipePanel::fold(const std::string& key) {
    // The fold is recorded at once under the current tab, and the queued rebuild reads tab_ and
    // folds_ when it runs.
    folds_.toggle(tab_, key);
    // The tapped head is rebuilt once its tap has finished.
    rebuilds_.queue(*this, [this] { build_sections(); });
}

bool RecipePanel::automation_call(std::string_view action, std::string_view) {
    // True means the action was recognised, even if open() returned early for want of a layout.
    if (action != "open") return false;
    open();
    return true;
}

}  // namespace game
