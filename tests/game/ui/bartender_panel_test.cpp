/*
 * Drives the bartender board through whole drinks and checks what it tells the rest of the game:
 * the drink signal, gold, stock and the flag that holds the game still. The fixture stocks the
 * bar, puts one panel into a picture rig and writes each drink_mixed signal down as a string.
 * Tests open the board with orders of guest id, drink id and shown name, then call the panel's
 * press and release handlers in the order a player would. Stock is spent at the serve, while the
 * signal comes only when the drink is handed over, so the tests look at both moments separately.
 */
#include "game/ui/bartender_panel.h"

#include "engine/core/input_event.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "game/state/game_state.h"
#include "tests/game/ui/panel_picture_rig.h"

#include <SDL_keycode.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace game::test {
namespace {

// The board over the shipped bar data and layout, with gin and tonic in stock.
class BartenderPanelTest : public ::testing::Test {
  protected:
    BartenderPanelTest() {
        // Two of each, so that one served drink leaves 1 and a test can tell one spent from none
        // or from all.
        state().inventory.set("gin", 2);
        state().inventory.set("tonic_water", 2);
        state().inventory.set("elderflower_liqueur", 2);
        panel_ = &rig_.add_panel<BartenderPanel>();
        panel_->drink_mixed().connect(
            [this](const std::string& guest, const std::string& id, int stars, int gold) {
                mixed_.push_back(guest + " " + id + " " + std::to_string(stars) + " " +
                                 std::to_string(gold));
            });
    }

    GameState& state() { return rig_.services->game_state(); }
    void key(int keycode, bool repeat = false) {
        panel_->input(engine::InputEvent::key(keycode, 0, true, repeat));
    }
    // The Starlit Martini is stirred and wants an olive; the Moonlit Gin & Tonic too, in a
    // highball with ice and a lime wedge.
    void make_martini_to_result() {
        // The order of calls is the order of the phases: both liquids, then on to the stir, the
        // hold, on to the garnish, the olive and last the serve. A call made in another phase
        // would leave the session short of RESULT.
        panel_->press_item("gin");
        panel_->press_item("elderflower_liqueur");
        panel_->main_released();
        panel_->main_down();
        // The stir fills by frame time while the button is down: 150 frames of 1/60 s hold it for
        // 2.5 s, which earns the three stars expected below.
        for (int i = 0; i < 150; ++i) rig_.tree->frame(1.0 / 60.0);
        panel_->main_up();
        panel_->main_released();
        panel_->press_item("olive");
        panel_->main_released();
    }

    PanelPictureRig rig_{1280, 720, false};
    // Points into the rig's tree, which holds the panel; the fixture never deletes it.
    BartenderPanel* panel_ = nullptr;
    std::vector<std::string> mixed_;
};

TEST_F(BartenderPanelTest, JoinsItsGroupAndOpensOnAnOrderHoldingTheGameStill) {
    EXPECT_EQ(rig_.tree->first_in_group<BarBoard>(BAR_BOARD_GROUP), panel_);
    EXPECT_FALSE(panel_->is_shown());
    // The automation argument is drink id, colon, guest id, the reverse of the order in open(),
    // and the shown name "Mochi" is looked up from the id.
    EXPECT_TRUE(panel_->automation_call("open", "starlit_martini:mochi"));
    EXPECT_TRUE(panel_->is_shown());
    EXPECT_TRUE(state().interaction_active);
    EXPECT_EQ(panel_->session().guest_name(), "Mochi");
    EXPECT_EQ(panel_->shelf_button("gin")->tooltip_text(), "Juniper Gin");
    EXPECT_FALSE(panel_->shelf_button("gin")->is_disabled());
    EXPECT_TRUE(panel_->shelf_button("vodka")->is_disabled());
    EXPECT_TRUE(panel_->shelf_button("olive")->is_disabled());
    panel_->close();
    EXPECT_FALSE(panel_->is_shown());
    EXPECT_FALSE(state().interaction_active);
}

TEST_F(BartenderPanelTest, HandingOverAnnouncesTheDrinkAndClosing) {
    // Two orders are given but the board mixes only the first one here: handing over Mochi's drink
    // closes it with Pip's still unmade.
    panel_->open({{"mochi", "starlit_martini", "Mochi"}, {"pip", "starlit_martini", "Pip"}});
    make_martini_to_result();
    ASSERT_EQ(panel_->session().phase(), BarPhase::RESULT);
    EXPECT_EQ(panel_->main_button()->text(), "Take it to Mochi ✨");
    // Read after the serve, so the comparison below covers the handing over alone.
    const std::int64_t gold = state().gold;
    panel_->main_button()->pressed.emit();
    EXPECT_EQ(mixed_, std::vector<std::string>{"mochi starlit_martini 3 28"});
    EXPECT_FALSE(panel_->is_shown());
    EXPECT_FALSE(state().interaction_active);
    // The guest's drink is paid when it is carried to her, not here.
    EXPECT_EQ(state().gold, gold);
    EXPECT_EQ(state().inventory.get("gin"), 1);
}

TEST_F(BartenderPanelTest, ClosingInTheResultDropsTheDrinkWithItsStockSpent) {
    panel_->open({{"mochi", "starlit_martini", "Mochi"}});
    make_martini_to_result();
    panel_->close();
    EXPECT_TRUE(mixed_.empty());
    // The serve took one of the two, and closing in RESULT neither gives it back nor sends the
    // signal.
    EXPECT_EQ(state().inventory.get("gin"), 1);
    EXPECT_EQ(state().inventory.get("elderflower_liqueur"), 1);
    // Closing before the serve spends nothing.
    panel_->open({{"mochi", "starlit_martini", "Mochi"}});
    panel_->press_item("gin");
    panel_->close();
    EXPECT_EQ(state().inventory.get("gin"), 1);
}

TEST_F(BartenderPanelTest, AGuestlessDrinkPaysAtTheServe) {
    panel_->open({{"", "starlit_martini", ""}});
    // Read before the serve, unlike in the guest's test, because here the 28 gold must arrive with
    // the serve itself. No guest also means no signal at the end.
    const std::int64_t gold = state().gold;
    make_martini_to_result();
    EXPECT_EQ(state().gold, gold + 28);
    EXPECT_EQ(panel_->main_button()->text(), "All done ✨");
    panel_->main_released();
    EXPECT_FALSE(panel_->is_shown());
    EXPECT_TRUE(mixed_.empty());
}

TEST_F(BartenderPanelTest, SpaceAndEnterShakeOnlyAShakenDrinkOnTheMeterAndNeverOnARepeat) {
    state().inventory.set("vodka", 1);
    state().inventory.set("cranberry_juice", 1);
    state().inventory.set("lime_juice", 1);
    panel_->open({{"", "cranberry_cosmo", ""}});
    // The ingredients are still being picked, so the key must not fill the meter ahead of its
    // phase.
    key(SDLK_SPACE);
    EXPECT_EQ(panel_->session().power(), 0.0);
    for (const char* id : {"vodka", "cranberry_juice", "lime_juice"}) panel_->press_item(id);
    panel_->main_released();
    ASSERT_EQ(panel_->session().phase(), BarPhase::TECHNIQUE);
    key(SDLK_SPACE, true);
    EXPECT_EQ(panel_->session().power(), 0.0);
    key(SDLK_SPACE);
    const double after_space = panel_->session().power();
    EXPECT_GE(after_space, 9.0);
    key(SDLK_RETURN);
    key(SDLK_KP_ENTER);
    key(SDLK_a);
    // Return and keypad Enter each add at least 9, and the letter adds nothing: two taps make 18
    // or a little more, while a third would reach 27 and break the upper bound.
    EXPECT_GE(panel_->session().power(), after_space + 18.0);
    EXPECT_LT(panel_->session().power(), after_space + 23.0);
    // Stirred drinks are held, not tapped.
    panel_->open({{"", "starlit_martini", ""}});
    panel_->press_item("gin");
    panel_->press_item("elderflower_liqueur");
    panel_->main_released();
    key(SDLK_SPACE);
    EXPECT_EQ(panel_->session().power(), 0.0);
}

TEST_F(BartenderPanelTest, UnknownOrdersOnlyShowTheIdleViewWhoseMainActionCloses) {
    panel_->open({{"mochi", "no_such_drink", "Mochi"}});
    EXPECT_TRUE(panel_->is_shown());
    EXPECT_EQ(panel_->session().phase(), BarPhase::IDLE);
    EXPECT_EQ(panel_->main_button()->text(), "Close the bar");
    panel_->main_released();
    EXPECT_FALSE(panel_->is_shown());
}

}  // namespace
}  // namespace game::test
