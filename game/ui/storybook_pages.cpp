// The storybook's story spreads: dealing the stories into pages once the layout has
// measured them, showing a view, framing the book, and turning pages.

#include "game/ui/storybook.h"

#include "engine/ui/box_container.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/rich_text_label.h"
#include "game/progress/storybook_system.h"
#include "game/sound/sfx.h"
#include "game/state/game_state.h"
#include "game/state/locale.h"
#include "game/state/services.h"
#include "game/ui/journal/journal_constants.h"
#include "game/ui/journal/journal_rules.h"
#include "game/ui/journal/journal_shared.h"
#include "game/ui/page_turn.h"

#include <algorithm>

namespace game {

namespace {

constexpr int STORY_TEXT_SIZE = 14;
constexpr float STORY_WHEEL_STEP = 40.0f;

}  // namespace

// ------------------------------------------------------------------ dealing the stories

engine::Control* Storybook::make_story_block(int index) {
    // The same index addresses story_ids_ and story_blocks_, so deal has to fill story_ids_ first
    // and push the blocks in order. Each block starts in the left column, where the layout gives
    // it the width it will be read at.
    const std::string& story = story_ids_[static_cast<std::size_t>(index)];
    auto* block = columns_[0]->make_child<engine::VBoxContainer>("Story_" + story);
    block->set_mouse_filter(engine::MouseFilter::IGNORE);
    block->set_separation(4);
    std::string head = "♥" + std::to_string(journal::story_threshold(story));
    // Settled once, when the block is built. fill_columns marks the story as read only when it
    // reaches a page, so the mark stays on the block until the next deal.
    if (services_.game_state().is_story_new(guest_, story))
        head += "   " + services_.locale().t("NEW");
    JournalShared::label(*block, "Head", head, "PinkText", 12);
    auto* text = block->make_child<engine::RichTextLabel>("Text");
    text->set_auto_translate(false);
    text->set_mouse_filter(engine::MouseFilter::IGNORE);
    text->set_font_color_override(journal::INK);
    text->set_font_size_override(STORY_TEXT_SIZE);
    // Lets the text grow to its full height, which is what finish_deal needs to share the stories
    // out.
    text->set_fit_content(true);
    text->set_text(JournalShared::read_story_bbcode(services_, story, guest_));
    return block;
}

// Starts a deal that process and finish_deal complete over later frames. Until then the paging has
// no story pages, and waiting_ makes show_view keep the blocks in the left column instead of
// filling the spread.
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
    // Made transparent rather than hidden: the pages must take part in the layout while the blocks
    // are piled up in one column, but the pile should not be seen. finish_deal brings the opacity
    // back once the blocks are dealt.
    for (engine::Control* page : story_pages_) page->set_modulate({1, 1, 1, 0});
    waiting_ = true;
    settling_ = false;
    waited_frames_ = 0;
    show_view(0);
}

// Moves a deal through its phases: wait until the sizes are there, let one more frame pass, then
// finish.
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
    // The extra frame gives the heights time to follow the widths just seen. The limit on waiting
    // lets the deal go ahead even if some size never arrives, because go_to refuses turns as long
    // as waiting_ is set.
    if (measured || ++waited_frames_ >= MAX_LAYOUT_WAIT) settling_ = true;
}

void Storybook::finish_deal() {
    // Cleared first, since the show_view at the end fills the columns and hides unused pages only
    // when no deal is waiting.
    waiting_ = false;
    if (!columns_[0]->is_inside_tree()) return;
    columns_[0]->ensure_layout();
    std::vector<float> heights;
    const float limit = column_height_;
    for (engine::Control* block : story_blocks_) heights.push_back(block->size().y);
    const auto* column = dynamic_cast<engine::BoxContainer*>(columns_[0]);
    // Uses the column's own separation as the gap, so the sums agree with how the blocks will be
    // stacked on the page.
    pages_ = storybook::deal_pages(heights, limit, column ? column->separation() : 0.0f);
    // Only a page with a single story can be overfull, as deal_pages gives a story above the limit
    // a page to itself. One that fits is left as it is.
    for (const std::vector<int>& page : pages_)
        if (page.size() == 1)
            fit_tall_story(*story_blocks_[static_cast<std::size_t>(page[0])], limit);
    // From here on a block is either on the shelf or in a column; fill_columns relies on finding
    // it on the shelf.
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
    // What remains of the block above the text. With a block of 700, a text of 670 and a
    // separation of 4, the head is 26; at a limit of 500 the text gets 470, and 26 + 4 + 470 fills
    // the page exactly.
    const float head = block.size().y - text->size().y - (box ? box->separation() : 0.0f);
    // Also the sign by which scroll_story tells a scrolling story from a fitted one.
    text->set_fit_content(false);
    text->set_custom_minimum_size(
        {0, std::max(limit - head - (box ? box->separation() : 0.0f), 1.0f)});
}

// Positive steps move back towards the start of the text. The answer is true even at either end,
// where the clamp leaves the offset as it was; false means no scrolling story lies under the
// point.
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
    // Comes first because the visibility, the columns, the framing and the arrows below all read
    // the paging's current view.
    paging_.show(std::clamp(view, 0, std::max(paging_.view_count() - 1, 0)));
    // In portrait views 0 and 1 both belong to the profile spread, and frame_book chooses which
    // half fills the window.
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
    // Everything goes back to the shelf before any block is picked, so each one asked for below is
    // found there. Their order on the shelf does not matter, since they are fetched by pointer.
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

// Scales and places the fixed-size stage: the whole book in landscape, one page in portrait. A
// window without a size yet is left alone.
void Storybook::frame_book() {
    const engine::Vec2 window = size();
    if (window.x <= 0 || window.y <= 0) return;
    stage_->set_size(DESIGN_STAGE);
    if (!paging_.portrait()) {
        const float width = std::min(window.x - 32.0f, (window.y - 24.0f) * BOOK_RATIO);
        const float s = width / DESIGN_STAGE.x;
        // Portrait moves these buttons to the page shown, so landscape has to put them back.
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
    // The middle of the shown page in stage units. Shifting the stage by this times the zoom puts
    // that point at the middle of the window.
    const float centre = (PAGE_FRAME_X[side] + PAGE_FRAME_W[side] * 0.5f) * DESIGN_STAGE.x;
    stage_->set_scale({zoom, zoom});
    stage_->set_position(
        {window.x * 0.5f - centre * zoom, (window.y - DESIGN_STAGE.y * zoom) * 0.5f});
}

void Storybook::window_changed() {
    // A square window counts as landscape. Only a flip changes how views are numbered and so needs
    // a full show_view; any other resize just frames the book again.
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
    // While a deal waits there are no pages to turn to yet.
    if (guest_.empty() || waiting_) return;
    const int from_view = paging_.view();
    const int from_side = paging_.side();
    if (!paging_.begin_turn(view)) return;
    services_.sfx().play_ui(PAGE_TURN_SOUND);
    const bool forward = view > from_view;
    // In landscape a forward turn lifts the right page and lands on the left, and a backward one
    // does the reverse. In portrait the sides follow the views: going from 3 to 4 lifts side 1 and
    // lands on side 0.
    int lifting = forward ? 1 : 0;
    int landing = forward ? 0 : 1;
    if (paging_.portrait()) {
        lifting = from_side;
        landing = view % 2;
    }
    // The first callback swaps in the new view and the second ends the turn. Until finish_turn
    // runs, begin_turn turns down further calls.
    turn_->start(
        forward, lifting, landing, [this, view] { show_view(view); },
        [this] { paging_.finish_turn(); });
}

bool Storybook::swipe_release(engine::Vec2 at) {
    if (guest_.empty() || paging_.view_count() <= 1) return false;
    // Measures from swipe_from_, which must hold the start of the drag. A recognised swipe answers
    // true even when go_to then declines the turn, as at the last view.
    const int step = storybook::Paging::swipe_step(at - swipe_from_);
    if (step == 0) return false;
    go_to(paging_.view() + step);
    return true;
}

}  // namespace game
