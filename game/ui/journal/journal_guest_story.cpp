/*
 * Shows one story across two pages by giving both text boxes the whole text and scrolling each to
 * its own offset. A refresh fetches the guest's stories and keeps the reading place in range, then
 * rebuild() remakes both pages and asks for a measurement. The next process() call reads the
 * height of the laid-out text, and only then are the arrows and the leaf counter set. A turn
 * changes place_, then either scrolls the existing boxes or rebuilds for another story.
 */
#include "game/ui/journal/journal_guest_story.h"

#include "engine/core/scene_tree.h"
#include "engine/ui/box_container.h"
#include "engine/ui/label.h"
#include "engine/ui/panel_container.h"
#include "engine/ui/rich_text_label.h"
#include "engine/ui/texture_rect.h"
#include "game/progress/storybook_system.h"
#include "game/sound/sfx.h"
#include "game/state/game_state.h"
#include "game/state/locale.h"
#include "game/state/services.h"
#include "game/state/text_fill.h"
#include "game/ui/journal/journal_art.h"
#include "game/ui/journal/journal_constants.h"
#include "game/ui/journal/journal_host.h"
#include "game/ui/journal/journal_rules.h"
#include "game/ui/journal/journal_shared.h"
#include "game/ui/journal/journal_tap.h"

#include <algorithm>

namespace game {

namespace {

// The arrows answer over their drawn size, with or without their picture.
constexpr engine::Vec2 STORY_ARROW_SIZE{30, 30};

// Enough blank lines for the last leaf to scroll its start to the top of either box.
const std::string TRAILING_LINES(24, '\n');

std::string story_art(std::string_view file) {
    return journal_art::path(journal_art::STORY, file);
}

}  // namespace

JournalGuestStory::JournalGuestStory(Services& services, std::string name)
    : JournalPage(std::move(name)), services_(services) {
    set_mouse_filter(engine::MouseFilter::IGNORE);
}

// journal_ ends up pointing at the host made here, so book_ keeps it alive after the call returns.
void JournalGuestStory::refresh(Journal& journal) {
    book_ = std::make_unique<JournalBookHost>(journal);
    refresh(*book_);
}

std::string JournalGuestStory::tr(std::string_view text) const {
    return services_.locale().t(text);
}

// The host is kept as a plain pointer and read again by later rebuilds, so a caller passing its
// own must keep it alive while the page uses it.
void JournalGuestStory::refresh(JournalHost& journal) {
    journal_ = &journal;
    const std::string& guest = journal.guest_id();
    // Only a change of guest sends the reader back to the first leaf of the first story;
    // refreshing for the same guest keeps the place.
    if (guest != last_guest_) {
        place_.story = 0;
        place_.leaf = 0;
        last_guest_ = guest;
    }
    stories_ = guest.empty() ? std::vector<std::string>{}
                             : services_.storybook_system().get_entry(guest).stories;
    place_.stories = static_cast<int>(stories_.size());
    // The list may be shorter than at the last refresh: index 2 with two stories becomes 1. With
    // no stories the upper bound would be -1, so max() lifts it to 0 and keeps the clamp's range
    // valid.
    place_.story = std::clamp(place_.story, 0, std::max(place_.stories - 1, 0));
    rebuild();
}

void JournalGuestStory::rebuild() {
    engine::Control* left_page = left();
    engine::Control* right_page = right();
    if (!left_page || !right_page) return;
    JournalShared::clear(*left_page);
    JournalShared::clear(*right_page);
    // These pointed at parts of the pages just cleared. Nulling them also covers the early return
    // for no stories: a measurement asked for earlier may still be pending, and finish_measure()
    // stops on the null boxes.
    left_text_ = right_text_ = nullptr;
    head_ = counter_ = nullptr;
    new_chip_ = nullptr;
    back_ = forward_ = nullptr;
    decorate(*left_page, true);
    decorate(*right_page, false);

    const std::string guest = journal_ ? journal_->guest_id() : std::string();
    if (guest.empty() || stories_.empty()) {
        engine::Label* note = JournalShared::label(
            *left_page, "NoStories",
            tr("No stories collected yet — grow your friendship to hear them."), "CafeSub");
        note->set_autowrap(true);
        note->set_align(engine::TextAlign::CENTER);
        note->set_rect({40, 120, 280, 120});
        return;
    }

    // The index is not checked here: refresh() clamps it, and a turn has to leave it below
    // place_.stories.
    const std::string& story = stories_[static_cast<std::size_t>(place_.story)];
    GameState& state = services_.game_state();
    auto* row = left_page->make_child<engine::HBoxContainer>("Head");
    row->set_separation(9);
    row->set_mouse_filter(engine::MouseFilter::IGNORE);
    row->set_position({34, 57});
    engine::TextureRect* heart =
        JournalShared::art(*row, "Heart", story_art("deco_heart_small.png"), {});
    heart->set_custom_minimum_size({11, 10.5f});
    // The stored index counts from 0, so the first of three stories with threshold 20 reads "20 ·
    // Story 1/3" in English.
    head_ = JournalShared::label(
        *row, "Title",
        fill(tr("%d · %s %d/%d"),
             {std::to_string(journal::story_threshold(story)), tr("Story"),
              std::to_string(place_.story + 1), std::to_string(place_.stories)}),
        "PinkText", 12);
    // Asked before mark_story_read() below, so the chip still shows on the visit that marks the
    // story read.
    if (state.is_story_new(guest, story))
        new_chip_ = JournalShared::chip(*row, "New", tr("NEW"), true, 10);
    counter_ = JournalShared::label(*row, "Leaves", "", "Species", 10);

    const std::string text = JournalShared::read_story_bbcode(services_, story, guest);
    left_text_ = text_box(*left_page, STORY_LEFT_TEXT, text);
    right_text_ = text_box(*right_page, STORY_RIGHT_TEXT, text);
    state.mark_story_read(guest, story);

    back_ = arrow(*left_page, "Back", "story_page_prev.png", {16, 408}, false);
    forward_ = arrow(*right_page, "Forward", "story_page_next.png", {314, 408}, true);
    // The height is read in process(), not here; the token ties that later reading to this
    // rebuild's text.
    pending_.push_back(measure_.begin());
    set_process(true);
}

void JournalGuestStory::decorate(engine::Control& page_half, bool left) {
    JournalShared::art(page_half, "Panel", story_art("story_content_panel.png"), {4, 2});
    if (!left) return;
    engine::TextureRect* ribbon =
        JournalShared::art(page_half, "Ribbon", story_art("story_title_ribbon.png"), {78, 16});
    engine::Label* title =
        JournalShared::label(*ribbon, "Title", tr("STORY LINE"), "SectionLabel", 13);
    title->set_align(engine::TextAlign::CENTER);
    title->set_valign(engine::VAlign::CENTER);
    title->set_anchors_and_offsets_preset(engine::LayoutPreset::FULL_RECT);
    JournalShared::art(page_half, "Book", story_art("icon_story_book.png"), {262, 14});
    JournalShared::art(page_half, "Tape", story_art("deco_tape_pink.png"), {20, -6});
}

engine::RichTextLabel* JournalGuestStory::text_box(engine::Control& page_half, engine::Rect2 rect,
                                                   const std::string& text) {
    auto* box = page_half.make_child<engine::RichTextLabel>("Text");
    box->set_auto_translate(false);
    box->set_mouse_filter(engine::MouseFilter::IGNORE);
    box->set_font_color_override(journal::INK);
    box->set_font_size_override(13);
    box->set_rect(rect);
    box->set_text(text);
    return box;
}

// The arrow starts hidden, and apply_leaf() shows it once the place allows a turn that way.
JournalTap* JournalGuestStory::arrow(engine::Control& page_half, const char* name, const char* file,
                                     engine::Vec2 pos, bool forward) {
    JournalTap* tap =
        JournalShared::arrow(page_half, name, services_.touch_scroll(), file, pos, [this, forward] {
            after_tap(*this, [this, forward] { forward ? turn_forward() : turn_back(); });
        });
    tap->set_size(STORY_ARROW_SIZE);
    tap->set_visible(false);
    return tap;
}

void JournalGuestStory::process(double) {
    // The list is emptied and processing switched off before the work starts, so a request made
    // meanwhile would wait for the next call instead of being lost.
    std::vector<int> due;
    due.swap(pending_);
    set_process(false);
    for (int token : due) finish_measure(token);
}

// Several rebuilds can come before one process() call; a token that is no longer current is
// dropped, so the boxes are not padded twice.
void JournalGuestStory::finish_measure(int token) {
    if (!measure_.is_current(token) || !left_text_ || !right_text_) return;
    // The height must be taken before the blank lines go in, or they would count as story text.
    measure_.apply(token, left_text_->content_height(), place_);
    left_text_->set_text(left_text_->text() + TRAILING_LINES);
    right_text_->set_text(right_text_->text() + TRAILING_LINES);
    apply_leaf();
}

// Brings the boxes, counter and arrows into line with place_ without remaking them. Leaf index 1
// of 3 shows "· 2/3"; a story that fits one leaf leaves the counter empty.
void JournalGuestStory::apply_leaf() {
    if (!left_text_ || !right_text_) return;
    StoryLeafView view = story_leaf_view(place_);
    left_text_->set_scroll_offset(view.left_offset);
    right_text_->set_scroll_offset(view.right_offset);
    if (counter_)
        counter_->set_text(view.several_leaves ? fill("· %d/%d", {std::to_string(place_.leaf + 1),
                                                                  std::to_string(place_.leaves)})
                                               : std::string());
    if (back_) back_->set_visible(view.back);
    if (forward_) forward_->set_visible(view.forward);
}

void JournalGuestStory::turn_forward() {
    turn(turn_story_forward);
}

void JournalGuestStory::turn_back() {
    turn(turn_story_back);
}

// The rule changes place_ and reports how far the change reaches: a new leaf needs only new
// offsets, while a new story needs a new heading, text and measurement. The sound plays even when
// nothing moves.
void JournalGuestStory::turn(StoryTurn (*rule)(StoryPlace&)) {
    services_.sfx().play_ui(TURN_SOUND);
    switch (rule(place_)) {
        case StoryTurn::Leaf:
            apply_leaf();
            break;
        case StoryTurn::Story:
            rebuild();
            break;
        case StoryTurn::None:
            break;
    }
}

}  // namespace game
