#include "game/ui/storybook.h"

#include "engine/core/input_event.h"
#include "engine/core/log.h"
#include "engine/ui/box_container.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/modal_layer.h"
#include "engine/ui/panel_container.h"
#include "engine/ui/rich_text_label.h"
#include "engine/ui/texture_rect.h"
#include "game/guests/character_manager.h"
#include "game/progress/relationship_system.h"
#include "game/progress/storybook_system.h"
#include "game/save/save_system.h"
#include "game/sound/sfx.h"
#include "game/state/game_state.h"
#include "game/state/item_catalogue_record.h"
#include "game/state/locale.h"
#include "game/state/services.h"
#include "game/ui/journal/journal_constants.h"
#include "game/ui/journal/journal_photo_picker.h"
#include "game/ui/journal/journal_rules.h"
#include "game/ui/journal/journal_shared.h"
#include "game/ui/journal/journal_tap.h"
#include "game/ui/memory_page.h"
#include "game/ui/page_turn.h"

#include <algorithm>
#include <cmath>

namespace game {

namespace {

constexpr const char* LOG = "Storybook";
constexpr float NEWS_DOT = 6.0f;
constexpr float NEWS_INSET = 2.0f;
constexpr int STORY_TEXT_SIZE = 14;
constexpr float STORY_WHEEL_STEP = 40.0f;

// Takes the presses that land on the book between its parts, for swipes.
class SwipePad : public engine::Control {
  public:
    explicit SwipePad(Storybook& book) : Control("Swipe"), book_(book) {
        set_anchors_preset(engine::LayoutPreset::FULL_RECT);
    }
    bool gui_input(const engine::InputEvent& event) override {
        const engine::Vec2 at = canvas_transform().xform(event.position);
        if (event.is_button_press(engine::MOUSE_LEFT)) {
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
    if (!parts.complete()) return;
    memory_ = memory_area_->make_child<MemoryPage>(services_, memory);
    turn_ = turn_layer_->make_child<PageTurn>(*turn_layer_, *frame, *sheet, *shade);
    blocks_ = std::make_unique<StorybookBlocks>(services_, *blocks_box_);
}

void Storybook::wire() {
    auto* pad = stage_->make_child<SwipePad>(*this);
    stage_->move_child(pad, 0);
    swipe_ = pad;
    // The column grows with what it holds; its page's share is the authored height.
    column_height_ = columns_[0]->size().y;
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
        if (guest_.empty()) return;
        services_.game_state().journal_photos[guest_] = file;
        memory_->refresh();
    });
    picker_->emptied.connect(this, [this] {
        services_.game_state().journal_photos.erase(guest_);
        memory_->refresh();
    });
    services_.storybook_system().entry_added.connect(
        this, [this](const std::string& id, const std::string& type) {
            guest_news(id, type == "story");
        });
    services_.relationship_system().secret_item_unlocked.connect(
        this, [this](const std::string& id, const std::string&) { guest_news(id, false); });
    services_.locale().language_changed.connect(this, [this](const std::string&) {
        if (is_open() && !guest_.empty()) turn_to_guest(guest_);
    });
}

void Storybook::ready() {
    ModalPanel::ready();
    if (!wired()) return;
    turn_->load_frames();
    paging_.set_portrait(size().y > size().x);
    frame_book();
}

void Storybook::open(std::string_view character_id) {
    if (!wired()) return;
    show_layer();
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
    services_.save_system().save();
}

engine::Control* Storybook::tab(std::string_view id) const {
    return tabs_ ? tabs_->get_node_as<engine::Control>(id) : nullptr;
}

void Storybook::rebuild_tabs() {
    const GameState& state = services_.game_state();
    for (const auto& child : tabs_->children()) {
        auto* box = dynamic_cast<engine::Control*>(child.get());
        if (!box) continue;
        const std::string id = box->name();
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
            const float x = mirrored ? box->size().x - NEWS_INSET - NEWS_DOT : NEWS_INSET;
            pip->set_rect({x, NEWS_INSET, NEWS_DOT, NEWS_DOT});
        }
        box->set_tooltip_text(services_.locale().t(
            record_text(services_.character_manager().get_character_data(id), "name", id)));
        if (!box->get_node("Tap")) {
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
    waiting_ = false;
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
    guest_ = id;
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

// ------------------------------------------------------------------ dealing the stories

engine::Control* Storybook::make_story_block(int index) {
    const std::string& story = story_ids_[static_cast<std::size_t>(index)];
    auto* block = columns_[0]->make_child<engine::VBoxContainer>("Story_" + story);
    block->set_mouse_filter(engine::MouseFilter::IGNORE);
    block->set_separation(4);
    std::string head = "♥" + std::to_string(journal::story_threshold(story));
    if (services_.game_state().is_story_new(guest_, story))
        head += "   " + services_.locale().t("NEW");
    JournalShared::label(*block, "Head", head, "PinkText", 12);
    auto* text = block->make_child<engine::RichTextLabel>("Text");
    text->set_auto_translate(false);
    text->set_mouse_filter(engine::MouseFilter::IGNORE);
    text->set_font_color_override(journal::INK);
    text->set_font_size_override(STORY_TEXT_SIZE);
    text->set_fit_content(true);
    text->set_text(JournalShared::read_story_bbcode(services_, story, guest_));
    return block;
}

void Storybook::deal() {
    // A deal still waiting is replaced: only the newest one measures.
    for (engine::Control* block : story_blocks_) block->get_parent()->remove_child(block);
    story_blocks_.clear();
    pages_.clear();
    paging_.deal(0);
    const StorybookEntry* entry = services_.storybook_system().find_entry(guest_);
    story_ids_ = entry ? entry->stories : std::vector<std::string>{};
    for (int i = 0; i < static_cast<int>(story_ids_.size()); ++i)
        story_blocks_.push_back(make_story_block(i));
    for (engine::Control* page : story_pages_) page->set_modulate({1, 1, 1, 0});
    waiting_ = true;
    settling_ = false;
    waited_frames_ = 0;
    show_view(0);
}

void Storybook::process(double dt) {
    ModalPanel::process(dt);
    if (!waiting_) return;
    if (settling_) {
        finish_deal();
        return;
    }
    // A fitted text knows its height only once it has been given its width.
    bool measured = story_pages_[0]->size().y > 1 && columns_[0]->size().x > 1;
    for (engine::Control* block : story_blocks_)
        if (auto* text = block->get_node_as<engine::Control>("Text"); text && text->size().x <= 1)
            measured = false;
    if (measured || ++waited_frames_ >= MAX_LAYOUT_WAIT) settling_ = true;
}

void Storybook::finish_deal() {
    waiting_ = false;
    if (!columns_[0]->is_inside_tree()) return;
    columns_[0]->ensure_layout();
    std::vector<float> heights;
    const float limit = column_height_;
    for (engine::Control* block : story_blocks_) heights.push_back(block->size().y);
    const auto* column = dynamic_cast<engine::BoxContainer*>(columns_[0]);
    pages_ = storybook::deal_pages(heights, limit, column ? column->separation() : 0.0f);
    for (const std::vector<int>& page : pages_)
        if (page.size() == 1)
            fit_tall_story(*story_blocks_[static_cast<std::size_t>(page[0])], limit);
    for (engine::Control* block : story_blocks_)
        shelf_->add_child(block->get_parent()->remove_child(block));
    for (engine::Control* page : story_pages_) page->set_modulate({1, 1, 1, 1});
    paging_.deal(static_cast<int>(pages_.size()));
    show_view(0);
}

// A story taller than its page keeps its page to itself and scrolls there by the wheel,
// rather than running off the paper.
void Storybook::fit_tall_story(engine::Control& block, float limit) {
    auto* text = block.get_node_as<engine::RichTextLabel>("Text");
    if (!text || block.size().y <= limit) return;
    const auto* box = dynamic_cast<const engine::BoxContainer*>(&block);
    const float head = block.size().y - text->size().y - (box ? box->separation() : 0.0f);
    text->set_fit_content(false);
    text->set_custom_minimum_size(
        {0, std::max(limit - head - (box ? box->separation() : 0.0f), 1.0f)});
}

bool Storybook::scroll_story(engine::Vec2 at, float steps) {
    for (engine::Control* column : columns_) {
        if (!column->is_visible_in_tree() || !column->global_rect().has_point(at)) continue;
        for (const auto& child : column->children())
            if (auto* text = child->get_node_as<engine::RichTextLabel>("Text");
                text && !text->fit_content() && text->max_scroll() > 0) {
                text->set_scroll_offset(std::clamp(text->scroll_offset() - steps * STORY_WHEEL_STEP,
                                                   0.0f, text->max_scroll()));
                return true;
            }
    }
    return false;
}

// ------------------------------------------------------------------ views

void Storybook::show_view(int view) {
    paging_.show(std::clamp(view, 0, std::max(paging_.view_count() - 1, 0)));
    const bool profile = paging_.spread() == 0;
    left_page_->set_visible(profile);
    memory_area_->set_visible(profile && !guest_.empty());
    // While the deal waits the columns hold every block to be measured.
    if (!waiting_) {
        for (engine::Control* page : story_pages_) page->set_visible(!profile);
        if (!profile) fill_columns();
    } else {
        for (engine::Control* page : story_pages_) page->set_visible(true);
    }
    frame_book();
    lay_out_tabs();
    prev_->set_visible(!guest_.empty() && paging_.view() > 0);
    next_->set_visible(!guest_.empty() && paging_.view() + 1 < paging_.view_count());
}

void Storybook::fill_columns() {
    for (engine::Control* column : columns_)
        while (!column->children().empty()) {
            engine::Node* block = column->children().back().get();
            shelf_->add_child(column->remove_child(block));
        }
    for (int side = 0; side < 2; ++side) {
        const int page = paging_.story_page(side);
        if (page < 0) continue;
        for (int index : pages_[static_cast<std::size_t>(page)]) {
            engine::Control* block = story_blocks_[static_cast<std::size_t>(index)];
            columns_[side]->add_child(shelf_->remove_child(block));
            services_.game_state().mark_story_read(guest_,
                                                   story_ids_[static_cast<std::size_t>(index)]);
        }
    }
}

void Storybook::frame_book() {
    const engine::Vec2 window = size();
    if (window.x <= 0 || window.y <= 0) return;
    stage_->set_size(DESIGN_STAGE);
    if (!paging_.portrait()) {
        const float width = std::min(window.x - 32.0f, (window.y - 24.0f) * BOOK_RATIO);
        const float s = width / DESIGN_STAGE.x;
        prev_->set_position(prev_home_);
        next_->set_position(next_home_);
        close_->set_position(close_home_);
        stage_->set_scale({s, s});
        stage_->set_position((window - DESIGN_STAGE * s) * 0.5f);
        return;
    }
    const int side = paging_.side();
    // The paging buttons sit at the foot of the one page shown, the close mark at its top.
    const float page_x = PAGE_FRAME_X[side] * DESIGN_STAGE.x;
    const float page_w = PAGE_FRAME_W[side] * DESIGN_STAGE.x;
    prev_->set_position({page_x + 8, prev_home_.y});
    next_->set_position({page_x + page_w - next_->size().x - 8, next_home_.y});
    close_->set_position({page_x + page_w - close_->size().x, close_home_.y});
    const float zoom =
        std::min((window.x - 2 * PORTRAIT_MARGIN) / (DESIGN_STAGE.x * PAGE_FRAME_W[side]),
                 (window.y - 2 * PORTRAIT_MARGIN) / (DESIGN_STAGE.y * PAGE_HEIGHT));
    const float centre = (PAGE_FRAME_X[side] + PAGE_FRAME_W[side] * 0.5f) * DESIGN_STAGE.x;
    stage_->set_scale({zoom, zoom});
    stage_->set_position(
        {window.x * 0.5f - centre * zoom, (window.y - DESIGN_STAGE.y * zoom) * 0.5f});
}

void Storybook::window_changed() {
    if (!paging_.set_portrait(size().y > size().x)) {
        frame_book();
        return;
    }
    if (guest_.empty()) {
        frame_book();
        return;
    }
    show_view(paging_.view());
}

// ------------------------------------------------------------------ paging

void Storybook::go_to(int view) {
    if (guest_.empty() || waiting_) return;
    const int from_view = paging_.view();
    const int from_side = paging_.side();
    if (!paging_.begin_turn(view)) return;
    services_.sfx().play_ui(PAGE_TURN_SOUND);
    const bool forward = view > from_view;
    int lifting = forward ? 1 : 0;
    int landing = forward ? 0 : 1;
    if (paging_.portrait()) {
        lifting = from_side;
        landing = view % 2;
    }
    turn_->start(
        forward, lifting, landing, [this, view] { show_view(view); },
        [this] { paging_.finish_turn(); });
}

bool Storybook::swipe_release(engine::Vec2 at) {
    if (guest_.empty() || paging_.view_count() <= 1) return false;
    const int step = storybook::Paging::swipe_step(at - swipe_from_);
    if (step == 0) return false;
    go_to(paging_.view() + step);
    return true;
}

// ------------------------------------------------------------------ news and the picker

void Storybook::guest_news(const std::string& id, bool new_story) {
    if (!is_open() || id != guest_) return;
    blocks_->refill(guest_);
    if (new_story) deal();
}

void Storybook::open_picker() {
    if (guest_.empty()) return;
    const auto& frames = services_.game_state().journal_photos;
    auto framed = frames.find(guest_);
    picker_->fill(framed == frames.end() ? std::string() : framed->second);
}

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
