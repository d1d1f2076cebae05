/*
 * Drives the whole storybook panel over the shipped layout and a saved story, through clicks,
 * swipes, wheel events and direct calls. Opening the book picks a guest and fills the profile
 * spread, and the stories are dealt into pages some frames later, once the layout has settled.
 * Page turns also run over frames, so the tests call settle() before they look at the result, and
 * skip it where the state in between is what matters. The panel's paging, the game state's news
 * list and the visible nodes are checked against each other.
 */
#include "game/ui/storybook.h"

#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/rich_text_label.h"
#include "engine/ui/texture_rect.h"
#include "game/progress/relationship_system.h"
#include "game/progress/storybook_system.h"
#include "game/state/game_state.h"
#include "game/ui/journal/journal_photo_picker.h"
#include "game/ui/memory_page.h"
#include "game/ui/page_turn.h"
#include "tests/engine/text/fake_measurer.h"
#include "tests/game/ui/story_panel_fixture.h"

#include <gtest/gtest.h>

namespace game::test {
namespace {

// The book on a story where Mochi (90 points) has told nine stories, gave the acorn charm
// and has a photo clipped; five guests are met and Hazel's page is new.
class StorybookPanelTest : public StoryPanelTest<Storybook> {
  protected:
    // The fake measurer goes in before the story opens, so that the panel's texts are measured
    // with it from the start. The size is set before the last frame, which lays the book out in
    // landscape.
    void SetUp() override {
        gui->set_measurer(&measurer_);
        open_story("storybook.json");
        panel().set_size({1280, 720});
        frame();
    }
    // The Gui lets go of this measurer before the base's teardown lays the texts out again.
    void TearDown() override {
        gui->set_measurer(nullptr);
        StoryPanelTest::TearDown();
    }
    void open(const char* guest = "") {
        panel().open(guest);
        settle();
    }
    // Past the layout wait and any page turn.
    void settle() {
        for (int i = 0; i < 40; ++i) frame();
    }
    static std::string stage() { return "StorybookLayout/Stage/"; }
    std::string header() const { return shown(stage() + "LeftPage/Blocks/Header/Name/Text"); }

    // As a member of the derived fixture it is destroyed before the inherited Gui, which is why
    // TearDown has to detach it.
    engine::test::FakeMeasurer measurer_;
};

TEST_F(StorybookPanelTest, OpensOnTheGuestWithTabsForTheMetOnlyAndTheNewsDotOnHazel) {
    open("mochi");
    EXPECT_TRUE(state().interaction_active);
    EXPECT_EQ(panel().guest(), "mochi");
    EXPECT_EQ(header(), "Mochi");
    for (const char* met : {"mochi", "hazel", "bram", "clover", "pip"})
        EXPECT_TRUE(panel().tab(met)->is_visible()) << met;
    for (const char* unmet : {"maple", "twiggy", "swan"})
        EXPECT_FALSE(panel().tab(unmet)->is_visible()) << unmet;
    // The dot is a child node that exists only while the guest has news, so the checks look for
    // the node itself and not for its visibility.
    EXPECT_NE(panel().tab("hazel")->get_node("NewPip"), nullptr);
    EXPECT_EQ(panel().tab("mochi")->get_node("NewPip"), nullptr);
    // The open tab is pulled out and opaque, drawn above the rest.
    EXPECT_FLOAT_EQ(panel().tab("mochi")->modulate().a, 1.0f);
    EXPECT_FLOAT_EQ(panel().tab("bram")->modulate().a, panel().tab_dim);
    EXPECT_EQ(panel().tab("mochi")->get_index(),
              static_cast<int>(panel().tab("mochi")->get_parent()->children().size()) - 1);

    // Turning to Hazel takes her off the news list and drops her dot.
    click(panel().tab("hazel"));
    settle();
    EXPECT_EQ(panel().guest(), "hazel");
    EXPECT_EQ(header(), "Hazel");
    EXPECT_EQ(panel().tab("hazel")->get_node("NewPip"), nullptr);
    EXPECT_TRUE(std::find(state().unseen_storybook.begin(), state().unseen_storybook.end(),
                          "hazel") == state().unseen_storybook.end());

    click(panel().close_button());
    EXPECT_FALSE(state().interaction_active);
    EXPECT_FALSE(panel().is_open());
}

// No name, a guest not yet met and an id that belongs to nobody all fall back the same way,
// without an error.
TEST_F(StorybookPanelTest, AnUnmetOrEmptyChoiceOpensOnTheFirstMetGuest) {
    for (const char* asked : {"", "maple", "nobody"}) {
        open(asked);
        EXPECT_EQ(panel().guest(), "mochi") << asked;
    }
}

// 90 points make 90 / 20 = 4 hearts and 20 make one. Clover's 12 make none, and then the hearts
// label isn't in the header at all, so the test looks for a null node.
TEST_F(StorybookPanelTest, TheHeaderShowsOneHeartPerTwentyPoints) {
    // Bram has 20 points, Clover 12.
    for (auto [guest, hearts] : {std::pair{"mochi", "♥♥♥♥"}, std::pair{"bram", "♥"}}) {
        open(guest);
        EXPECT_EQ(shown(stage() + "LeftPage/Blocks/Header/Name/Hearts"), hearts) << guest;
    }
    open("clover");
    EXPECT_EQ(part(stage() + "LeftPage/Blocks/Header/Name/Hearts"), nullptr);
}

TEST_F(StorybookPanelTest, StoriesAreDealtAfterTheLayoutWaitIntoSpreads) {
    // Calls the panel directly because the helper would settle, and the waiting state would be
    // over before it could be checked.
    panel().open("mochi");
    EXPECT_TRUE(panel().dealing());
    EXPECT_FALSE(panel().next_button()->is_visible());
    settle();
    ASSERT_FALSE(panel().dealing());
    ASSERT_FALSE(panel().story_pages().empty());
    int dealt = 0;
    for (const auto& page : panel().story_pages()) dealt += static_cast<int>(page.size());
    EXPECT_EQ(dealt, 9);
    // The profile spread plus the story pages in pairs, rounded up: three pages give 1 + (3 + 1) /
    // 2 = 3 views.
    EXPECT_EQ(panel().paging().view_count(),
              1 + (static_cast<int>(panel().story_pages().size()) + 1) / 2);
    EXPECT_FALSE(panel().prev_button()->is_visible());
    EXPECT_TRUE(panel().next_button()->is_visible());
}

TEST_F(StorybookPanelTest, NextTurnsOneSpreadAndMarksItsStoriesRead) {
    open("mochi");
    // Makes sure the story starts out as new, or the check after the turn would prove nothing.
    ASSERT_TRUE(state().is_story_new("mochi", "mochi_20"));
    click(panel().next_button());
    EXPECT_TRUE(panel().paging().turning());
    // A second press during the turn does nothing.
    click(panel().next_button());
    // Had the second press been queued or taken, the book would end up past view 1.
    settle();
    EXPECT_EQ(panel().paging().view(), 1);
    EXPECT_FALSE(panel().paging().turning());
    EXPECT_TRUE(panel().story_column(0)->is_visible_in_tree());
    EXPECT_FALSE(part(stage() + "LeftPage")->is_visible());
    const auto& first = panel().story_pages()[0];
    EXPECT_EQ(panel().story_column(0)->children().size(), first.size());
    // The pages hold indices into story_ids(), so each one is translated to an id before the game
    // state is asked.
    for (int index : first) EXPECT_FALSE(state().is_story_new("mochi", panel().story_ids()[index]));
    EXPECT_TRUE(panel().prev_button()->is_visible());
}

// The story gets a page to itself and its block is held to the page's height. The overflow scrolls
// inside the text, which is why max_scroll() must be above zero for the wheel steps to mean
// anything.
TEST_F(StorybookPanelTest, AStoryTallerThanItsPageKeepsThePageAndScrollsThereByTheWheel) {
    open("mochi");
    panel().go_to(1);
    settle();
    engine::Control* column = panel().story_column(0);
    ASSERT_EQ(column->children().size(), 1u);
    auto* text = column->children().front()->get_node_as<engine::RichTextLabel>("Text");
    ASSERT_NE(text, nullptr);
    ASSERT_GT(text->max_scroll(), 0.0f);
    auto* block = dynamic_cast<engine::Control*>(column->children().front().get());
    ASSERT_NE(block, nullptr);
    EXPECT_LE(block->size().y, part(stage() + "StoryLeft")->size().y);
    send(engine::InputEvent::wheel_event({0, -2}, column->global_rect().center()));
    EXPECT_GT(text->scroll_offset(), 0.0f);
    // More wheel travel back than went forward, to show that the offset stops at zero.
    send(engine::InputEvent::wheel_event({0, 9}, column->global_rect().center()));
    EXPECT_FLOAT_EQ(text->scroll_offset(), 0.0f);
}

TEST_F(StorybookPanelTest, SwipesTurnOnlyWhenLongAndLevelEnough) {
    open("mochi");
    struct Case {
        float dx, dy;
        int view;
    };
    // The cases run on one open book and build on each other: the first two leave it on view 0,
    // the third turns to 1 and the last turns back to 0. Changing their order changes the expected
    // views.
    for (const Case& c : {Case{-47, 0, 0}, Case{-60, 50, 0}, Case{-60, 30, 1}, Case{60, 0, 0}}) {
        panel().swipe_press({700, 400});
        panel().swipe_release({700 + c.dx, 400 + c.dy});
        settle();
        EXPECT_EQ(panel().paging().view(), c.view) << c.dx << "," << c.dy;
    }
    // A real drag over the book's paper reaches the swipe.
    press({900, 360});
    release({700, 370});
    settle();
    EXPECT_EQ(panel().paging().view(), 1);
}

// An empty frame list selects the folding sheet. The view changes as soon as the turn begins, with
// no settle() in between, because the sheet itself covers the change.
TEST_F(StorybookPanelTest, WithoutFramesTheSheetFoldsOverTheLiftingPageAndSwapsAtOnce) {
    open("mochi");
    panel().page_turn()->set_frames({});
    panel().go_to(1);
    EXPECT_EQ(panel().paging().view(), 1);
    engine::Control& sheet = panel().page_turn()->sheet();
    EXPECT_TRUE(sheet.is_visible_in_tree());
    // Forward in landscape the sheet lifts the right page, hinged at the spine.
    const float full = sheet.size().x;
    const float hinge = sheet.position().x;
    // Part of the way through the fold: the width has shrunk while the left edge, which is the
    // hinge, has stayed where it was.
    frame(0.09);
    EXPECT_LT(sheet.size().x, full);
    EXPECT_FLOAT_EQ(sheet.position().x, hinge);
    settle();
    EXPECT_FALSE(panel().paging().turning());
    EXPECT_FALSE(sheet.is_visible_in_tree());
}

// The first turn only brings the book to view 1, so that there is a page to turn back from. The
// mirrored turn to view 0 is the one that is timed.
TEST_F(StorybookPanelTest, DrawnFramesPlayOnceMirroredWhenTurningBackAndSwapAtTheMiddleFrame) {
    open("mochi");
    // A texture with a size but nothing behind it is enough, since the test follows frame numbers
    // and never looks at pixels.
    auto texture = std::make_shared<engine::Texture>(nullptr, 16, 16);
    PageTurn& turn = *panel().page_turn();
    turn.set_frames(std::vector<engine::TextureRegion>(8, engine::TextureRegion::whole(texture)));
    panel().go_to(1);
    settle();
    ASSERT_EQ(panel().paging().view(), 1);
    auto* frame_art = part<engine::TextureRect>(stage() + "TurnLayer/Frame");
    panel().go_to(0);
    EXPECT_TRUE(frame_art->flip_h());
    // 0.36 s over eight frames: frame 3 still shows the story spread, frame 4 the profile.
    frame(0.045 * 3 + 0.01);
    EXPECT_EQ(turn.shown_frame(), 3);
    EXPECT_EQ(panel().paging().view(), 1);
    frame(0.045);
    EXPECT_EQ(turn.shown_frame(), 4);
    EXPECT_EQ(panel().paging().view(), 0);
    EXPECT_TRUE(panel().paging().turning());
    frame(0.2);
    EXPECT_FALSE(panel().paging().turning());
    EXPECT_FALSE(part(stage() + "TurnLayer")->is_visible());
}

// Bram has been met and would normally have a tab. The picture is taken away before the book
// opens, and the other tabs must still appear.
TEST_F(StorybookPanelTest, ATabWithoutItsPictureIsSkipped) {
    engine::Control* bram = panel().tab("bram");
    bram->remove_child(bram->get_node("Nub"));
    open("mochi");
    EXPECT_FALSE(bram->is_visible());
    EXPECT_TRUE(panel().tab("clover")->is_visible());
}

// New texts can have new heights, so the stories have to be dealt again. After settling, that deal
// must be finished and not left pending.
TEST_F(StorybookPanelTest, ALanguageChangeRefillsTheOpenBook) {
    open("mochi");
    services->locale().set_language("zh", false);
    settle();
    EXPECT_EQ(shown(stage() + "LeftPage/Blocks/Quest/Head"), "当前心愿");
    EXPECT_FALSE(panel().dealing());
}

TEST_F(StorybookPanelTest, ANewStoryDealsAgainAndReturnsToTheProfileSpread) {
    open("mochi");
    panel().go_to(2);
    settle();
    ASSERT_EQ(panel().paging().view(), 2);
    services->storybook_system().unlock_story("mochi", "mochi_100");
    // Checked before any frame has run: unlocking a story for the open guest returns the book to
    // the profile at once, while the new deal follows during settle().
    EXPECT_EQ(panel().paging().view(), 0);
    settle();
    EXPECT_EQ(panel().story_ids().size(), 10u);
    EXPECT_TRUE(part(stage() + "LeftPage")->is_visible());
}

TEST_F(StorybookPanelTest, PortraitShowsOnePageAtATimeAndKeepsTheSpread) {
    open("mochi");
    panel().go_to(1);
    settle();
    const int spreads = panel().paging().view_count();
    panel().set_size({720, 1280});
    frame();
    EXPECT_TRUE(panel().paging().portrait());
    // Spread 1, left side, becomes single page 2 * 1 + 0 = 2, after the two profile pages. Turning
    // the screen back gives spread 1 again.
    EXPECT_EQ(panel().paging().view(), 2);
    EXPECT_EQ(panel().paging().view_count(), 2 + static_cast<int>(panel().story_pages().size()));
    EXPECT_GT(panel().paging().view_count(), spreads);
    // The shown page's centre falls on the window's centre.
    const engine::Rect2 page = part(stage() + "StoryLeft")->global_rect();
    EXPECT_NEAR(page.position.x + page.size.x * 0.5f, 360.0f, 1.0f);
    panel().set_size({1280, 720});
    frame();
    EXPECT_EQ(panel().paging().view(), 1);
}

// Both records are emptied before the book opens, so there is no guest to fall back on and the
// name stays empty.
TEST_F(StorybookPanelTest, WithNobodyMetTheBookShowsItsEmptyNote) {
    services->relationship_system().load_data(Record::object(), Record::object());
    services->storybook_system().load_data(Record::object());
    open();
    EXPECT_EQ(panel().guest(), "");
    EXPECT_TRUE(panel().empty_note()->is_visible());
    EXPECT_FALSE(part(stage() + "MemoryPage")->is_visible());
    EXPECT_FALSE(panel().next_button()->is_visible());
    // Emitted directly because the hidden page can't be clicked. Without a guest the request must
    // not bring up the picker.
    panel().memory_page()->photo_requested.emit();
    EXPECT_FALSE(panel().photo_picker()->is_visible());
}

}  // namespace
}  // namespace game::test
