/*
 * Draws one kind of recipe as cards on a two-page spread and moves between spreads. A refresh
 * collects the entries, pulls the current spread back into range and rebuilds both halves; a turn
 * skips the collecting and rebuilds from the entries already held. The grid is worked out afresh
 * from the current sizes at each use, and it starts below title_. slot_taken therefore has to set
 * title_ before a refresh, a turn or a question about the grid or spread count.
 */
#include "game/ui/journal/journal_recipes_page.h"

#include "engine/core/scene_tree.h"
#include "engine/ui/box_container.h"
#include "engine/ui/label.h"
#include "engine/ui/panel_container.h"
#include "engine/ui/texture_rect.h"
#include "game/guests/character_manager.h"
#include "game/progress/relationship_system.h"
#include "game/sound/sfx.h"
#include "game/state/game_state.h"
#include "game/state/locale.h"
#include "game/state/services.h"
#include "game/state/text_fill.h"
#include "game/ui/journal/journal.h"
#include "game/ui/journal/journal_constants.h"
#include "game/ui/journal/journal_shared.h"
#include "game/ui/journal/journal_tap.h"

#include <algorithm>

namespace game {

namespace {

constexpr float TITLE_HEIGHT = 20;
constexpr float ICON_SIZE = 38;
// A card 176 wide less the 38 icon and the gap of 6 leaves 132, so this minimum spares 20 for the
// panel's own margins.
constexpr float TEXT_MIN_WIDTH = 112;

}  // namespace

JournalRecipesPage::JournalRecipesPage(std::string name, Services& services, std::string kind)
    : JournalPage(std::move(name)), services_(services), kind_(std::move(kind)) {}

// Takes over a "Title" control already present in the left half, with its own size and place, and
// makes one otherwise. rebuild uses title_ straight after clearing the left half, so the node must
// outlive that clearing.
void JournalRecipesPage::slot_taken() {
    title_ = left()->get_node_as<engine::Control>("Title");
    if (title_) return;
    title_ = left()->make_child<engine::Control>("Title");
    title_->set_mouse_filter(engine::MouseFilter::IGNORE);
    title_->set_size({left()->size().x, TITLE_HEIGHT});
    JournalShared::keep_scene_parts(*title_);
}

// Cards start 4 below the title's bottom edge: a title at y 0 and 20 high gives 24. The right half
// has no title but shares this top, so the card rows of both halves line up.
journal::RecipeGrid JournalRecipesPage::grid() const {
    const float top = title_->position().y + title_->size().y + 4;
    return journal::recipe_grid(left()->size(), right()->size(), top, max_columns_, max_rows_);
}

int JournalRecipesPage::spread_count() const {
    return grid().spread_count(entries_.size());
}

// The order matters: the spread count depends on the new entries, and rebuild trusts spread_ to be
// in range. If the list shrinks from three spreads to two, a reader on spread 2 lands on spread 1.
void JournalRecipesPage::refresh(Journal&) {
    collect();
    spread_ = std::clamp(spread_, 0, spread_count() - 1);
    rebuild();
}

void JournalRecipesPage::collect() {
    const GameState& state = services_.game_state();
    // A kind other than "Food" lists drinks. The same string is also translated for the page
    // title.
    const bool food = kind_ == "Food";
    std::vector<Record> guests;
    const CharacterManager& characters = services_.character_manager();
    for (const std::string& id : characters.get_all_character_ids())
        guests.push_back(characters.get_character_data(id));
    entries_ = journal::collect_recipes(
        food, food ? state.catalogue().get_food() : state.catalogue().get_drinks(), guests);
}

// At either end the clamped target equals the current spread, so neither the sound nor a rebuild
// happens.
void JournalRecipesPage::turn(int step) {
    const int next = std::clamp(spread_ + step, 0, spread_count() - 1);
    if (next == spread_) return;
    services_.sfx().play_ui(Journal::PAGE_TURN_SOUND);
    spread_ = next;
    rebuild();
}

void JournalRecipesPage::rebuild() {
    JournalShared::clear_runtime(*left());
    JournalShared::clear_runtime(*right());
    const Locale& locale = services_.locale();
    engine::Label* title = JournalShared::label(
        *title_, "Text", fill(locale.t("· %s ·"), {locale.t(kind_)}), "SectionLabel", 14);
    title->set_size(title_->size());
    title->set_align(engine::TextAlign::CENTER);

    const journal::RecipeGrid cells = grid();
    // Entries run through the left half and then the right: with capacities 6 and 4, spread 1
    // starts at entry 10 on the left and 16 on the right.
    const int first = spread_ * cells.per_spread();
    fill_half(*left(), cells.left, first);
    fill_half(*right(), cells.right, first + cells.left.capacity());

    const engine::Vec2 half = right()->size();
    engine::Label* page = JournalShared::label(
        *right(), "PageLabel",
        fill(locale.t("Page %d/%d"), {std::to_string(spread_ + 1), std::to_string(spread_count())}),
        "Species", 10);
    page->set_align(engine::TextAlign::CENTER);
    page->set_position({half.x / 2 - 40, half.y - 18});
    page->set_size({80, 16});
    // Each arrow appears only when there is a spread to go to in its direction; a single spread
    // has none.
    if (spread_ > 0) add_arrow(*left(), "Prev", PREV_ART, {-6, left()->size().y - 38}, -1);
    if (spread_ < spread_count() - 1)
        add_arrow(*right(), "Next", NEXT_ART, {half.x - 24, half.y - 38}, 1);
}

// `cells` should be one half of the current grid and `first` the entry for its first cell. The
// last spread may run out early, and since the index only rises, the first one past the end
// finishes the half.
void JournalRecipesPage::fill_half(engine::Control& half, const journal::RecipeHalf& cells,
                                   int first) {
    const journal::RecipeGrid layout = grid();
    for (int i = 0; i < cells.capacity(); ++i) {
        const std::size_t at = static_cast<std::size_t>(first + i);
        if (at >= entries_.size()) return;
        add_card(half, entries_[at], layout.card_position(cells, i));
    }
}

void JournalRecipesPage::add_card(engine::Control& half, const journal::RecipeEntry& entry,
                                  engine::Vec2 pos) {
    const GameState& state = services_.game_state();
    const RelationshipSystem& relationships = services_.relationship_system();
    const Locale& locale = services_.locale();
    // These callbacks hold references to locals of this method, so the facts must not be kept
    // beyond it.
    const journal::RecipeFacts facts{
        [&locale](std::string_view s) { return locale.t(s); },
        [&state](std::string_view id) { return state.get_item_display_name(id); },
        [&relationships](std::string_view id) { return relationships.is_secret_item_unlocked(id); },
        [&state](std::string_view id) { return state.is_recipe_revealed(id); }};
    const journal::RecipeCardText text = journal::recipe_card_text(entry, facts);

    const std::string id = record_text(entry.item, "id");
    auto* card = half.make_child<engine::PanelContainer>(id.empty() ? "Card" : id);
    card->set_theme_type_variation("TrayTile");
    card->set_mouse_filter(engine::MouseFilter::IGNORE);
    card->set_custom_minimum_size(journal::CARD_SIZE);
    card->set_position(pos);
    card->set_size(journal::CARD_SIZE);
    auto* row = card->make_child<engine::HBoxContainer>("Row");
    row->set_separation(6);
    row->set_mouse_filter(engine::MouseFilter::IGNORE);
    JournalShared::icon(*row, "Icon", record_text(entry.item, "icon"), ICON_SIZE);

    auto* column = row->make_child<engine::VBoxContainer>("Text");
    column->set_separation(1);
    column->set_mouse_filter(engine::MouseFilter::IGNORE);
    column->set_h_size_flags(engine::SIZE_EXPAND_FILL);
    engine::Label* name = JournalShared::label(*column, "Name", text.name, "EntryTitle", 12, 2);
    name->set_autowrap(true);
    name->set_custom_minimum_size({TEXT_MIN_WIDTH, 0});
    auto* meta = column->make_child<engine::HBoxContainer>("Meta");
    meta->set_separation(4);
    meta->set_mouse_filter(engine::MouseFilter::IGNORE);
    // The serving arrives untranslated and is translated here, while the name, owner and detail
    // are shown as recipe_card_text returns them.
    if (!text.serving.empty())
        JournalShared::label(*meta, "Serving", locale.t(text.serving), "PinkText", 10);
    if (text.price > 0)
        JournalShared::label(*meta, "Price", fill(locale.t("%dg"), {std::to_string(text.price)}),
                             "Species", 10);
    if (entry.secret)
        JournalShared::label(*meta, "Owner", fill(locale.t("★ %s"), {text.owner}), "PinkText", 10);
    engine::Label* detail = JournalShared::label(*column, "Detail", text.detail, "CafeSub", 10, 3);
    detail->set_autowrap(true);
    detail->set_clip_contents(true);
    detail->set_custom_minimum_size({TEXT_MIN_WIDTH, 0});
    detail->set_v_size_flags(engine::SIZE_EXPAND_FILL);
}

void JournalRecipesPage::add_arrow(engine::Control& half, const char* name, const char* art,
                                   engine::Vec2 pos, int step) {
    // The callback captures the page itself, so the page has to be alive when a deferred turn
    // runs. The target spread is worked out at that moment, so several queued taps still stop at
    // the last spread. Without a scene tree there is nothing to defer to and the turn happens at
    // once.
    JournalShared::arrow(half, name, services_.touch_scroll(), art, pos, [this, step] {
        // The arrow is rebuilt with the spread: let its tap finish first.
        if (engine::SceneTree* scene = tree())
            scene->call_deferred([this, step] { turn(step); });
        else
            turn(step);
    });
}

}  // namespace game
