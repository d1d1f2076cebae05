// The story spread over the shipped stories, laid out by the fixed-width test font: the
// empty state, "NEW" on the first showing
// only, leaves and stories turned both ways, a refresh for the same guest keeping the
// place, another guest starting over, and a rebuild overtaking a measurement.

#include "game/ui/journal/journal_guest_story.h"

#include "engine/ui/label.h"
#include "engine/ui/rich_text_label.h"
#include "game/progress/relationship_system.h"
#include "game/progress/storybook_system.h"
#include "game/state/game_state.h"
#include "game/ui/journal/journal_tap.h"
#include "tests/engine/text/fake_measurer.h"
#include "tests/game/ui/journal/journal_host_fake.h"
#include "tests/game/ui/panel_fixture.h"

#include <gtest/gtest.h>

namespace game::test {
namespace {

class JournalGuestStoryTest : public PanelTest {
  protected:
    JournalGuestStoryTest() {
        gui_->set_measurer(&measurer_);
        page_ = layer_->make_child<JournalGuestStory>(*services_);
        engine::Control slot;
        page_->take_slot(slot);
        frame();
    }
    // The Gui lets go of this measurer before the base's teardown lays the texts out again.
    ~JournalGuestStoryTest() override { gui_->set_measurer(nullptr); }

    void unlock(const char* guest, const char* story) {
        services_->storybook_system().unlock_story(guest, story);
    }

    void show(const char* guest) {
        book_.guest = guest;
        page_->refresh(book_);
        frame();
    }

    bool visible(const engine::Control* control) const {
        return control && control->is_visible_in_tree();
    }

    // Forward until the next story shows; answers how many leaves the first one had.
    int leaves_to_next_story() {
        int leaves = 1;
        const int story = page_->place().story;
        while (page_->place().story == story) {
            click(page_->forward_arrow());
            frame();
            if (page_->place().story == story) ++leaves;
            if (leaves > 20) break;
        }
        return leaves;
    }

    engine::test::FakeMeasurer measurer_;
    FakeJournal book_;
    JournalGuestStory* page_ = nullptr;
};

TEST_F(JournalGuestStoryTest, AGuestWithoutStoriesShowsOnlyTheNoteAndNoArrows) {
    show("bram");
    EXPECT_NE(page_->left()->find_child("NoStories"), nullptr);
    EXPECT_EQ(page_->back_arrow(), nullptr);
    EXPECT_EQ(page_->forward_arrow(), nullptr);
    EXPECT_NE(page_->left()->find_child("Ribbon"), nullptr);
    EXPECT_NE(page_->right()->find_child("Panel"), nullptr);
    show("");
    EXPECT_NE(page_->left()->find_child("NoStories"), nullptr);
}

TEST_F(JournalGuestStoryTest, ANewStoryIsMarkedOnItsFirstShowingOnly) {
    unlock("bram", "bram_10");
    ASSERT_TRUE(services_->game_state().is_story_new("bram", "bram_10"));
    show("bram");
    EXPECT_NE(page_->new_chip(), nullptr);
    EXPECT_FALSE(services_->game_state().is_story_new("bram", "bram_10"));
    EXPECT_EQ(page_->head()->shown_text(), "10 · Story 1/1");
    show("bram");
    EXPECT_EQ(page_->new_chip(), nullptr);
}

TEST_F(JournalGuestStoryTest, TurningWalksEveryLeafAndComesBackToTheLastOne) {
    unlock("bram", "bram_100");
    unlock("bram", "bram_20");
    show("bram");
    ASSERT_TRUE(visible(page_->forward_arrow()));
    EXPECT_FALSE(visible(page_->back_arrow()));
    const int leaves = leaves_to_next_story();
    ASSERT_GE(leaves, 2) << "the longest story should run over a leaf in the test font";
    ASSERT_EQ(page_->place().story, 1);
    EXPECT_EQ(page_->place().leaf, 0);
    EXPECT_EQ(page_->head()->shown_text(), "20 · Story 2/2");

    click(page_->back_arrow());
    frame();
    EXPECT_EQ(page_->place().story, 0);
    EXPECT_EQ(page_->place().leaf, leaves - 1);
    EXPECT_FLOAT_EQ(page_->left_text()->scroll_offset(), (leaves - 1) * STORY_LEAF_HEIGHT);
    EXPECT_FLOAT_EQ(page_->right_text()->scroll_offset(),
                    (leaves - 1) * STORY_LEAF_HEIGHT + STORY_LEFT_TEXT.size.y);
    EXPECT_EQ(page_->leaf_counter()->shown_text(),
              "· " + std::to_string(leaves) + "/" + std::to_string(leaves));
}

TEST_F(JournalGuestStoryTest, TheSameGuestKeepsItsPlaceAndAnotherStartsOver) {
    unlock("bram", "bram_10");
    unlock("bram", "bram_20");
    unlock("hazel", "hazel_10");
    show("bram");
    click(page_->forward_arrow());
    frame();
    const StoryPlace before = page_->place();

    // A story unlocked while the page shows: the count grows, the story shown stays.
    unlock("bram", "bram_30");
    show("bram");
    EXPECT_EQ(page_->place().story, before.story);
    EXPECT_EQ(page_->place().leaf, before.leaf);
    EXPECT_EQ(page_->place().stories, 3);

    show("hazel");
    EXPECT_EQ(page_->place().story, 0);
    EXPECT_EQ(page_->place().leaf, 0);
}

TEST_F(JournalGuestStoryTest, OnlyTheNewestRebuildAppliesItsMeasurement) {
    unlock("bram", "bram_10");
    book_.guest = "bram";
    page_->refresh(book_);
    page_->refresh(book_);
    frame();
    const std::string& text = page_->left_text()->text();
    const std::string tail = text.substr(text.find_last_not_of('\n') + 1);
    EXPECT_EQ(tail.size(), 24u);
    EXPECT_EQ(page_->right_text()->text(), text);
}

}  // namespace
}  // namespace game::test
