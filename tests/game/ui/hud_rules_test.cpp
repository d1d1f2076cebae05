/*
 * Checks the rules behind the display by calling them as plain functions and small classes, with
 * no nodes, clicks or frames. Many tests walk a table: they set the inputs of a row, call the rule
 * and compare its answer. The tests on HudRulesTest write those inputs into the fixture's state(),
 * which keeps its values from row to row, so a loop has to set each field its rows vary. Functions
 * that build text take a translator as an argument. ToastFade and ArrivalCards remember earlier
 * calls, so in their tests the order of the calls is part of what is checked.
 */
#include "game/ui/hud_rules.h"

#include "game/ui/arrival_cards.h"
#include "game/ui/hud_bars.h"

#include "game/orders/guest_order.h"
#include "game/ui/order_ticket_text.h"
#include "game/ui/toast_fade.h"
#include "tests/game/state/game_state_fixture.h"

#include <string>
#include <vector>

namespace game::test {
namespace {

// Stands in for the translator and hands the source text back, so the expected strings below are
// the English patterns with their values filled in.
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
        // The steps add up on one toast, to 1.3, 1.5 and 1.71 s, so their order matters. A hold of
        // 1.3 s and an even fade of 0.4 s give (1.7 − 1.5) / 0.4 = 0.5 at the second step.
        toast.advance(step.seconds);
        EXPECT_NEAR(toast.opacity(), step.opacity, 1e-9);
        EXPECT_EQ(toast.visible(), step.visible);
    }
}

TEST(ToastFadeTest, ANewTextOverAFadingOneShowsAtOnceForTheWholeHold) {
    ToastFade toast;
    toast.show("first");
    toast.advance(1.5);
    // Without a fade already under way, the checks after the second show would pass even if show()
    // left the old opacity alone.
    ASSERT_LT(toast.opacity(), 1.0);
    toast.show("second");
    EXPECT_EQ(toast.text(), "second");
    EXPECT_EQ(toast.opacity(), 1.0);
    // If the clock ran on from the first text, it would stand at 2.8 s here and the toast would be
    // long gone.
    toast.advance(1.3);
    EXPECT_EQ(toast.opacity(), 1.0);
    // The second text is now 1.69 s old, just short of the end of its fade.
    toast.advance(0.39);
    EXPECT_TRUE(toast.visible());
}

TEST(ToastFadeTest, TwoTextsInOneFrameLeaveTheSecondForTheWholeTime) {
    ToastFade toast;
    toast.show("first");
    toast.show("second");
    // The first text adds no time of its own: the toast is still there 0.01 s before one hold and
    // one fade are over, and gone 0.01 s after. Two texts shown in turn would need twice as long.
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
    // Leaves name empty on purpose, so that the chip has to fall back on item_id. With neither of
    // them, as in the last row, it reads "?".
    GuestOrder unnamed;
    unnamed.item_id = "cafe_latte";
    unnamed.wanted_sold_out = "Honeycomb Latte";
    unnamed.milk_sold_out = "Oat Milk";
    // The wanted strings stand in the order chip, milk, wanted_sold_out, milk_sold_out. An empty
    // one means that the order has nothing to say on that line.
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
    // Each limit belongs to the colour below it: 0.51 is high but 0.5 is mid, and 0.26 is mid but
    // 0.25 is low. Fractions outside 0 to 1 take the colour of the nearer end.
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
    // An empty lock leaves the button to the day alone, while a lock with entries disables it
    // unless "hud_pilot" is among them. The tooltip follows only the day, so on day two it stays
    // the same with the button locked.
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
        // Compares the characters, because on two C strings EXPECT_EQ would compare the pointers.
        EXPECT_STREQ(look.tooltip, c.tooltip);
        EXPECT_FALSE(look.pressed);
        EXPECT_STREQ(look.style, "IconButton");
    }
    // The day and the lock of the last row still hold, day 2 with "hud_pilot", so the change of
    // look comes from pilot_mode alone.
    state().pilot_mode = true;
    PilotButtonLook on = pilot_button_look(state());
    EXPECT_TRUE(on.pressed);
    EXPECT_STREQ(on.style, "PrimaryButton");
    EXPECT_STREQ(pilot_toast(true), "🤖 Pilot on — orders prep themselves");
    EXPECT_STREQ(pilot_toast(false), "🤖 Pilot off — back to hands-on brewing");
}

TEST_F(HudRulesTest, RestOnlyInTheEveningInTheMainRoomAndWhileTheTutorialAllowsIt) {
    struct Case {
        double hour;
        std::vector<std::string> lock;
        const char* area;
        bool allowed;
    };
    // The hour, the room and the lock must all agree. The last row names "hud_rest" in its lock at
    // 21.5 and is still refused because of the room, so a lock that names the button lifts only
    // its own bar.
    const Case cases[] = {
        {8.5, {}, "main_room", false},
        {12.0, {}, "main_room", false},
        {21.5, {}, "main_room", true},
        {21.5, {"hud_shop"}, "main_room", false},
        {21.5, {"hud_rest"}, "main_room", true},
        // The nook does not rest, so the press must not count as the tutorial's rest.
        {21.5, {}, "reading_nook", false},
        {21.5, {"hud_rest"}, "garden_patio", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.hour << " " << c.area);
        state().current_hour = c.hour;
        state().tutorial_lock = c.lock;
        state().current_area = c.area;
        EXPECT_EQ(rest_allowed(state()), c.allowed);
    }
}

TEST(HudClockTest, TheClockReadsWholeHoursAndMinutesAndWrapsPastMidnight) {
    struct Case {
        double hour;
        const char* text;
    };
    // Minutes are cut, not rounded: 9.999 is 9 h and 59.94 min, which reads 09:59. Hours from 24
    // up wrap, so 25.25 reads 01:15, while an hour below zero is held at 00:00 and does not wrap
    // back to 23:00.
    for (const Case& c :
         {Case{10.5, "10:30"}, Case{9.999, "09:59"}, Case{0.0, "00:00"}, Case{23.99, "23:59"},
          Case{24.0, "00:00"}, Case{24.5, "00:30"}, Case{25.25, "01:15"}, Case{-1.0, "00:00"}}) {
        SCOPED_TRACE(c.hour);
        EXPECT_EQ(clock_text(c.hour), c.text);
    }
}

TEST_F(HudRulesTest, TheInfoLineNamesTheDaySeasonAndClockAndGoldItsCoins) {
    state().day = 12;
    state().season = "autumn";
    // Half past midnight still belongs to day 12: the clock wraps, but the day in the line is the
    // one the state holds.
    state().current_hour = 24.5;
    state().gold = 1234;
    EXPECT_EQ(info_line(state(), same), "Day 12 · Autumn · 00:30");
    EXPECT_EQ(gold_text(state(), same), "1234g");
    // Matches the unfilled patterns and the capitalised "Autumn", though the state holds "autumn".
    // So the rules must translate first and put the numbers in afterwards; a line that was already
    // filled would match nothing here and come back in English.
    const Translate zh = [](std::string_view s) -> std::string {
        if (s == INFO_LINE) return "第%d天 · %s · %s";
        if (s == GOLD_TEXT) return "%d金币";
        if (s == "Autumn") return "秋";
        return std::string(s);
    };
    EXPECT_EQ(info_line(state(), zh), "第12天 · 秋 · 00:30");
    EXPECT_EQ(gold_text(state(), zh), "1234金币");
}

TEST_F(HudRulesTest, HeartsShowUpToTheMaximumAndFillForEachChargeLeft) {
    state().max_empathy_charges = 4;
    state().empathy_charges = 2;
    // The 5 is the number of hearts to describe, not the maximum. With a maximum of 4 the fifth
    // look is still returned, but hidden.
    std::vector<HeartLook> hearts = heart_looks(state(), 5);
    // Stops the test on a wrong size, because the loop below indexes five elements.
    ASSERT_EQ(hearts.size(), 5u);
    const bool visible[] = {true, true, true, true, false};
    for (int i = 0; i < 5; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(hearts[i].visible, visible[i]);
        EXPECT_EQ(hearts[i].colour, i < 2 ? HEART_FULL : HEART_EMPTY);
    }
    EXPECT_EQ(HEART_EMPTY.a, 0.22f);
    EXPECT_EQ(HEART_EMPTY.r, HEART_FULL.r);
}

TEST_F(HudRulesTest, BadgeDotsGatherOnTheMenuButtonWhileTheMenuIsShut) {
    struct Case {
        const char* label;
        bool storybook, items, quests, menu_open;
        BadgeDots want;
    };
    // The wanted dots stand in the order journal, items, quests, menu. The menu's dot needs
    // something new and a shut menu; the other three ignore whether the menu is open, as the
    // second and third rows show.
    const Case cases[] = {
        {"nothing new", false, false, false, false, {false, false, false, false}},
        {"a storybook entry, menu shut", true, false, false, false, {true, false, false, true}},
        {"a storybook entry, menu open", true, false, false, true, {true, false, false, false}},
        {"new items", false, true, false, false, {false, true, false, true}},
        {"a quest to claim", false, false, true, false, {false, false, true, true}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        // Both lists are written in each row, empty ones too, so that nothing unseen carries over
        // from the row before.
        state().unseen_storybook =
            c.storybook ? std::vector<std::string>{"bramble"} : std::vector<std::string>{};
        state().unseen_items =
            c.items ? std::vector<std::string>{"cafe_chair"} : std::vector<std::string>{};
        BadgeDots dots = badge_dots(state(), c.quests, c.menu_open);
        EXPECT_EQ(dots.journal, c.want.journal);
        EXPECT_EQ(dots.items, c.want.items);
        EXPECT_EQ(dots.quests, c.want.quests);
        EXPECT_EQ(dots.menu, c.want.menu);
    }
}

TEST(HudMenuTest, TheOpenMenuSwapsThePlatesForTheIconRowAndALockOnAButtonOpensIt) {
    IconMenuLook shut = icon_menu_look(false);
    EXPECT_FALSE(shut.icon_row);
    EXPECT_TRUE(shut.status_plates);
    EXPECT_STREQ(shut.menu_style, "IconButton");
    IconMenuLook open = icon_menu_look(true);
    EXPECT_TRUE(open.icon_row);
    EXPECT_FALSE(open.status_plates);
    EXPECT_STREQ(open.menu_style, "PrimaryButton");

    EXPECT_FALSE(lock_opens_menu({}));
    EXPECT_FALSE(lock_opens_menu({"machine", "stove"}));
    // One matching entry is enough, wherever it stands: "door" comes first and names no button,
    // yet the menu opens.
    EXPECT_TRUE(lock_opens_menu({"door", "hud_shop"}));
    // Only a leading "hud_" names a button.
    EXPECT_FALSE(lock_opens_menu({"not_hud_shop"}));
}

TEST(HudBarsTest, ComfortGrowsFromTheCentreAndHoldsToItsRange) {
    struct Case {
        const char* label;
        int occupants;
        double total;
        std::optional<BarFill> want;
    };
    // The fill is the total shared among the occupants, divided by the range of 2.0 and held to −1
    // to 1. Two guests with −1.0 give −0.5 each, so −0.25; one guest with 9.0 gives 4.5, held to
    // 1.0. Without guests there is no average to take, hence no fill at all, which differs from
    // the 0.0 of even comfort.
    const Case cases[] = {
        {"no guests", 0, 3.0, std::nullopt},
        {"one content guest", 1, 1.0, BarFill{0.5, BAR_GOOD}},
        {"two unhappy guests", 2, -1.0, BarFill{-0.25, COMFORT_BAD}},
        {"beyond the top", 1, 9.0, BarFill{1.0, BAR_GOOD}},
        {"beyond the bottom", 2, -40.0, BarFill{-1.0, COMFORT_BAD}},
        {"even comfort", 3, 0.0, BarFill{0.0, BAR_GOOD}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        EXPECT_EQ(comfort_fill(c.occupants, c.total, 2.0), c.want);
    }
}

TEST(HudBarsTest, StaminaFillsByItsShareAndTurnsRedBrownWhileWornOut) {
    // The extra parentheses keep the comma inside the braces from splitting the macro's arguments.
    // The flag picks only the colour; the length is the share, held to 1.0 when the stamina is
    // above its maximum, as with 130 of 100.
    EXPECT_EQ(stamina_fill(50.0, 100.0, false), (BarFill{0.5, BAR_GOOD}));
    EXPECT_EQ(stamina_fill(0.0, 100.0, true), (BarFill{0.0, STAMINA_WORN}));
    // Still worn out while it climbs back, until the state clears the flag.
    EXPECT_EQ(stamina_fill(20.0, 100.0, true), (BarFill{0.2, STAMINA_WORN}));
    EXPECT_EQ(stamina_fill(130.0, 100.0, false), (BarFill{1.0, BAR_GOOD}));
}

TEST(ArrivalCardsTest, OneCardPerGuestThatFollowsItsMovesAndGoesWhenItLeaves) {
    // arrive() answers true only when it makes a new card, and leave() only when there was one to
    // take away, so a caller can tell a move or a repeated leave from a real change.
    ArrivalCards cards;
    EXPECT_TRUE(cards.arrive("reading_nook", "bramble"));
    EXPECT_TRUE(cards.arrive("moonlit_terrace", "clover"));
    // A move keeps the card in its place and names the new room.
    EXPECT_FALSE(cards.arrive("moonlit_terrace", "bramble"));
    ASSERT_EQ(cards.cards().size(), 2u);
    EXPECT_EQ(cards.cards()[0].guest_id, "bramble");
    EXPECT_EQ(cards.cards()[0].area_id, "moonlit_terrace");
    EXPECT_EQ(cards.destination("bramble"), "moonlit_terrace");

    EXPECT_TRUE(cards.leave("bramble"));
    EXPECT_FALSE(cards.leave("bramble"));
    EXPECT_EQ(cards.find("bramble"), nullptr);
    EXPECT_EQ(cards.destination("bramble"), std::nullopt);
    EXPECT_EQ(cards.cards().size(), 1u);

    // An arrival without a room has no destination, the same answer as for a guest who has no
    // card.
    cards.arrive("", "stray");
    EXPECT_EQ(cards.destination("stray"), std::nullopt);
    EXPECT_EQ(arrival_room_line(same, "Reading nook"), "📍 Reading nook");
    EXPECT_EQ(arrival_tooltip(same, "Reading nook"), "Go to Reading nook");
}

}  // namespace
}  // namespace game::test
