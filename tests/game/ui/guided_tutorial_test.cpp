/*
 * Feeds a GuidedTutorial hand-built snapshots, one update per frame, and checks the step on
 * screen, the tags it locks and the changes it asks its caller to make. A table holds, for each
 * step, how a story reaches it, how it is finished and what it locks; filling the snapshot's seen
 * list with the earlier steps lets a test begin at any point. The snapshot belongs to the test, so
 * whatever the tutorial asks for must be written back by hand before the next update, while the
 * flags live inside the tutorial and last as long as it does. The closing tests cover the
 * table-and-seat rule, and the lock view that turns locked tags into button states and a glow.
 */
#include "game/ui/guided_tutorial.h"

#include "game/ui/tutorial_lock_view.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

namespace game::test {
namespace {

using Tags = std::vector<std::string>;

bool has(const Tags& list, const std::string& id) {
    return std::find(list.begin(), list.end(), id) != list.end();
}

// Every step before `id` in the list, as a story that got that far has seen them.
Tags seen_before(const GuidedTutorial& tutorial, const std::string& id) {
    // Copies ids in list order and stops at the wanted one: "prepare_menu" gives just
    // "warm_machine", and the first step gives an empty list. An id that is not in the list never
    // stops the loop, so every step would come back as seen.
    Tags seen;
    for (const std::string& step : tutorial.step_ids()) {
        if (step == id) break;
        seen.push_back(step);
    }
    return seen;
}

TutorialSnapshot with_gifts() {
    TutorialSnapshot s;
    // The step table and the tests reach these gifts by position: entry 0 drives
    // onboarding_gift_hint_2 and entry 1 drives onboarding_gift_hint_3, so their order must stay.
    s.gifts = {{2, "Pastry Display", true, false, false},
               {3, "Picnic Blanket", false, false, false}};
    return s;
}

// Gives an empty string when no step is showing, so tests can compare ids without first checking
// that there is a step to read.
std::string on_screen(const GuidedTutorial& tutorial) {
    return tutorial.on_screen() ? tutorial.on_screen()->id : "";
}

using Change = std::function<void(TutorialSnapshot&, TutorialFlags&)>;

// One row per step. `show` and `done` are applied in turn to the same snapshot and flags, so
// `done` only needs to state what changes after the step has appeared. `lock` is compared as a
// whole list, tag order included; an empty one means the step locks nothing.
struct StepCase {
    const char* id;
    Change show;
    Change done;
    Tags lock;
};

// The rows must follow the tutorial's own order, because the first test compares them index by
// index. An empty `show` means the step appears as soon as the steps before it are seen.
const StepCase STEP_CASES[] = {
    {"warm_machine",
     [](TutorialSnapshot&, TutorialFlags&) {},
     [](TutorialSnapshot& s, TutorialFlags&) { s.coffee_machine_ready = s.stove_ready = true; },
     {"machine", "stove"}},
    {"prepare_menu",
     [](TutorialSnapshot& s, TutorialFlags&) { s.coffee_machine_ready = s.stove_ready = true; },
     [](TutorialSnapshot& s, TutorialFlags&) { s.cafe_open = true; },
     {"menu"}},
    {"decorate",
     [](TutorialSnapshot&, TutorialFlags&) {},
     [](TutorialSnapshot& s, TutorialFlags&) { s.table_and_seat_placed = true; },
     {"hud_decorate"}},
    {"exit_decorate",
     [](TutorialSnapshot& s, TutorialFlags&) { s.edit_mode = true; },
     [](TutorialSnapshot& s, TutorialFlags&) { s.edit_mode = false; },
     {"hud_decorate"}},
    {"tend_garden",
     [](TutorialSnapshot&, TutorialFlags&) {},
     [](TutorialSnapshot& s, TutorialFlags&) { s.plant_watered = true; },
     {"door"}},
    {"service_opens",
     [](TutorialSnapshot& s, TutorialFlags&) { s.garden_tended_today = true; },
     [](TutorialSnapshot& s, TutorialFlags&) { s.phase = "service"; },
     {}},
    {"patience_bar",
     [](TutorialSnapshot& s, TutorialFlags&) { s.patience_started = true; },
     [](TutorialSnapshot& s, TutorialFlags&) { s.tickets = 1; },
     {}},
    {"first_order",
     [](TutorialSnapshot& s, TutorialFlags&) { s.tickets = 2; },
     [](TutorialSnapshot&, TutorialFlags& f) { f.recipes_opened = true; },
     {"hud_recipes"}},
    {"first_dish",
     [](TutorialSnapshot& s, TutorialFlags&) { s.dish_waiting = true; },
     [](TutorialSnapshot& s, TutorialFlags&) { s.dish_collected = true; },
     {}},
    {"first_story",
     [](TutorialSnapshot&, TutorialFlags& f) { f.story_recorded = true; },
     [](TutorialSnapshot&, TutorialFlags& f) { f.journal_opened = true; },
     {"hud_journal"}},
    {"first_gift",
     [](TutorialSnapshot&, TutorialFlags&) {},
     [](TutorialSnapshot&, TutorialFlags& f) { f.gift_received = true; },
     {}},
    {"first_aura",
     [](TutorialSnapshot&, TutorialFlags& f) { f.aura_lit = true; },
     [](TutorialSnapshot&, TutorialFlags& f) { f.sense_started = true; },
     {}},
    // Shown, the shop is pending until oat milk is bought there.
    {"shop_restock",
     [](TutorialSnapshot& s, TutorialFlags&) { s.hour = 12.0; },
     [](TutorialSnapshot& s, TutorialFlags&) { s.shop_pending = false; },
     {"hud_shop"}},
    {"pilot_mode",
     [](TutorialSnapshot& s, TutorialFlags&) {
         // The day and the pilot's availability are separate snapshot fields, so the row sets
         // both.
         s.day = 2;
         s.pilot_available = true;
     },
     [](TutorialSnapshot& s, TutorialFlags&) { s.pilot_mode = true; },
     {"hud_pilot"}},
    {"rest",
     [](TutorialSnapshot& s, TutorialFlags&) { s.phase = "evening"; },
     [](TutorialSnapshot& s, TutorialFlags&) { s.phase = "morning"; },
     {}},
    {"onboarding_gift_hint_2",
     [](TutorialSnapshot& s, TutorialFlags&) { s.gifts[0].claimed = true; },
     [](TutorialSnapshot& s, TutorialFlags&) { s.gifts[0].placed = true; },
     {}},
    {"onboarding_gift_hint_3",
     [](TutorialSnapshot& s, TutorialFlags&) { s.gifts[1].claimed = true; },
     [](TutorialSnapshot& s, TutorialFlags&) { s.edit_mode = true; },
     {"hud_decorate"}},
};

TEST(GuidedTutorialTest, TheStepsComeInTheirOrderWithTheGiftHintsLast) {
    GuidedTutorial tutorial;
    const Tags ids = tutorial.step_ids();
    // Must stop the test on a mismatch, since the loop below indexes the table with positions
    // taken from the tutorial's list.
    ASSERT_EQ(ids.size(), std::size(STEP_CASES));
    for (std::size_t i = 0; i < ids.size(); ++i) EXPECT_EQ(ids[i], STEP_CASES[i].id);
}

TEST(GuidedTutorialTest, EachStepShowsWithItsLockThenEndsMarkedWhenDone) {
    for (const StepCase& c : STEP_CASES) {
        SCOPED_TRACE(c.id);
        // A fresh tutorial for each row keeps flags raised by one step from finishing or showing
        // another.
        GuidedTutorial tutorial;
        TutorialSnapshot s = with_gifts();
        s.seen = seen_before(tutorial, c.id);
        c.show(s, tutorial.flags());
        TutorialChange shown = tutorial.update(s);
        ASSERT_EQ(on_screen(tutorial), c.id);
        EXPECT_EQ(shown.bar, HintBarChange::SHOW);
        // Showing a step records nothing; its mark comes only once the goal is reached.
        EXPECT_TRUE(shown.marks.empty());
        EXPECT_EQ(tutorial.lock(), c.lock);
        EXPECT_FALSE(tutorial.on_screen()->text.empty());
        EXPECT_FALSE(tutorial.on_screen()->icon.empty());
        // The tutorial only asks for the pending shop. Without writing it back, the next update
        // would see shop_pending false, which is the very change the shop row uses to end its
        // step.
        if (shown.set_shop_pending) s.shop_pending = true;

        // Not yet done: it stays, the same frame after frame.
        TutorialChange waiting = tutorial.update(s);
        EXPECT_EQ(on_screen(tutorial), c.id);
        EXPECT_EQ(waiting.bar, HintBarChange::NONE);

        c.done(s, tutorial.flags());
        TutorialChange ended = tutorial.update(s);
        // Only the first mark is compared, because the update that ends a step also walks on to
        // the ones after it.
        EXPECT_EQ(ended.marks.front(), c.id);
        EXPECT_NE(on_screen(tutorial), c.id);
        // If a later step took the screen at once, the bar and the lock belong to that step, so
        // these checks apply only when nothing followed.
        if (!tutorial.on_screen()) {
            EXPECT_EQ(ended.bar, HintBarChange::HIDE);
            EXPECT_TRUE(tutorial.lock().empty());
        }
    }
}

TEST(GuidedTutorialTest, AStepAlreadyDoneWhenItsTurnComesIsMarkedWithoutShowing) {
    for (const StepCase& c : STEP_CASES) {
        // Their goal ends their showing, or is reached only once they have been shown.
        const Tags never_done_first = {"warm_machine", "exit_decorate", "service_opens",
                                       "shop_restock", "rest",          "onboarding_gift_hint_3"};
        // For exit_decorate, `show` turns edit mode on and `done` turns it off again, so applying
        // both before the first update would leave no trace that the step was ever due.
        if (has(never_done_first, c.id)) continue;
        SCOPED_TRACE(c.id);
        GuidedTutorial tutorial;
        TutorialSnapshot s = with_gifts();
        s.seen = seen_before(tutorial, c.id);
        c.show(s, tutorial.flags());
        // Both changes land before the first update, so the step is due and finished in the same
        // frame and must be passed over.
        c.done(s, tutorial.flags());
        TutorialChange change = tutorial.update(s);
        EXPECT_TRUE(has(change.marks, c.id));
        EXPECT_NE(on_screen(tutorial), c.id);
    }
}

TEST(GuidedTutorialTest, ANewStoryStartsWithTheMachineAndStoveHintAndNothingElseUsable) {
    GuidedTutorial tutorial;
    tutorial.update(TutorialSnapshot{});
    EXPECT_EQ(on_screen(tutorial), "warm_machine");
    EXPECT_EQ(tutorial.on_screen()->icon, "☕");
    // The tags "machine" and "stove" belong to no button, so the whole view comes back refused.
    // Time 0 is a fair moment to test the tint: a glowing button would then differ from NO_TINT.
    for (const LockedButtonLook& look : lock_view(tutorial.lock(), 0.0)) {
        SCOPED_TRACE(std::string(look.button));
        EXPECT_FALSE(look.allowed);
        EXPECT_EQ(look.tint, NO_TINT);
    }
}

TEST(GuidedTutorialTest, APanelPutsTheHintAwayAndItsGoalReachedInsideIsMarkedSilently) {
    GuidedTutorial tutorial;
    TutorialSnapshot s;
    s.seen = seen_before(tutorial, "first_order");
    s.tickets = 1;
    tutorial.update(s);
    ASSERT_EQ(on_screen(tutorial), "first_order");

    // The Journal press, then the journal holds the screen.
    tutorial.flags().recipes_opened = tutorial.flags().journal_opened = true;
    // The goal flag is already up when the panel takes the screen. The step is hidden and the lock
    // released, but the mark waits until the panel has closed.
    s.interaction_active = true;
    TutorialChange away = tutorial.update(s);
    EXPECT_EQ(away.bar, HintBarChange::HIDE);
    EXPECT_TRUE(away.marks.empty());
    EXPECT_FALSE(tutorial.on_screen());
    EXPECT_TRUE(tutorial.lock().empty());
    // While the panel shows nothing else is walked to.
    s.dish_waiting = true;
    // A waiting dish makes first_dish due, yet the walk through the steps stands still while the
    // interaction lasts.
    EXPECT_TRUE(tutorial.update(s).marks.empty());
    EXPECT_FALSE(tutorial.on_screen());

    s.interaction_active = false;
    TutorialChange back = tutorial.update(s);
    // One update marks first_order and goes on to first_dish, whose dish is still waiting. The
    // walk stops there, so first_story is not marked although journal_opened is already set.
    EXPECT_EQ(back.marks, Tags{"first_order"});
    EXPECT_EQ(on_screen(tutorial), "first_dish");
}

TEST(GuidedTutorialTest, AHiddenStepWhoseGoalIsNotReachedComesBack) {
    GuidedTutorial tutorial;
    TutorialSnapshot s;
    tutorial.update(s);
    s.interaction_active = true;
    tutorial.update(s);
    s.interaction_active = false;
    TutorialChange back = tutorial.update(s);
    // Being hidden is not being finished: the step leaves no mark, and the bar has to be asked for
    // again.
    EXPECT_TRUE(back.marks.empty());
    EXPECT_EQ(back.bar, HintBarChange::SHOW);
    EXPECT_EQ(on_screen(tutorial), "warm_machine");
}

TEST(GuidedTutorialTest, AJournalOpenedEarlierInTheRunRecordsTheStoryStepUnseen) {
    GuidedTutorial tutorial;
    TutorialSnapshot s;
    s.seen = seen_before(tutorial, "first_story");
    // Flags stay up between updates, so a journal opened before any story was recorded still
    // counts. With both flags set, the step is due and done at its first look.
    tutorial.flags().journal_opened = true;
    tutorial.flags().story_recorded = true;
    TutorialChange change = tutorial.update(s);
    EXPECT_EQ(change.marks.front(), "first_story");
    EXPECT_NE(on_screen(tutorial), "first_story");
}

TEST(GuidedTutorialTest, DismissingTheShopStepGivesTheBundleAndLeavesTheShopUnguided) {
    GuidedTutorial tutorial;
    TutorialSnapshot s;
    s.seen = seen_before(tutorial, "shop_restock");
    s.hour = 13.0;
    TutorialChange shown = tutorial.update(s);
    ASSERT_EQ(on_screen(tutorial), "shop_restock");
    // Showing the step makes two changes, the request for a pending shop and the armed guide. The
    // bundle is claimed only when the step is dismissed.
    EXPECT_TRUE(shown.set_shop_pending);
    EXPECT_TRUE(tutorial.flags().shop_guide_armed);
    EXPECT_FALSE(shown.claim_shop_bundle);

    // Dismissing takes effect without another update: the returned change carries the mark, the
    // bundle and the hidden bar, and the caller has to apply it just like one from update.
    TutorialChange closed = tutorial.dismiss();
    EXPECT_EQ(closed.marks, Tags{"shop_restock"});
    EXPECT_TRUE(closed.claim_shop_bundle);
    EXPECT_EQ(closed.bar, HintBarChange::HIDE);
    EXPECT_FALSE(tutorial.on_screen());
    // Nothing on screen: a second press gives nothing.
    TutorialChange again = tutorial.dismiss();
    EXPECT_TRUE(again.marks.empty());
    EXPECT_FALSE(again.claim_shop_bundle);
}

TEST(GuidedTutorialTest, AReloadBeforeTheOatMilkShowsTheShopStepAgainAndArmsItAnew) {
    TutorialSnapshot s;
    {
        GuidedTutorial before;
        // This first tutorial only supplies the step ids. The seen list ends before shop_restock
        // because that step was never marked, which is why the new run shows it again.
        s.seen = seen_before(before, "shop_restock");
    }
    s.hour = 12.0;
    // The pending flag is not saved, so a fresh run starts without it.
    s.shop_pending = false;
    GuidedTutorial after;
    TutorialChange shown = after.update(s);
    EXPECT_EQ(on_screen(after), "shop_restock");
    EXPECT_TRUE(shown.set_shop_pending);
    // Writes the request back as the caller would; with the shop pending, the step holds through
    // the next update.
    s.shop_pending = true;
    after.update(s);
    EXPECT_EQ(on_screen(after), "shop_restock");
}

TEST(GuidedTutorialTest, TheFirstGiftStepHoldsTheLaterOnesAndSetsTheCertainGift) {
    GuidedTutorial tutorial;
    TutorialSnapshot s;
    s.seen = seen_before(tutorial, "first_gift");
    TutorialChange shown = tutorial.update(s);
    ASSERT_EQ(on_screen(tutorial), "first_gift");
    EXPECT_TRUE(shown.set_gift_pending);
    // The lit aura makes first_aura due, and the hour set next is past the 12.0 at which
    // shop_restock shows. Neither may overtake first_gift, since steps are taken in list order.
    tutorial.flags().aura_lit = true;
    s.hour = 15.0;
    TutorialChange held = tutorial.update(s);
    EXPECT_EQ(on_screen(tutorial), "first_gift");
    EXPECT_TRUE(held.marks.empty());
    tutorial.flags().gift_received = true;
    tutorial.update(s);
    // The aura flag raised earlier is still up, so the next step appears in the same update that
    // ends the gift step.
    EXPECT_EQ(on_screen(tutorial), "first_aura");
}

TEST(GuidedTutorialTest, RestOnAnyEveningRecordsTheStepWhichStaysUntilTheEveningEnds) {
    GuidedTutorial tutorial;
    // Day five: the step never shows, yet the press records it.
    EXPECT_EQ(tutorial.rest_pressed({"warm_machine"}).marks, Tags{"rest"});
    // With "rest" already in the seen list, the press returns no mark, so the step is not recorded
    // twice.
    EXPECT_TRUE(tutorial.rest_pressed({"rest"}).marks.empty());

    TutorialSnapshot s;
    s.seen = seen_before(tutorial, "rest");
    s.phase = "evening";
    tutorial.update(s);
    ASSERT_EQ(on_screen(tutorial), "rest");
    // Stores the mark as a caller would. A step already on screen is not removed for being in the
    // seen list; this one leaves when the phase changes.
    s.seen.push_back("rest");
    tutorial.rest_pressed(s.seen);
    tutorial.update(s);
    EXPECT_EQ(on_screen(tutorial), "rest");
    s.phase = "morning";
    tutorial.update(s);
    EXPECT_NE(on_screen(tutorial), "rest");

    TutorialSnapshot later;
    // Rest is unseen here and the phase is evening, just as when the step appeared above, so the
    // day is what keeps it away.
    later.day = 2;
    later.phase = "evening";
    later.seen = seen_before(tutorial, "rest");
    tutorial.update(later);
    EXPECT_NE(on_screen(tutorial), "rest");
}

TEST(GuidedTutorialTest, TheHourlessGiftHintLocksDecorateOnlyWhileNoGuestIsAbout) {
    GuidedTutorial tutorial;
    TutorialSnapshot s = with_gifts();
    s.seen = seen_before(tutorial, "onboarding_gift_hint_3");
    s.gifts[1].claimed = true;
    tutorial.update(s);
    ASSERT_EQ(on_screen(tutorial), "onboarding_gift_hint_3");
    EXPECT_EQ(tutorial.on_screen()->text_value, "Picnic Blanket");
    EXPECT_EQ(tutorial.lock(), Tags{"hud_decorate"});
    // Guests about: edit mode is refused, and a stopped clock would keep them forever.
    s.guests_active = true;
    // The lock is worked out again on each update, so it opens and closes with the guests while
    // the step itself need not change.
    tutorial.update(s);
    EXPECT_TRUE(tutorial.lock().empty());
    s.guests_active = false;
    tutorial.update(s);
    EXPECT_EQ(tutorial.lock(), Tags{"hud_decorate"});

    // Day two's gift comes during service and never stops the clock.
    GuidedTutorial day_two;
    TutorialSnapshot t = with_gifts();
    t.seen = seen_before(day_two, "onboarding_gift_hint_2");
    t.gifts[0].claimed = true;
    day_two.update(t);
    ASSERT_EQ(on_screen(day_two), "onboarding_gift_hint_2");
    EXPECT_EQ(day_two.on_screen()->text_value, "Pastry Display");
    EXPECT_TRUE(day_two.lock().empty());
    // In edit mode the hint is not shown at all.
    GuidedTutorial editing;
    t.edit_mode = true;
    editing.update(t);
    EXPECT_NE(on_screen(editing), "onboarding_gift_hint_2");
}

TEST(GuidedTutorialTest, ATableAndASeatInAnyAreaCountBareIdsIncluded) {
    // Sets only the id and the area and leaves the other fields at their defaults.
    const auto piece = [](const char* id, const char* area) {
        PlacedDecor d;
        d.item_id = id;
        d.area = area;
        return d;
    };
    struct Case {
        const char* label;
        std::vector<PlacedDecor> placed;
        bool want;
    };
    // One table and one seat are enough, wherever they stand: a café table in main_room and a
    // rocking chair in reading_nook count together. Either half alone does not, and a fern is no
    // seat.
    const Case cases[] = {
        {"nothing", {}, false},
        {"café table and chair",
         {piece("cafe_table", "main_room"), piece("cafe_chair", "main_room")},
         true},
        {"patio table and garden bench",
         {piece("patio_table_wood", "garden_patio"), piece("garden_bench", "garden_patio")},
         true},
        {"a table alone",
         {piece("cafe_table", "main_room"), piece("potted_fern", "main_room")},
         false},
        {"a seat alone", {piece("sofa", "reading_nook")}, false},
        {"table and chair in different rooms",
         {piece("cafe_table", "main_room"), piece("rocking_chair", "reading_nook")},
         true},
        {"bare ids",
         {PlacedDecor::from_json("cafe_table"), PlacedDecor::from_json("cafe_chair")},
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        EXPECT_EQ(table_and_seat_placed(c.placed), c.want);
    }
}

TEST(TutorialLockViewTest, EachButtonIsAllowedByAnyOfItsTagsAndGlowsOnlyUnderALock) {
    // `allowed` and `disable` are not opposites. Under a lock that refuses them, Rest and Pilot
    // have both false, so a caller that reads only `disable` would miss that they are refused.
    struct Want {
        const char* button;
        bool allowed;
        bool disable;
    };
    struct Case {
        const char* label;
        Tags lock;
        // May name only some of the six buttons; those left out are not checked for that case.
        std::vector<Want> want;
        // Whether the allowed buttons are tinted. It is false without a lock, although every
        // button is allowed then.
        bool glows;
    };
    // Journal is allowed by "hud_journal" and also by "hud_recipes", which is why a button has to
    // be matched against several tags.
    const Case cases[] = {
        {"no lock",
         {},
         {{"Decorate", true, false},
          {"Journal", true, false},
          {"Shop", true, false},
          {"Items", true, false},
          {"Rest", true, false},
          {"Pilot", true, false}},
         false},
        {"the machine and the stove",
         {"machine", "stove"},
         {{"Decorate", false, true},
          {"Journal", false, true},
          {"Shop", false, true},
          {"Items", false, true},
          {"Rest", false, false},
          {"Pilot", false, false}},
         false},
        {"the storybook",
         {"hud_journal"},
         {{"Decorate", false, true},
          {"Journal", true, false},
          {"Shop", false, true},
          {"Items", false, true},
          {"Rest", false, false},
          {"Pilot", false, false}},
         true},
        {"the recipes", {"hud_recipes"}, {{"Journal", true, false}, {"Shop", false, true}}, true},
        {"the pilot", {"hud_pilot"}, {{"Pilot", true, false}, {"Decorate", false, true}}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        const std::vector<LockedButtonLook> looks = lock_view(c.lock, 0.0);
        // Refused buttons stay in the list, so its length is the same under any of these locks.
        ASSERT_EQ(looks.size(), 6u);
        for (const Want& w : c.want) {
            SCOPED_TRACE(w.button);
            // Looks the button up by name, so the test does not depend on the order of the view.
            // The assertion after it guards the reads that follow.
            auto look = std::find_if(looks.begin(), looks.end(), [&w](const LockedButtonLook& l) {
                return l.button == w.button;
            });
            ASSERT_NE(look, looks.end());
            EXPECT_EQ(look->allowed, w.allowed);
            EXPECT_EQ(look->disable, w.disable);
            // A tint is expected only where the case glows and this button is allowed: under
            // "hud_pilot" the Pilot button is tinted and Decorate is not.
            EXPECT_EQ(look->tint == NO_TINT, !(c.glows && w.allowed));
        }
    }
}

TEST(TutorialLockViewTest, TheGlowSwingsBetweenGoldAndWhite) {
    const double pi = std::acos(-1.0);
    // Allows for float rounding with a small tolerance per channel, and does not compare alpha.
    const auto near = [](engine::Color a, engine::Color b) {
        return std::abs(a.r - b.r) < 1e-5f && std::abs(a.g - b.g) < 1e-5f &&
               std::abs(a.b - b.b) < 1e-5f;
    };
    // The sample times fit a sine of 5t. At 3π/10 it is sin(3π/2) = -1, full gold; at π/10 it is
    // sin(π/2) = 1, no tint; at 0 it is 0, a colour between the two.
    EXPECT_TRUE(near(glow_colour(3 * pi / 10), GLOW_GOLD));
    EXPECT_TRUE(near(glow_colour(pi / 10), NO_TINT));
    EXPECT_TRUE(near(glow_colour(0.0), engine::Color{1.0f, 0.925f, 0.725f}));
    // A whole swing takes 2π/5 seconds, about 1.26 s.
    EXPECT_TRUE(near(glow_colour(0.3), glow_colour(0.3 + 2 * pi / 5)));
}

}  // namespace
}  // namespace game::test
