#include "game/ui/hud_rules.h"

#include "game/orders/guest_order.h"
#include "game/ui/order_ticket_text.h"
#include "game/ui/toast_fade.h"
#include "tests/game/state/game_state_fixture.h"

#include <string>
#include <vector>

namespace game::test {
namespace {

std::string same(std::string_view source) {
    return std::string(source);
}

TEST(ToastFadeTest, ATextHoldsThenFadesOut) {
    ToastFade toast;
    EXPECT_FALSE(toast.visible());
    toast.show("🤖 Pilot on");
    struct Step {
        double seconds;
        double opacity;
        bool visible;
    };
    // From the show: full for 1.3 s, half way through the fade at 1.5 s, gone by 1.71 s.
    for (const Step& step : {Step{1.3, 1.0, true}, Step{0.2, 0.5, true}, Step{0.21, 0.0, false}}) {
        toast.advance(step.seconds);
        EXPECT_NEAR(toast.opacity(), step.opacity, 1e-9);
        EXPECT_EQ(toast.visible(), step.visible);
    }
}

TEST(ToastFadeTest, ANewTextOverAFadingOneShowsAtOnceForTheWholeHold) {
    ToastFade toast;
    toast.show("first");
    toast.advance(1.5);
    ASSERT_LT(toast.opacity(), 1.0);
    toast.show("second");
    EXPECT_EQ(toast.text(), "second");
    EXPECT_EQ(toast.opacity(), 1.0);
    toast.advance(1.3);
    EXPECT_EQ(toast.opacity(), 1.0);
    toast.advance(0.39);
    EXPECT_TRUE(toast.visible());
}

TEST(ToastFadeTest, TwoTextsInOneFrameLeaveTheSecondForTheWholeTime) {
    ToastFade toast;
    toast.show("first");
    toast.show("second");
    toast.advance(ToastFade::HOLD_SECONDS + ToastFade::FADE_SECONDS - 0.01);
    EXPECT_TRUE(toast.visible());
    EXPECT_EQ(toast.text(), "second");
    toast.advance(0.02);
    EXPECT_FALSE(toast.visible());
}

TEST(OrderTicketTextTest, TheChipMilkAndSoldOutLinesFollowTheOrder) {
    struct Case {
        const char* label;
        GuestOrder order;
        OrderTicketText want;
    };
    GuestOrder named;
    named.item_id = "cafe_latte";
    named.name = "Café Latte";
    named.required_milk_name = "Oat Milk";
    GuestOrder unnamed;
    unnamed.item_id = "cafe_latte";
    unnamed.wanted_sold_out = "Honeycomb Latte";
    unnamed.milk_sold_out = "Oat Milk";
    const Case cases[] = {
        {"named, with milk", named, {"Café Latte", "with Oat Milk", "", ""}},
        {"the id without a name, both sold out",
         unnamed,
         {"cafe_latte", "", "wanted Honeycomb Latte (sold out) −1", "no Oat Milk (sold out) −1"}},
        {"nothing at all", GuestOrder{}, {"?", "", "", ""}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        OrderTicketText text = order_ticket_text(c.order, same);
        EXPECT_EQ(text.chip, c.want.chip);
        EXPECT_EQ(text.milk, c.want.milk);
        EXPECT_EQ(text.wanted_sold_out, c.want.wanted_sold_out);
        EXPECT_EQ(text.milk_sold_out, c.want.milk_sold_out);
    }
    // The minus of the cost is the minus sign, not a hyphen.
    EXPECT_NE(std::string(TICKET_WANTED_SOLD_OUT).find("\u2212"), std::string::npos);
    EXPECT_NE(std::string(TICKET_MILK_SOLD_OUT).find("\u2212"), std::string::npos);
}

TEST(OrderTicketTextTest, PatienceColoursByTheFractionAsGiven) {
    struct Case {
        double fraction;
        engine::Color colour;
    };
    for (const Case& c :
         {Case{1.4, PATIENCE_HIGH}, Case{0.51, PATIENCE_HIGH}, Case{0.5, PATIENCE_MID},
          Case{0.26, PATIENCE_MID}, Case{0.25, PATIENCE_LOW}, Case{-0.2, PATIENCE_LOW}}) {
        SCOPED_TRACE(c.fraction);
        EXPECT_EQ(patience_colour(c.fraction), c.colour);
    }
}

class HudRulesTest : public GameStateTest {};

TEST_F(HudRulesTest, PilotUnlocksOnDayTwoAndAnswersTheTutorialsLock) {
    struct Case {
        const char* label;
        int day;
        std::vector<std::string> lock;
        bool disabled;
        const char* tooltip;
    };
    const Case cases[] = {
        {"day one", 1, {}, true, "Pilot mode — unlocks on Day 2"},
        {"day two", 2, {}, false, "Pilot mode — orders prep themselves"},
        {"day two, locked to the menu", 2, {"menu"}, true, "Pilot mode — orders prep themselves"},
        {"day two, the lock names the pilot",
         2,
         {"hud_pilot"},
         false,
         "Pilot mode — orders prep themselves"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        state().day = c.day;
        state().tutorial_lock = c.lock;
        PilotButtonLook look = pilot_button_look(state());
        EXPECT_EQ(look.disabled, c.disabled);
        EXPECT_STREQ(look.tooltip, c.tooltip);
        EXPECT_FALSE(look.pressed);
        EXPECT_STREQ(look.style, "IconButton");
    }
    state().pilot_mode = true;
    PilotButtonLook on = pilot_button_look(state());
    EXPECT_TRUE(on.pressed);
    EXPECT_STREQ(on.style, "PrimaryButton");
    EXPECT_STREQ(pilot_toast(true), "🤖 Pilot on — orders prep themselves");
    EXPECT_STREQ(pilot_toast(false), "🤖 Pilot off — back to hands-on brewing");
}

TEST_F(HudRulesTest, RestOnlyInTheEveningAndWhileTheTutorialAllowsIt) {
    struct Case {
        double hour;
        std::vector<std::string> lock;
        bool allowed;
    };
    const Case cases[] = {
        {8.5, {}, false},           {12.0, {}, false},
        {21.5, {}, true},           {21.5, {"hud_shop"}, false},
        {21.5, {"hud_rest"}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.hour);
        state().current_hour = c.hour;
        state().tutorial_lock = c.lock;
        EXPECT_EQ(rest_allowed(state()), c.allowed);
    }
}

}  // namespace
}  // namespace game::test
