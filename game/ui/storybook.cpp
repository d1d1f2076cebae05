/*
 * Runs a modal book whose parts come from a layout scene: they are found by path, wired once, and
 * refilled whenever a guest is chosen. Opening, tapping a tab and changing the language all lead
 * to turn_to_guest, which sets guest_ and then updates the tabs, the profile blocks, the memory
 * page and the stories. The signal handlers read guest_ to decide whether news concerns the book
 * and whose photo to change; it is empty while nobody can be shown. ready, open and close do
 * nothing unless the layout was wired.
 */
#include "game/ui/storybook.h"

#include "engine/core/input_event.h"
#include "engine/core/log.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/modal_layer.h"
#include "engine/ui/panel_container.h"
#include "engine/ui/texture_rect.h"
#include "game/guests/character_manager.h"
#include "game/progress/relationship_system.h"
#include "game/progress/storybook_system.h"
#include "game/save/save_system.h"
#include "game/state/game_state.h"
#include "game/state/item_catalogue_record.h"
#include "game/state/locale.h"
#include "game/state/services.h"
#include "game/ui/journal/journal_photo_picker.h"
#include "game/ui/journal/journal_shared.h"
#include "game/ui/journal/journal_tap.h"
#include "game/ui/memory_page.h"
#include "game/ui/page_turn.h"

#include <algorithm>

namespace game {

namespace {

constexpr const char* LOG = "Storybook";
constexpr float NEWS_DOT = 6.0f;
constexpr float NEWS_INSET = 2.0f;

// Takes the presses that land on the book between its parts, for swipes.
class SwipePad : public engine::Control {
  public:
    explicit SwipePad(Storybook& book) : Control("Swipe"), book_(book) {
        set_anchors_preset(engine::LayoutPreset::FULL_RECT);
    }
    bool gui_input(const engine::InputEvent& event) override {
        // The book takes swipe and wheel points in canvas units, so the pad's own coordinates are
        // converted before they are passed on.
        const engine::Vec2 at = canvas_transform().xform(event.position);
        if (event.is_button_press(engine::MOUSE_LEFT)) {
            // A press is claimed at once, as the start of a possible swipe; the release counts as
            // handled only if the book says it turned.
            book_.swipe_press(at);
            return true;
        }
        if (event.is_button_release(engine::MOUSE_LEFT)) return book_.swipe_release(at);
        if (event.type == engine::InputType::WHEEL) return book_.scroll_story(at, event.wheel.y);
        return false;
    }

  private:
    Storybook& book_;
};

}  // namespace

Storybook::Storybook(Services& services, std::unique_ptr<engine::Control> layout)
    : ModalPanel("Storybook", LOG, "storybook", services.game_state()), services_(services) {
    // The group is joined before the layout is checked, so the book can be found there even when
    // it has no layout and open does nothing.
    add_to_group(GROUP);
    if (!adopt_layout(std::move(layout), "no storybook layout; the book stays closed")) return;
    set_process(true);
    wire();
}

Storybook::~Storybook() = default;

void Storybook::find_card_parts(LayoutParts& parts) {
    parts.find(stage_, "Stage");
    parts.find(tabs_, "Stage/Tabs");
    parts.find(left_page_, "Stage/LeftPage");
    parts.find(blocks_box_, "Stage/LeftPage/Blocks");
    parts.find(empty_note_, "Stage/LeftPage/EmptyNote");
    parts.find(memory_area_, "Stage/MemoryPage");
    parts.find(story_pages_[0], "Stage/StoryLeft");
    parts.find(story_pages_[1], "Stage/StoryRight");
    parts.find(columns_[0], "Stage/StoryLeft/Column");
    parts.find(columns_[1], "Stage/StoryRight/Column");
    parts.find(turn_layer_, "Stage/TurnLayer");
    parts.find(prev_, "Stage/Prev");
    parts.find(next_, "Stage/Next");
    parts.find(close_, "Stage/Close");
    MemoryPage::Parts memory;
    parts.find(memory.frame, "Stage/MemoryPage/Frame");
    parts.find(memory.photo, "Stage/MemoryPage/Frame/Photo");
    parts.find(memory.photo_hint, "Stage/MemoryPage/Frame/PhotoHint");
    parts.find(memory.date, "Stage/MemoryPage/Frame/Date");
    parts.find(memory.hint, "Stage/MemoryPage/Hint");
    parts.find(memory.stickers, "Stage/MemoryPage/Stickers");
    engine::Control* sheet = nullptr;
    engine::TextureRect* frame = nullptr;
    engine::TextureRect* shade = nullptr;
    parts.find(frame, "Stage/TurnLayer/Frame");
    parts.find(sheet, "Stage/TurnLayer/Sheet");
    parts.find(shade, "Stage/TurnLayer/Sheet/Shade");
    // The children built below dereference the parts just found, so none may be created while any
    // part is missing.
    if (!parts.complete()) return;
    memory_ = memory_area_->make_child<MemoryPage>(services_, memory);
    turn_ = turn_layer_->make_child<PageTurn>(*turn_layer_, *frame, *sheet, *shade);
    blocks_ = std::make_unique<StorybookBlocks>(services_, *blocks_box_);
}

void Storybook::wire() {
    auto* pad = stage_->make_child<SwipePad>(*this);
    // At index 0 the pad lies behind the stage's other children, which leaves it only the presses
    // they do not take.
    stage_->move_child(pad, 0);
    swipe_ = pad;
    // The column grows with what it holds; its page's share is the authored height.
    column_height_ = columns_[0]->size().y;
    // Authored positions are recorded here, before any layout pass moves the controls, so that
    // later passes can start from them.
    prev_home_ = prev_->position();
    next_home_ = next_->position();
    close_home_ = close_->position();
    shelf_ = stage_->make_child<engine::Control>("Shelf");
    shelf_->set_visible(false);
    for (const auto& child : tabs_->children())
        if (auto* box = dynamic_cast<engine::Control*>(child.get()))
            tab_home_[box->name()] = box->position();
    picker_ = layer()->make_child<JournalPhotoPicker>(services_);

    resized.connect(this, [this] { window_changed(); });
    close_->pressed.connect(this, [this] { close(); });
    layer()->dismissed.connect(this, [this] { close(); });
    prev_->pressed.connect(this, [this] { go_to(paging_.view() - 1); });
    next_->pressed.connect(this, [this] { go_to(paging_.view() + 1); });
    memory_->photo_requested.connect(this, [this] { open_picker(); });
    picker_->chosen.connect(this, [this](const std::string& file) {
        // Without this check the subscript below would insert a photo under an empty guest id.
        if (guest_.empty()) return;
        services_.game_state().journal_photos[guest_] = file;
        memory_->refresh();
    });
    picker_->emptied.connect(this, [this] {
        services_.game_state().journal_photos.erase(guest_);
        memory_->refresh();
    });
    // Only a new entry of type "story" asks for the pages to be dealt again; other entries and
    // unlocked secrets just refill the profile blocks.
    services_.storybook_system().entry_added.connect(
        this, [this](const std::string& id, const std::string& type) {
            guest_news(id, type == "story");
        });
    services_.relationship_system().secret_item_unlocked.connect(
        this, [this](const std::string& id, const std::string&) { guest_news(id, false); });
    services_.locale().language_changed.connect(this, [this](const std::string&) {
        // A closed book needs no update, because open chooses a guest and fills everything again.
        if (is_open() && !guest_.empty()) turn_to_guest(guest_);
    });
}

void Storybook::ready() {
    ModalPanel::ready();
    if (!wired()) return;
    turn_->load_frames();
    // Only a window strictly taller than wide counts as portrait; a 1000x1000 one does not.
    paging_.set_portrait(size().y > size().x);
    frame_book();
}

void Storybook::open(std::string_view character_id) {
    if (!wired()) return;
    show_layer();
    // The tabs come before the guest is chosen: lay_out_tabs counts the tabs made visible here,
    // and turn_to_guest takes the news dot off the chosen one again.
    rebuild_tabs();
    std::string chosen;
    if (!character_id.empty() && JournalShared::is_met(services_, character_id))
        chosen = std::string(character_id);
    if (chosen.empty()) {
        std::vector<std::string> met = JournalShared::met_ids(services_);
        if (!met.empty()) chosen = met.front();
    }
    if (chosen.empty())
        show_empty();
    else
        turn_to_guest(chosen);
}

void Storybook::close() {
    if (!wired()) return;
    picker_->hide();
    hide_layer();
    // Saving comes last and on each call, so it includes the photos picked and the news marked as
    // seen while the book was open.
    services_.save_system().save();
}

engine::Control* Storybook::tab(std::string_view id) const {
    return tabs_ ? tabs_->get_node_as<engine::Control>(id) : nullptr;
}

// Runs on each opening, so it must be repeatable: the old dot is removed before a new one may be
// added, and the tap area is created only once. Only the tabs' own children change, never the list
// being walked.
void Storybook::rebuild_tabs() {
    const GameState& state = services_.game_state();
    for (const auto& child : tabs_->children()) {
        auto* box = dynamic_cast<engine::Control*>(child.get());
        if (!box) continue;
        const std::string id = box->name();
        // A tab without a nub is hidden and gets no tap area; lay_out_tabs then leaves it out,
        // because it takes visible tabs only.
        if (!box->get_node_as<engine::TextureRect>("Nub")) {
            engine::log_warn(LOG, "Journal tab '" + id + "' has no Nub child — add one to see it.");
            box->set_visible(false);
            continue;
        }
        box->set_visible(JournalShared::is_met(services_, id));
        if (engine::Node* old = box->get_node("NewPip")) box->remove_child(old);
        if (std::find(state.unseen_storybook.begin(), state.unseen_storybook.end(), id) !=
            state.unseen_storybook.end()) {
            auto* pip = box->make_child<engine::PanelContainer>("NewPip");
            pip->set_mouse_filter(engine::MouseFilter::IGNORE);
            pip->set_theme_type_variation("FavChip");
            const bool mirrored = box->get_node_as<engine::TextureRect>("Nub")->flip_h();
            // The dot sits in the corner on the side the tab is raised towards: at x 2 normally,
            // and on a mirrored tab 40 wide at 40 - 2 - 6 = 32.
            const float x = mirrored ? box->size().x - NEWS_INSET - NEWS_DOT : NEWS_INSET;
            pip->set_rect({x, NEWS_INSET, NEWS_DOT, NEWS_DOT});
        }
        box->set_tooltip_text(services_.locale().t(
            record_text(services_.character_manager().get_character_data(id), "name", id)));
        if (!box->get_node("Tap")) {
            // The id is captured by value because the tap area outlives this loop. Tapping the
            // open guest's tab does nothing, which avoids dealing the same pages again.
            auto* tap = box->make_child<JournalTap>("Tap", services_.touch_scroll(), [this, id] {
                if (id != guest_) turn_to_guest(id);
            });
            tap->set_anchors_preset(engine::LayoutPreset::FULL_RECT);
        }
    }
}

void Storybook::lay_out_tabs() {
    std::vector<engine::Control*> shown;
    for (const auto& child : tabs_->children())
        if (auto* box = dynamic_cast<engine::Control*>(child.get()); box && box->is_visible())
            shown.push_back(box);
    const int side = paging_.side();
    // Tabs are stacked at their own height until the column runs out, then they overlap evenly.
    // The column is 0.76 * 696 = 528.96 high: four tabs of height 80 keep a pitch of 80, while
    // eight are squeezed to 66.12.
    const float pitch = shown.empty()
                            ? 0.0f
                            : std::min(shown.front()->size().y,
                                       (TAB_COLUMN_BOTTOM - TAB_COLUMN_TOP) * DESIGN_STAGE.y /
                                           static_cast<float>(shown.size()));
    engine::Control* open_tab = nullptr;
    for (std::size_t i = 0; i < shown.size(); ++i) {
        engine::Control& box = *shown[i];
        auto* nub = box.get_node_as<engine::TextureRect>("Nub");
        const bool mirrored = nub && nub->flip_h();
        // Each pass starts from the recorded home, not the current position, so the raise never
        // adds up: a tab at home x 10 is raised to 6 however often this runs.
        engine::Vec2 at = tab_home_[box.name()];
        if (paging_.portrait())
            // Centred on the left page's column; the right page's starts at its line,
            // clear of the photo frame.
            at = {TAB_COLUMN_X[side] * DESIGN_STAGE.x - (side == 0 ? box.size().x * 0.5f : 0.0f),
                  TAB_COLUMN_TOP * DESIGN_STAGE.y + pitch * static_cast<float>(i)};
        const bool open = box.name() == guest_;
        if (open) {
            at.x += mirrored ? tab_raise : -tab_raise;
            open_tab = &box;
        }
        box.set_position(at);
        box.set_modulate({1, 1, 1, open ? 1.0f : tab_dim});
    }
    if (open_tab) tabs_->move_child(open_tab, -1);
}

void Storybook::show_empty() {
    guest_.clear();
    // Ends any wait for a deal, since the story blocks it concerned are removed next.
    waiting_ = false;
    // Each block is detached from whichever parent holds it now, and this must happen before the
    // list of plain pointers is cleared.
    for (engine::Control* block : story_blocks_) block->get_parent()->remove_child(block);
    story_blocks_.clear();
    story_ids_.clear();
    pages_.clear();
    paging_.deal(0);
    paging_.show(0);
    blocks_box_->set_visible(false);
    memory_area_->set_visible(false);
    for (engine::Control* page : story_pages_) page->set_visible(false);
    prev_->set_visible(false);
    next_->set_visible(false);
    empty_note_->set_visible(true);
    left_page_->set_visible(true);
    frame_book();
    lay_out_tabs();
}

void Storybook::turn_to_guest(const std::string& id) {
    // The guest is set first because lay_out_tabs compares names with guest_. The language handler
    // passes guest_ itself as id, so guest_ must not be cleared before this assignment.
    guest_ = id;
    // Choosing a guest marks their news as seen. The dot is removed by hand below, because the
    // tabs are rebuilt only on opening.
    std::erase(services_.game_state().unseen_storybook, id);
    if (engine::Control* box = tab(id))
        if (engine::Node* pip = box->get_node("NewPip")) box->remove_child(pip);
    empty_note_->set_visible(false);
    blocks_box_->set_visible(true);
    memory_area_->set_visible(true);
    lay_out_tabs();
    blocks_->refill(id);
    memory_->show_character(id);
    deal();
}

// ------------------------------------------------------------------ news and the picker

void Storybook::guest_news(const std::string& id, bool new_story) {
    // News about another guest changes nothing on the open pages; a dot for it can appear when the
    // tabs are next rebuilt.
    if (!is_open() || id != guest_) return;
    blocks_->refill(guest_);
    if (new_story) deal();
}

void Storybook::open_picker() {
    if (guest_.empty()) return;
    const auto& frames = services_.game_state().journal_photos;
    // A lookup with find leaves the photo map unchanged; a guest without a photo gives the picker
    // an empty name.
    auto framed = frames.find(guest_);
    picker_->fill(framed == frames.end() ? std::string() : framed->second);
}

// The result says that the action was recognised, not that anything changed: "next" on the last
// view returns true although go_to ignores it. Other actions go to the base panel.
bool Storybook::automation_call(std::string_view action, std::string_view argument) {
    if (action == "open") {
        open(argument);
        return true;
    }
    if (action == "close") {
        close();
        return true;
    }
    if (action == "next" || action == "prev") {
        go_to(paging_.view() + (action == "next" ? 1 : -1));
        return true;
    }
    return ModalPanel::automation_call(action, argument);
}

}  // namespace game
