/*
 * Shows the seed catalogue as rows spread over two halves and lets arrows move between spreads. A
 * refresh reloads and orders the seeds, clamps the current spread and rebuilds; a turn only
 * changes the spread and rebuilds from the list already held. The rules in game::journal decide
 * order, counts and texts, while this code measures the halves and creates the controls. The title
 * control outlives rebuilds, because its place and height set where the rows start.
 */
#include "game/ui/journal/journal_plants_page.h"

#include "engine/ui/box_container.h"
#include "engine/ui/label.h"
#include "engine/ui/panel_container.h"
#include "engine/ui/texture_rect.h"
#include "game/sound/sfx.h"
#include "game/state/game_state.h"
#include "game/state/locale.h"
#include "game/state/services.h"
#include "game/state/text_fill.h"
#include "game/ui/journal/journal.h"
#include "game/ui/journal/journal_plant_rules.h"
#include "game/ui/journal/journal_shared.h"
#include "game/ui/journal/journal_tap.h"

#include <algorithm>
#include <utility>

namespace game {

namespace {

constexpr float TITLE_H = 20;
constexpr float SEED_COLUMN_W = 96;
constexpr float SEED_ICON = 30;
constexpr float STAGE_W = 42;
constexpr float STAGE_H = 56;
constexpr float OUTPUT_MIN_W = 120;

// Limits the text to two lines, so a long translation can't grow past the fixed row height.
engine::Label* wrapped(engine::Control& parent, const char* name, const std::string& text,
                       const char* style, int size) {
    engine::Label* label = JournalShared::label(parent, name, text, style, size);
    label->set_autowrap(true);
    label->set_max_lines(2);
    return label;
}

}  // namespace

JournalPlantsPage::JournalPlantsPage(std::string name, Services& services)
    : JournalPage(std::move(name)), services_(services) {}

// Uses the scene's title when there is one and otherwise makes one as wide as the left half. It
// runs after the halves exist, and title_ must be set before any row is counted, since
// content_top() reads it.
void JournalPlantsPage::slot_taken() {
    title_ = left()->get_node_as<engine::Control>("Title");
    if (title_) return;
    title_ = left()->make_child<engine::Control>("Title");
    title_->set_mouse_filter(engine::MouseFilter::IGNORE);
    title_->set_size({left()->size().x, TITLE_H});
    // Marks the new title as a part to keep: rebuild() clears the left half and goes on using
    // title_ afterwards.
    JournalShared::keep_scene_parts(*title_);
}

void JournalPlantsPage::refresh(Journal& journal) {
    (void)journal;
    const GameState& state = services_.game_state();
    // The order follows the pouch as it is at this refresh. turn() doesn't sort again, so rows
    // keep their places while the player leafs through.
    seeds_ = journal::order_seeds(state.catalogue().get_seeds(), [&state](std::string_view id) {
        return state.pantry().get_seed_count(id);
    });
    // Must follow the new seed list, which spread_count() reads. That count is at least 1, so the
    // clamp's upper bound never falls below 0, and a spread that no longer exists becomes the last
    // one.
    spread_ = std::clamp(spread_, 0, spread_count() - 1);
    rebuild();
}

// Both halves start their rows at this height, although only the left one carries the title, so
// rows line up across the spread.
float JournalPlantsPage::content_top() const {
    return title_->position().y + title_->size().y + 4;
}

int JournalPlantsPage::rows_per_page() const {
    return journal::plant_rows_per_page(left()->size().y, content_top());
}

// The halves are counted separately because their heights may differ.
int JournalPlantsPage::spread_count() const {
    const int per_spread =
        rows_per_page() + journal::plant_rows_per_page(right()->size().y, content_top());
    return journal::plant_spread_count(seeds_.size(), per_spread);
}

void JournalPlantsPage::turn(int step) {
    const int next = std::clamp(spread_ + step, 0, spread_count() - 1);
    // At the first or last spread a further step changes nothing, so there is no sound and no
    // rebuild.
    if (next == spread_) return;
    services_.sfx().play_ui(Journal::PAGE_TURN_SOUND);
    spread_ = next;
    rebuild();
}

// Looks up the count on the first request and keeps it for the life of the page; a count of zero
// is remembered too, so absent art isn't searched for again.
int JournalPlantsPage::stage_count(const std::string& sprite_id) {
    auto found = stage_counts_.find(sprite_id);
    if (found == stage_counts_.end())
        found = stage_counts_
                    .emplace(sprite_id,
                             JournalShared::plant_stage_count(services_.content(), sprite_id))
                    .first;
    return found->second;
}

void JournalPlantsPage::rebuild() {
    JournalShared::clear_runtime(*left());
    JournalShared::clear_runtime(*right());
    // The title survives the clearing of the left half, so its old heading has to be removed
    // separately.
    JournalShared::clear_runtime(*title_);
    const Locale& locale = services_.locale();
    engine::Label* heading = JournalShared::label(
        *title_, "Heading", fill(locale.t("· %s ·"), {locale.t("Plants")}), "SectionLabel", 14);
    heading->set_align(engine::TextAlign::CENTER);
    heading->set_size(title_->size());

    const int left_rows = rows_per_page();
    const int right_rows = journal::plant_rows_per_page(right()->size().y, content_top());
    // With 4 rows on each half, spread 2 starts at seed 16 on the left and seed 20 on the right.
    // The sum must match the one in spread_count(), or seeds would be skipped or shown twice.
    const std::size_t first = static_cast<std::size_t>(spread_) * (left_rows + right_rows);
    fill_half(*left(), first, left_rows);
    fill_half(*right(), first + static_cast<std::size_t>(left_rows), right_rows);

    const engine::Vec2 half = right()->size();
    engine::Label* counter = JournalShared::label(
        *right(), "Counter",
        fill(locale.t("Page %d/%d"), {std::to_string(spread_ + 1), std::to_string(spread_count())}),
        "Species", 10);
    counter->set_align(engine::TextAlign::CENTER);
    counter->set_position({half.x / 2 - 40, half.y - 18});
    counter->set_size({80, 16});
    // An arrow exists only when there is a spread to go to, so a single spread shows none.
    if (spread_ > 0)
        JournalShared::arrow(*left(), "Prev", services_.touch_scroll(), "story_page_prev.png",
                             {-6, left()->size().y - 38}, [this] { turn(-1); });
    if (spread_ < spread_count() - 1)
        JournalShared::arrow(*right(), "Next", services_.touch_scroll(), "story_page_next.png",
                             {half.x - 24, half.y - 38}, [this] { turn(1); });
}

void JournalPlantsPage::fill_half(engine::Control& half, std::size_t first, int rows) {
    const float top = content_top();
    // Stops at the end of the list, and a start beyond it draws nothing: with 17 seeds and 4 rows
    // a half, the last spread has one row on the left and an empty right half. Rows step by 92, so
    // the third sits 184 below the top.
    for (int i = 0; i < rows && first + static_cast<std::size_t>(i) < seeds_.size(); ++i)
        make_row(half, seeds_[first + static_cast<std::size_t>(i)],
                 top + static_cast<float>(i) * (journal::PLANT_ROW_H + journal::PLANT_ROW_GAP));
}

engine::Control* JournalPlantsPage::make_row(engine::Control& half, const Record& seed, float y) {
    const std::string id = record_text(seed, "id");
    auto* card = half.make_child<engine::PanelContainer>(id.empty() ? "Seed" : id);
    card->set_theme_type_variation("TrayTile");
    card->set_mouse_filter(engine::MouseFilter::IGNORE);
    card->set_position({0, y});
    card->set_size({half.size().x, journal::PLANT_ROW_H});
    auto* row = card->make_child<engine::HBoxContainer>("Row");
    row->set_separation(8);
    row->set_mouse_filter(engine::MouseFilter::IGNORE);

    const Locale& locale = services_.locale();
    auto* seed_column = row->make_child<engine::VBoxContainer>("Seed");
    seed_column->set_separation(1);
    seed_column->set_mouse_filter(engine::MouseFilter::IGNORE);
    seed_column->set_custom_minimum_size({SEED_COLUMN_W, 0});
    seed_column->set_v_size_flags(engine::SIZE_SHRINK_CENTER);
    engine::TextureRect* icon =
        JournalShared::icon(*seed_column, "Icon", record_text(seed, "icon"), SEED_ICON);
    icon->set_h_size_flags(engine::SIZE_SHRINK_CENTER);
    const std::string name = record_text(seed, "name");
    // A seed without a name shows its id instead, and one without an id still gets a card, under
    // the node name "Seed".
    engine::Label* title =
        wrapped(*seed_column, "Name", locale.t(name.empty() ? id : name), "EntryTitle", 11);
    title->set_align(engine::TextAlign::CENTER);
    const int pouch = services_.game_state().pantry().get_seed_count(id);
    // The count line is left out at zero, so seeds the player doesn't hold show only icon and
    // name.
    if (pouch > 0) {
        engine::Label* count = JournalShared::label(
            *seed_column, "Pouch", fill(locale.t("pouch ×%d"), {std::to_string(pouch)}), "PinkText",
            10);
        count->set_align(engine::TextAlign::CENTER);
    }
    add_strip(*row, seed);
    add_output(*row, seed);
    return card;
}

// Chooses the art first and then counts its pictures, since a seed without pictures of its own
// falls back to the unknown plant, whose count may differ. Both lookups go through the same cache.
void JournalPlantsPage::add_strip(engine::Control& row, const Record& seed) {
    const std::string sprite =
        journal::plant_sprite_id(seed, [this](const std::string& id) { return stage_count(id); });
    auto* strip = row.make_child<engine::HBoxContainer>("Stages");
    strip->set_separation(2);
    strip->set_mouse_filter(engine::MouseFilter::IGNORE);
    strip->set_v_size_flags(engine::SIZE_SHRINK_CENTER);
    for (int stage : journal::plant_strip_stages(stage_count(sprite))) {
        // Puts the separator before each picture except the first, so five stages read 1 > 3 > 5
        // with none trailing.
        if (!strip->children().empty()) {
            engine::Label* step = JournalShared::label(*strip, "Then", ">", "Species", 10);
            step->set_v_size_flags(engine::SIZE_SHRINK_CENTER);
        }
        auto* picture = strip->make_child<engine::TextureRect>("Stage" + std::to_string(stage));
        picture->set_mouse_filter(engine::MouseFilter::IGNORE);
        picture->set_expand(true);
        picture->set_stretch_mode(engine::StretchMode::KEEP_ASPECT_CENTERED);
        picture->set_custom_minimum_size({STAGE_W, STAGE_H});
        picture->set_texture(JournalShared::plant_stage_tex(*strip, sprite, stage));
    }
}

void JournalPlantsPage::add_output(engine::Control& row, const Record& seed) {
    const Locale& locale = services_.locale();
    const GameState& state = services_.game_state();
    const Translate tr = translator(locale);
    // The callbacks hold references to locals of this method, so names must not be stored beyond
    // it. The crop lookup also gets the whole seed record, along with the id it grows.
    const journal::PlantNames names{
        tr, [&](std::string_view id) { return locale.t(state.get_item_display_name(id)); },
        [&](const Record& s) {
            return locale.t(state.get_crop_display_name(record_text(s, "grows"), s));
        }};
    auto* column = row.make_child<engine::VBoxContainer>("Output");
    column->set_separation(2);
    column->set_mouse_filter(engine::MouseFilter::IGNORE);
    column->set_custom_minimum_size({OUTPUT_MIN_W, 0});
    column->set_h_size_flags(engine::SIZE_EXPAND_FILL);
    column->set_v_size_flags(engine::SIZE_SHRINK_CENTER);
    wrapped(*column, "Yield", journal::plant_output_line(seed, names), "CafeSub", 10);
    wrapped(*column, "Facts", journal::plant_facts_line(seed, tr), "Species", 10);
}

}  // namespace game
