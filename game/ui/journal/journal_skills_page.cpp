/*
 * Shows the nodes of one skill as tiles over a left and a right column, with chips to choose the
 * skill, an XP line and arrows to turn the view. A rebuild discards the run-time nodes and makes
 * them anew, while a turn only moves tiles between the hidden deck and the two columns. The tile,
 * height and column lists share one index order and are replaced together. slot_taken has to run
 * before the first refresh, since it provides the areas and the deck that a rebuild fills.
 * Learning a node returns to the rebuild through signals.
 */
#include "game/ui/journal/journal_skills_page.h"

#include "engine/core/scene_tree.h"
#include "engine/ui/box_container.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/panel_container.h"
#include "engine/ui/texture_rect.h"
#include "game/progress/skill_system.h"
#include "game/sound/sfx.h"
#include "game/state/game_state.h"
#include "game/state/locale.h"
#include "game/state/services.h"
#include "game/state/text_fill.h"
#include "game/state/upgrade_entry.h"
#include "game/ui/journal/journal.h"
#include "game/ui/journal/journal_constants.h"
#include "game/ui/journal/journal_shared.h"
#include "game/ui/journal/journal_skill_deal.h"
#include "game/ui/journal/journal_tap.h"
#include "game/ui/skill_tree.h"

#include <algorithm>
#include <utility>

namespace game {

namespace {

constexpr float ICON_SIZE = 24;
constexpr float UNMEASURED_HEIGHT = 40;

engine::Control* area(engine::Control& half, const char* name, engine::Rect2 fallback) {
    // A child of that name already in the half is returned as it stands, and the fallback
    // rectangle is used only when there is none. The area made here is marked as a scene part, so
    // a rebuild empties it without removing it and the stored pointer stays valid.
    if (auto* authored = half.get_node_as<engine::Control>(name)) return authored;
    auto* made = half.make_child<engine::Control>(name);
    made->set_mouse_filter(engine::MouseFilter::IGNORE);
    made->set_position(fallback.position);
    made->set_size(fallback.size);
    JournalShared::keep_scene_parts(*made);
    return made;
}

}  // namespace

JournalSkillsPage::JournalSkillsPage(std::string name, Services& services)
    : JournalPage(std::move(name)), services_(services) {}

void JournalSkillsPage::slot_taken() {
    // The fallback areas take their width from the left half, so that half needs its size by now.
    const float width = left()->size().x;
    tabs_area_ = area(*left(), "Tabs", {0, 0, width, 26});
    xp_area_ = area(*left(), "XP", {0, 30, width, 18});
    // The deck hangs from the page itself and not from a half, so clearing the halves does not
    // touch it. Being invisible, it holds the tiles of the other views without showing them.
    deck_ = make_child<engine::Control>("Deck");
    deck_->set_visible(false);
    JournalShared::keep_scene_parts(*deck_);
    wire();
}

void JournalSkillsPage::wire() {
    // Learning changes the XP and announces the node: one rebuild for both.
    auto rebuild_if_shown = [this] {
        // The exchange sets the flag and returns its old value, so the first signal queues a
        // rebuild and later ones stop here until it has run. Testing shown first matters: a signal
        // that arrives while another page is open must not leave the flag set with nothing queued
        // to drop it.
        if (!shown() || std::exchange(rebuild_queued_, true)) return;
        later([this] {
            // The flag drops before the rebuild, so a signal raised during it can still queue
            // another.
            rebuild_queued_ = false;
            rebuild();
        });
    };
    services_.game_state().skill_xp_changed.connect(
        this, [rebuild_if_shown](const std::string&, int) { rebuild_if_shown(); });
    services_.skill_system().skill_learned.connect(
        this, [rebuild_if_shown](const std::string&) { rebuild_if_shown(); });
}

// The page the book shows, even while the book is closed, once it has been refreshed.
bool JournalSkillsPage::shown() const {
    return journal_ && journal_->current_page() == this;
}

// A press inside the page rebuilds what was pressed: let the press finish first.
void JournalSkillsPage::later(std::function<void()> step) {
    // Without a tree there is no queue to wait in, so the step runs at once.
    if (engine::SceneTree* scene = tree())
        scene->call_deferred(std::move(step));
    else
        step();
}

void JournalSkillsPage::refresh(Journal& journal) {
    // The book is known only from here on, so signals that arrive before the first refresh do
    // nothing.
    journal_ = &journal;
    rebuild();
}

void JournalSkillsPage::choose_skill(const std::string& skill) {
    skill_ = skill;
    // The old view number counted the views of the former skill. Other rebuilds keep it, so
    // learning a node does not throw the reader back to the first view.
    view_ = 0;
    rebuild();
}

float JournalSkillsPage::content_top() const {
    // Content starts 6 below whichever area reaches lower. With the fallback areas the tabs end at
    // 26 and the XP line at 48, which gives 54.
    return std::max(tabs_area_->position().y + tabs_area_->size().y,
                    xp_area_->position().y + xp_area_->size().y) +
           6;
}

void JournalSkillsPage::rebuild() {
    // Tiles of the current view sit in the columns and the rest in the deck, so both places are
    // cleared. The lists have to be emptied with them, because tiles_ holds plain pointers to
    // nodes that are now gone.
    JournalShared::clear(*deck_);
    tiles_.clear();
    heights_.clear();
    columns_.clear();
    // This also frees the columns, arrows and counter of the last build. Their member pointers are
    // stale until build_frame sets them again, so nothing in between may use them.
    JournalShared::clear_runtime(*left());
    JournalShared::clear_runtime(*right());
    build_chips();
    const Locale& locale = services_.locale();
    const std::string name = locale.t(skill_label(skill_).name);
    engine::Label* xp = JournalShared::label(
        *xp_area_, "Line",
        fill(locale.t("%s XP: %d"),
             {name, std::to_string(services_.game_state().get_skill_xp(skill_))}),
        "PinkText", 13);
    xp->set_size(xp_area_->size());
    build_frame();
    std::vector<UpgradeEntry> nodes = services_.skill_system().nodes_for(skill_);
    // Returning before deal leaves the arrows hidden and the counter blank, just as build_frame
    // made them.
    if (nodes.empty()) {
        engine::Label* note = JournalShared::label(
            *left_column_, "Empty", locale.t("Nothing to learn here yet."), "CafeSub", 12);
        note->set_position({0, 6});
        return;
    }
    deal(nodes);
}

void JournalSkillsPage::build_chips() {
    auto* row = tabs_area_->make_child<engine::HBoxContainer>("Chips");
    row->set_separation(4);
    row->set_size(tabs_area_->size());
    const Locale& locale = services_.locale();
    for (std::string_view id : SKILLS) {
        const std::string skill(id);
        SkillLabel look = skill_label(id);
        auto* chip = row->make_child<engine::Button>(skill, std::string(look.glyph));
        chip->set_auto_translate(false);
        chip->set_tooltip_text(locale.t(look.name));
        chip->set_theme_type_variation(skill == skill_ ? "TabChipActive" : "TabChip");
        // Choosing a skill rebuilds the page and frees this very button, along with the closure
        // stored in it. The deferred step therefore carries its own copy of the skill.
        chip->pressed.connect(this,
                              [this, skill] { later([this, skill] { choose_skill(skill); }); });
    }
}

void JournalSkillsPage::build_frame() {
    const float top = content_top();
    auto column = [top](engine::Control& half) {
        auto* c = half.make_child<engine::Control>("Column");
        c->set_mouse_filter(engine::MouseFilter::IGNORE);
        c->set_position({0, top});
        // The height is held at 0 when the half is shorter than the space above the content.
        c->set_size({half.size().x, std::max(0.0f, half.size().y - top)});
        return c;
    };
    left_column_ = column(*left());
    right_column_ = column(*right());
    auto arrow = [this](engine::Control& half, const char* name, const char* art, engine::Vec2 pos,
                        int step) {
        JournalTap* tap = JournalShared::arrow(half, name, services_.touch_scroll(), art, pos,
                                               [this, step] { turn(step); });
        // Hidden until show_view knows which directions have a view to turn to.
        tap->set_visible(false);
        return tap;
    };
    prev_ = arrow(*left(), "Prev", "story_page_prev.png", {-6, left()->size().y - 38}, -1);
    // For a right half of 200 × 260 the arrow stands at 176, 222, and the counter spans 60 to 140
    // at height 242, centred on the page.
    const engine::Vec2 half = right()->size();
    next_ = arrow(*right(), "Next", "story_page_next.png", {half.x - 24, half.y - 38}, 1);
    counter_ = JournalShared::label(*right(), "Counter", "", "Species", 10);
    counter_->set_align(engine::TextAlign::CENTER);
    counter_->set_position({half.x / 2 - 40, half.y - 18});
    counter_->set_size({80, 16});
}

// Every tile is laid out once inside a column as wide as the left one, so each wrapped
// note gives its tile its natural height before the tiles are dealt.
void JournalSkillsPage::deal(const std::vector<UpgradeEntry>& nodes) {
    auto* measure = left_column_->make_child<engine::VBoxContainer>("Measure");
    measure->set_separation(0);
    measure->set_size({left_column_->size().x, 0});
    // Fully transparent instead of hidden, so the tiles can be laid out for measuring without
    // being seen.
    measure->set_modulate({1, 1, 1, 0});
    for (const UpgradeEntry& node : nodes) tiles_.push_back(make_tile(*measure, node));
    // A wrapped note's height depends on its width, which it receives only in the first pass. The
    // second pass reads the minimum height again and lays the tiles out with it.
    for (int pass = 0; pass < 2; ++pass) {
        measure->set_size({left_column_->size().x, measure->get_minimum_size().y});
        measure->ensure_layout();
    }
    // Goes through tiles_ and not the children of the measuring box, which shrinks with each move.
    // Heights are added in the same order, so one index serves both lists.
    for (engine::Control* tile : tiles_) {
        heights_.push_back(std::max(tile->size().y, tile->get_minimum_size().y));
        deck_->add_child(measure->remove_child(tile));
    }
    // The box is empty by now. It has to go before show_view, which moves whatever it finds in a
    // column into the deck.
    left_column_->remove_child(measure);
    columns_ = journal::deal_tiles(heights_, left_column_->size().y, right_column_->size().y,
                                   max_tiles_per_column_);
    // A rebuild may leave fewer columns than before, so the kept view is pulled back into range.
    view_ = journal::hold_view(view_, columns_.size());
    show_view();
}

int JournalSkillsPage::view_count() const {
    return journal::view_count(columns_.size());
}

void JournalSkillsPage::turn(int step) {
    const int next = journal::hold_view(view_ + step, columns_.size());
    // At either end the held view equals the current one, so a turn past it makes no sound and
    // moves nothing.
    if (next == view_) return;
    services_.sfx().play_ui(Journal::PAGE_TURN_SOUND);
    view_ = next;
    show_view();
}

void JournalSkillsPage::show_view() {
    for (engine::Control* column : {left_column_, right_column_}) {
        // The children are listed first because each removal changes the collection being walked.
        // Everything in a column is treated as a tile, so nothing else should be parented there.
        std::vector<engine::Node*> shown;
        for (const auto& child : column->children()) shown.push_back(child.get());
        for (engine::Node* tile : shown) deck_->add_child(column->remove_child(tile));
    }
    // View 0 shows columns 0 and 1, view 1 shows columns 2 and 3. With an odd number of columns
    // the last view leaves its right page empty.
    const std::size_t first = static_cast<std::size_t>(view_) * 2;
    for (std::size_t side = 0; side < 2; ++side) {
        if (first + side >= columns_.size()) break;
        engine::Control* column = side == 0 ? left_column_ : right_column_;
        float y = 0;
        for (int index : columns_[first + side]) {
            engine::Control* tile = tiles_[static_cast<std::size_t>(index)];
            const float h = heights_.empty() ? UNMEASURED_HEIGHT : heights_[index];
            column->add_child(deck_->remove_child(tile));
            tile->set_position({0, y});
            tile->set_size({column->size().x, h});
            // Uses the same gap that deal_tiles counted, so the dealt tiles fit. Heights of 40 and
            // 52 put the tiles at 0 and 48, and the next one would stand at 108.
            y += h + journal::TILE_GAP;
        }
    }
    const int views = view_count();
    prev_->set_visible(view_ > 0);
    next_->set_visible(view_ < views - 1);
    // A single view needs no page number, so the counter goes blank; otherwise views are shown
    // counting from 1.
    counter_->set_text(views > 1 ? fill(services_.locale().t("Page %d/%d"),
                                        {std::to_string(view_ + 1), std::to_string(views)})
                                 : std::string());
}

engine::Control* JournalSkillsPage::make_tile(engine::Control& parent, const UpgradeEntry& node) {
    auto* tile = parent.make_child<engine::PanelContainer>(node.id.empty() ? "Node" : node.id);
    tile->set_theme_type_variation("TrayTile");
    tile->set_mouse_filter(engine::MouseFilter::IGNORE);
    auto* row = tile->make_child<engine::HBoxContainer>("Row");
    row->set_separation(8);
    row->set_mouse_filter(engine::MouseFilter::IGNORE);
    JournalShared::icon(*row, "Icon", node.icon, ICON_SIZE);

    const Locale& locale = services_.locale();
    auto* text = row->make_child<engine::VBoxContainer>("Text");
    text->set_separation(1);
    text->set_mouse_filter(engine::MouseFilter::IGNORE);
    // The text takes the width that the icon and the learn step leave over, and this is the width
    // the note wraps at.
    text->set_h_size_flags(engine::SIZE_EXPAND_FILL);
    JournalShared::label(*text, "Name", locale.t(node.name.empty() ? node.id : node.name),
                         "EntryTitle", 12);
    if (!node.note.empty()) {
        engine::Label* note =
            JournalShared::label(*text, "Note", locale.t(node.note), "CafeSub", 10);
        note->set_autowrap(true);
    }
    // Added last so that it stands at the end of the row, and before measuring, since its width
    // narrows the note and can make the tile taller.
    add_step(*row, node);
    return tile;
}

void JournalSkillsPage::add_step(engine::Control& row, const UpgradeEntry& node) {
    const Locale& locale = services_.locale();
    const SkillNodeStep step =
        skill_node_step(services_.game_state(), services_.skill_system(), node);
    if (step.kind == SkillNodeStep::Kind::owned) {
        engine::Label* tick = JournalShared::label(row, "Owned", "✓", "EntryTitle");
        tick->set_font_color_override(OWNED_COLOR);
        tick->set_valign(engine::VAlign::CENTER);
        tick->set_v_size_flags(engine::SIZE_FILL);
        return;
    }
    auto* button = row.make_child<engine::Button>("Learn");
    button->set_auto_translate(false);
    button->set_v_size_flags(engine::SIZE_SHRINK_CENTER);
    button->set_font_role_override(JournalShared::font_for(12).role);
    button->set_font_size_override(JournalShared::font_for(12).size);
    if (step.kind == SkillNodeStep::Kind::locked) {
        button->set_text(locale.t("Locked"));
        button->set_theme_type_variation("IconButton");
        // Names only the first missing requirement, even when several are still open.
        button->set_tooltip_text(fill(locale.t("🔒 Needs %s"), {locale.t(step.first_missing)}));
        button->set_disabled(true);
        return;
    }
    button->set_text(fill(locale.t("Learn · %d XP"), {std::to_string(node.xp_cost)}));
    button->set_theme_type_variation("PrimaryButton");
    // A node that is unlocked but cannot be learned yet still shows its cost, on a disabled
    // button.
    button->set_disabled(!step.can_learn);
    // The node belongs to a list that is local to rebuild and gone by the time of a press, so the
    // id is copied.
    const std::string id = node.id;
    button->pressed.connect(this, [this, id] { later([this, id] { learn(id); }); });
}

void JournalSkillsPage::learn(const std::string& id) {
    // No rebuild is called here: the signals connected in wire bring it about. The sound plays
    // only when learn reports success.
    if (services_.skill_system().learn(id)) services_.sfx().play_ui(LEARN_SOUND);
}

}  // namespace game
