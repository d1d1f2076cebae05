/*
 * Checks the quest board against a story with known quests and favours: what each card shows, what
 * a claim pays, and how the board keeps up with changes. The tests open the panel, find parts of a
 * card by their path in the layout, and compare them with the state and the quest and favour
 * systems. Some changes reach the shown board through signals and a frame, while a day or
 * inventory value written straight into the state is followed by an explicit rebuild().
 */
#include "game/ui/quest_panel.h"

#include "engine/ui/box_container.h"
#include "game/orders/order_system.h"
#include "game/progress/favour_system.h"
#include "game/progress/quest_system.h"
#include "game/ui/pill.h"
#include "game/ui/quest_progress.h"
#include "tests/game/ui/story_panel_fixture.h"

namespace game::test {
namespace {

// The board on the quest-board story: day 4, five quests (one claimed, one ready to claim),
// Mochi's honey favour ready and Maple's talk favour on its last day but one.
class QuestPanelTest : public StoryPanelTest<QuestPanel> {
  protected:
    void SetUp() override { open_story("quest_board.json"); }
    void open() {
        panel().open();
        frame();
    }
    // Quest cards are numbered from 0 in board order, while favour cards are named after the guest
    // who asks. Both paths end in a slash so that a part's name can be added directly.
    std::string card(int index) const {
        return "QuestLayout/Center/Plate/Column/Scroll/Cards/Quest" + std::to_string(index) +
               "/Body/";
    }
    std::string favour(const std::string& guest) const {
        return "QuestLayout/Center/Plate/Column/Scroll/Cards/Favour_" + guest + "/Body/";
    }
    Pill* pill(const std::string& card_path) const { return part<Pill>(card_path + "Top/Pill"); }
};

// Opening and closing must switch interaction_active along with the panel, or the game would stay
// in an interaction after Done. An automation command the panel knows returns true, and an unknown
// one such as "shake" returns false.
TEST_F(QuestPanelTest, OpensAsAnInteractionAndClosesWithDone) {
    EXPECT_EQ(tree.first_in_group<QuestPanel>(QuestPanel::GROUP), &panel());
    EXPECT_FALSE(panel().is_open());
    EXPECT_TRUE(panel().automation_call("open", ""));
    EXPECT_TRUE(panel().is_open());
    EXPECT_TRUE(state().interaction_active);
    click(panel().close_button());
    EXPECT_FALSE(panel().is_open());
    EXPECT_FALSE(state().interaction_active);
    EXPECT_FALSE(panel().automation_call("shake", ""));
}

TEST_F(QuestPanelTest, EachQuestCardShowsItsLabelPillProgressRewardAndButton) {
    open();
    // Counts claimed quests, not finished ones: the 4 / 4 quest is ready but still unclaimed, so
    // the count is 1.
    EXPECT_EQ(panel().count()->shown_text(), "1 / 5 claimed");
    struct Case {
        const char* title;
        const char* pill;
        engine::Color color;
        const char* count;
        const char* reward;
        const char* button;
        const char* look;
        bool enabled;
    };
    // Taken from the panel's own mapping, so the cases check which difficulty a card uses and not
    // the exact shades.
    const engine::Color easy = QuestPanel::difficulty_color("easy");
    const engine::Color medium = QuestPanel::difficulty_color("medium");
    const engine::Color hard = QuestPanel::difficulty_color("hard");
    // Covers the three states of the button. A running quest and a claimed one are both disabled
    // with the plain look, and only a finished, unclaimed quest gets the primary look and can be
    // pressed.
    const Case cases[] = {
        {"☕  Serve 5 customers", "Easy", easy, "2 / 5", "Reward: 🪙 20g", "In progress",
         "IconButton", false},
        {"🌱  Tend the garden", "Easy", easy, "1 / 1", "Reward: 🪙 20g", "Claimed ✓", "IconButton",
         false},
        {"⭐  Serve 4 perfect orders", "Medium", medium, "4 / 4", "Reward: 🪙 40g", "Claim +40g",
         "PrimaryButton", true},
        {"💗  Make 2 customers fully comfortable", "Medium", medium, "0 / 2", "Reward: 🪙 40g",
         "In progress", "IconButton", false},
        {"✨  Use the magic sense 2 times", "Hard", hard, "1 / 2", "Reward: 🪙 80g", "In progress",
         "IconButton", false},
    };
    for (int i = 0; i < 5; ++i) {
        const Case& c = cases[i];
        SCOPED_TRACE(c.title);
        const std::string at = card(i);
        EXPECT_EQ(shown(at + "Top/Title"), c.title);
        // Stops here if the card has no pill, because the next lines go through the pointer.
        ASSERT_NE(pill(at), nullptr);
        EXPECT_EQ(pill(at)->label().shown_text(), c.pill);
        EXPECT_EQ(pill(at)->color(), c.color);
        EXPECT_EQ(shown(at + "ProgressRow/Count"), c.count);
        EXPECT_EQ(shown(at + "Bottom/Reward"), c.reward);
        auto* button = part<engine::Button>(at + "Bottom/Claim");
        ASSERT_NE(button, nullptr);
        EXPECT_EQ(button->shown_text(), c.button);
        EXPECT_EQ(button->theme_type_variation(), c.look);
        EXPECT_EQ(button->is_disabled(), !c.enabled);
        EXPECT_EQ(button->focus_mode(), engine::FocusMode::NONE);
    }
    auto* running = part<QuestProgress>(card(0) + "ProgressRow/Bar");
    auto* done = part<QuestProgress>(card(2) + "ProgressRow/Bar");
    ASSERT_TRUE(running && done);
    // Quest 0 stands at 2 of 5, so its bar is filled to 0.4. Quest 2, at 4 of 4, is the finished
    // one it is compared with.
    EXPECT_FLOAT_EQ(running->ratio(), 0.4f);
    EXPECT_FALSE(running->complete());
    EXPECT_TRUE(done->complete());
    EXPECT_FLOAT_EQ(running->size().y, QuestProgress::HEIGHT);
}

TEST_F(QuestPanelTest, AClaimPaysItsGoldOnceAndTheCardSaysSo) {
    open();
    // The starting gold is kept so that the test checks the change of 40, whatever amount the
    // story begins with.
    const auto gold = state().gold;
    auto* claim = part<engine::Button>(card(2) + "Bottom/Claim");
    click(claim);
    EXPECT_EQ(state().gold, gold + 40);
    EXPECT_EQ(panel().count()->shown_text(), "2 / 5 claimed");
    // The button is looked up again after the claim, so the checks read the card as it now stands
    // and don't rely on a pointer from before the board changed.
    claim = part<engine::Button>(card(2) + "Bottom/Claim");
    ASSERT_NE(claim, nullptr);
    EXPECT_EQ(claim->shown_text(), "Claimed ✓");
    EXPECT_TRUE(claim->is_disabled());
    click(claim);
    EXPECT_EQ(state().gold, gold + 40);
    // Asks the quest system directly: a second claim returns 0, so paying once doesn't depend on
    // the button being disabled.
    EXPECT_EQ(services->quest_system().claim("perfect_four"), 0);
}

// Here rebuild() is never called. The served order takes the first quest from 2 to 3 of 5, and a
// claim made outside the panel raises the count, both visible after one frame.
TEST_F(QuestPanelTest, TheBoardFollowsQuestsWhileItIsShown) {
    open();
    services->order_system().order_served.emit("mochi", 3);
    frame();
    EXPECT_EQ(shown(card(0) + "ProgressRow/Count"), "3 / 5");
    services->quest_system().claim("perfect_four");
    frame();
    EXPECT_EQ(panel().count()->shown_text(), "2 / 5 claimed");
}

TEST_F(QuestPanelTest, TheFavoursSectionListsEachFavourWithItsDeadline) {
    state().day = 3;  // Maple's favour runs to day 5
    open();
    EXPECT_EQ(shown("QuestLayout/Center/Plate/Column/Scroll/Cards/FavoursHead"), "💌 Favours");
    EXPECT_EQ(shown(favour("mochi") + "Top/Title"), "🧺  Bring Wildflower Honey ×2 to Mochi");
    EXPECT_EQ(pill(favour("mochi"))->label().shown_text(), "Ready ✓");
    EXPECT_EQ(pill(favour("mochi"))->color(), QuestPanel::difficulty_color("easy"));
    EXPECT_EQ(shown(favour("mochi") + "Status"), "Ready — go and tell them");
    EXPECT_EQ(shown(favour("maple") + "Top/Title"), "💬  Have a word with Clover for Maple");
    EXPECT_EQ(shown(favour("maple") + "Status"), "Waiting on their next visit");
    struct Case {
        int day;
        const char* pill;
        const char* difficulty;
    };
    const Case cases[] = {{2, "3 days left", "medium"},
                          {3, "2 days left", "medium"},
                          {4, "1 day left", "medium"},
                          {5, "Last day", "hard"}};
    // Days left are the deadline minus today: with day 5 as the end, day 2 gives 3 and day 4 gives
    // 1. On day 5 nothing is left, so the text becomes "Last day" and the pill changes from the
    // medium colour to the hard one.
    for (const Case& c : cases) {
        state().day = c.day;
        // The day is written straight into the state here, so the board is rebuilt by hand before
        // it is read.
        panel().rebuild();
        EXPECT_EQ(pill(favour("maple"))->label().shown_text(), c.pill) << c.day;
        EXPECT_EQ(pill(favour("maple"))->color(), QuestPanel::difficulty_color(c.difficulty));
    }
    // With the honey used elsewhere the favour waits on the pantry again.
    state().inventory.set("honey", 1);
    panel().rebuild();
    EXPECT_EQ(shown(favour("mochi") + "Status"), "1 / 2 in the pantry");
}

TEST_F(QuestPanelTest, ADayWithoutQuestsOrFavoursSaysNewOnesCome) {
    // Loading empty records before opening clears the story's quests and favours. Both must go,
    // since either would put cards on the board.
    services->quest_system().load_data(Record::object());
    services->favour_system().load_data(Record::object());
    open();
    EXPECT_EQ(panel().count()->shown_text(), "0 / 0 claimed");
    EXPECT_EQ(shown("QuestLayout/Center/Plate/Column/Scroll/Cards/Empty"),
              "New quests arrive with each new day.");
    // The message is the only child, so the Favours heading is left out too when there are no
    // favours.
    EXPECT_EQ(panel().cards()->children().size(), 1u);
}

// A difficulty the panel doesn't know still gets a readable pill, "heroic" becoming "Heroic", and
// falls back to the easy colour. An empty difficulty stays empty.
TEST_F(QuestPanelTest, AnUnknownDifficultyShowsCapitalisedInTheEasyColour) {
    EXPECT_EQ(panel().difficulty_pill("heroic"), "Heroic");
    EXPECT_EQ(panel().difficulty_pill(""), "");
    EXPECT_EQ(QuestPanel::difficulty_color("heroic"), QuestPanel::difficulty_color("easy"));
}

}  // namespace
}  // namespace game::test
