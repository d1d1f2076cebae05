/*
 * Walks the sense dialog through its phases: an impression with Sense and Later, then a list of
 * responses, then a result. The story starts with two empathy charges, and the tests follow when
 * one is spent: on an answer, right or wrong, but not on Later. Most tests open the dialog through
 * the panel's automation call; one goes through the magic system instead, to check that the two
 * are connected. Effects outside the panel are read from the game state, the storybook and the
 * magic system's signals.
 */
#include "game/ui/sense_panel.h"

#include "engine/ui/box_container.h"
#include "engine/ui/modal_layer.h"
#include "game/guests/character_manager.h"
#include "game/progress/magic_system.h"
#include "game/progress/relationship_system.h"
#include "game/progress/storybook_system.h"
#include "tests/game/ui/story_panel_fixture.h"

#include <algorithm>

namespace game::test {
namespace {

// A plain character pointer, so callers wrap it in std::string before adding a node name; two
// character pointers cannot be added.
constexpr const char* COLUMN = "SenseLayout/Center/Plate/Column/";

// The dialog on the sense story: Bram, Clover, Maple and Briar know the player well
// enough, and two empathy charges are left.
class SensePanelTest : public StoryPanelTest<SensePanel> {
  protected:
    void SetUp() override { open_story("sense_panel.json"); }

    bool is_open() const { return part(std::string("SenseLayout"))->is_visible(); }
    void sense(const std::string& guest) {
        // A failed ASSERT leaves only this helper, and the calling test carries on.
        ASSERT_TRUE(panel().automation_call("sense", guest));
        frame();
    }
    // The response buttons are named after the guest who owns the response, not after their
    // position.
    engine::Button* choice(const std::string& owner) const {
        return panel().choice_list()->get_node_as<engine::Button>(owner);
    }
    // One of the listed responses other than the right one.
    engine::Button* wrong_choice() const {
        // Needs the responses to be listed already, so call it after Sense has been clicked; with
        // no wrong response listed it returns null.
        for (const SenseChoice& c : panel().choices())
            if (!c.correct) return choice(c.owner);
        return nullptr;
    }
    // Holds one string per resolved sense, such as "clover+" for a right answer and "maple-" for a
    // wrong one.
    std::vector<std::string> resolved_;
};

TEST_F(SensePanelTest, TheImpressionComesFirstWithSenseAndLater) {
    std::vector<std::string> started;
    // Connected before the dialog opens, so a signal sent during opening would be caught. None is
    // expected while the impression shows.
    services->magic_system().sense_started.connect(
        [&](const std::string& id) { started.push_back(id); });
    sense("clover");
    EXPECT_TRUE(is_open());
    EXPECT_TRUE(state().interaction_active);
    EXPECT_TRUE(started.empty());
    EXPECT_EQ(panel().phase(), SensePanel::Phase::IMPRESSION);
    EXPECT_EQ(shown(std::string(COLUMN) + "Title"), "A quiet moment…");
    EXPECT_EQ(shown(std::string(COLUMN) + "Name"), "Clover");
    EXPECT_EQ(shown(std::string(COLUMN) + "Line"),
              "You sense… a quiet fear that her luck might run out.");
    EXPECT_FALSE(panel().result()->is_visible());
    EXPECT_EQ(panel().sense_button()->shown_text(), "Sense");
    EXPECT_FALSE(panel().sense_button()->is_disabled());
    EXPECT_TRUE(panel().later_button()->is_visible());
}

TEST_F(SensePanelTest, TheMagicSenseOpensTheDialogOnAFullAura) {
    MagicSystem& magic = services->magic_system();
    // Puts Bram exactly on his unlock_at, so the threshold itself has to be enough.
    services->relationship_system().load_data(Record{{"bram", magic.sense_def("bram").unlock_at}},
                                              Record::object());
    services->character_manager().seat_character("bram");
    magic.notify_seated("bram");
    // 300 steps of 1/60 s make five seconds of aura time.
    for (int i = 0; i < 300; ++i) magic.step_auras(1.0 / 60.0);
    ASSERT_TRUE(magic.is_sensable("bram"));
    // No call to the panel is made here: the dialog has to open in reply to the magic system.
    magic.begin_sense("bram");
    EXPECT_TRUE(is_open());
    EXPECT_EQ(panel().guest(), "bram");
}

TEST_F(SensePanelTest, SenseListsThreeWideResponsesOfWhichOneIsRight) {
    sense("clover");
    click(panel().sense_button());
    EXPECT_EQ(panel().phase(), SensePanel::Phase::RESPOND);
    EXPECT_EQ(shown(std::string(COLUMN) + "Line"), "How do you respond?");
    EXPECT_FALSE(panel().sense_button()->is_visible());
    EXPECT_FALSE(panel().later_button()->is_visible());
    ASSERT_EQ(panel().choice_list()->children().size(), 3u);
    // The plate is the yardstick for width: a response must take up more than 80% of it.
    const engine::Control* plate = part(std::string("SenseLayout/Center/Plate"));
    for (const SenseChoice& c : panel().choices()) {
        engine::Button* button = choice(c.owner);
        ASSERT_NE(button, nullptr) << c.owner;
        EXPECT_EQ(button->shown_text(), c.text);
        EXPECT_GE(button->size().y, SensePanel::CHOICE_MIN_HEIGHT);
        EXPECT_GT(button->size().x, plate->size().x * 0.8f);
        EXPECT_TRUE(button->autowrap());
    }
    // The right response is the one owned by the guest being sensed.
    EXPECT_EQ(choice("clover")->shown_text(), "tell her the luck was never in the clover");
    // Escape cannot skip the answer once the responses are listed.
    part<engine::ModalLayer>("SenseLayout")->dismissed.emit();
    EXPECT_EQ(panel().phase(), SensePanel::Phase::RESPOND);
    EXPECT_TRUE(is_open());
}

TEST_F(SensePanelTest, ARightAnswerAndAWrongOneOnTwoGuests) {
    services->magic_system().resonance_resolved.connect([this](const std::string& id, bool right) {
        resolved_.push_back(id + (right ? "+" : "-"));
    });
    sense("clover");
    click(panel().sense_button());
    click(choice("clover"));
    EXPECT_EQ(panel().phase(), SensePanel::Phase::RESULT);
    EXPECT_EQ(shown(std::string(COLUMN) + "Title"), "You understood.");
    EXPECT_EQ(panel().result()->shown_text(), "Something eases in them. You feel a little closer.");
    EXPECT_FALSE(panel().later_button()->is_visible());
    EXPECT_EQ(panel().sense_button()->shown_text(), "Close");
    // The answer takes one of the two charges.
    EXPECT_EQ(state().empathy_charges, 1);
    EXPECT_TRUE(services->magic_system().has_resonated("clover"));
    EXPECT_EQ(services->storybook_system().get_entry("clover").memories,
              std::vector<std::string>{"resonance"});
    // The same button that said "Sense" now closes the dialog.
    click(panel().sense_button());
    EXPECT_FALSE(is_open());
    EXPECT_FALSE(state().interaction_active);

    sense("maple");
    click(panel().sense_button());
    click(wrong_choice());
    EXPECT_EQ(shown(std::string(COLUMN) + "Title"), "The moment passes.");
    EXPECT_EQ(panel().result()->shown_text(),
              "You misread the feeling. They draw back, just slightly.");
    // A wrong answer costs a charge as well, which uses up the last one.
    EXPECT_EQ(state().empathy_charges, 0);
    click(panel().sense_button());
    EXPECT_EQ(resolved_, (std::vector<std::string>{"clover+", "maple-"}));
}

TEST_F(SensePanelTest, LaterDeclinesAndWithoutAChargeOnlyLaterIsOffered) {
    sense("bram");
    click(panel().later_button());
    EXPECT_FALSE(is_open());
    // Declining is free, so both charges are still there.
    EXPECT_EQ(state().empathy_charges, 2);
    // Escape is Later while the impression shows.
    sense("clover");
    part<engine::ModalLayer>("SenseLayout")->dismissed.emit();
    EXPECT_FALSE(is_open());

    // Set before the dialog opens, since the button text and the notice are checked right after
    // opening.
    state().empathy_charges = 0;
    sense("briar");
    EXPECT_EQ(panel().sense_button()->shown_text(), "No empathy left");
    EXPECT_TRUE(panel().sense_button()->is_disabled());
    // The result line, hidden during a normal impression, carries the notice here although the
    // phase is still IMPRESSION.
    EXPECT_TRUE(panel().result()->is_visible());
    EXPECT_EQ(panel().result()->shown_text(),
              "You're out of empathy — rest or tend the garden to recharge.");
    // Clicking the disabled button must not move the dialog on.
    click(panel().sense_button());
    EXPECT_EQ(panel().phase(), SensePanel::Phase::IMPRESSION);
    click(panel().later_button());
    EXPECT_FALSE(is_open());
}

TEST_F(SensePanelTest, ARightAnswerThatAsksForAServeClosesAndHandsTheOrderOver) {
    std::vector<std::string> asked;
    services->magic_system().serve_resonance_requested.connect(
        [&](const std::string& id, const std::string& item) { asked.push_back(id + ":" + item); });
    sense("mochi");
    click(panel().sense_button());
    click(choice("mochi"));
    // This answer skips the result phase: the dialog is gone at once and the interaction is
    // released, so the player can go and serve.
    EXPECT_FALSE(is_open());
    EXPECT_FALSE(state().interaction_active);
    EXPECT_EQ(asked, (std::vector<std::string>{"mochi:hot_cocoa"}));
    EXPECT_TRUE(services->magic_system().awaiting_serve("mochi"));
    // The charge is spent on answering, while the serve is still awaited.
    EXPECT_EQ(state().empathy_charges, 1);
}

TEST_F(SensePanelTest, TheDialogSpeaksChinese) {
    services->locale().set_language("zh", false);
    sense("clover");
    EXPECT_EQ(shown(std::string(COLUMN) + "Title"), "安静的一刻……");
    EXPECT_EQ(shown(std::string(COLUMN) + "Line"), "你感知到……悄悄害怕自己的好运会用完。");
    click(panel().sense_button());
    EXPECT_EQ(choice("clover")->shown_text(), "告诉她，好运从来不在三叶草里");
    // Switched while the responses are on screen: the line and the buttons have to change language
    // in place, without leaving the phase.
    services->locale().set_language("en", false);
    EXPECT_EQ(shown(std::string(COLUMN) + "Line"), "How do you respond?");
    EXPECT_EQ(choice("clover")->shown_text(), "tell her the luck was never in the clover");
}

}  // namespace
}  // namespace game::test
