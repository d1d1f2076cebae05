/*
 * Checks how a purchase is priced and limited, first on the quote alone and then through the popup
 * a player clicks. The quote tests build small fact sets and read back the quantity, totals,
 * colours and captions. The popup tests open an item over a loaded story, click the steps, slider
 * and buttons, and read the labels by their path in the layout. A confirmed purchase reaches the
 * tests as a signal, which the fixture collects for comparison. Gold, day and upgrades are set on
 * the story's state before the popup opens, since its texts are checked against them.
 */
#include "game/ui/purchase_popup.h"

#include "engine/ui/slider.h"
#include "game/state/game_state.h"
#include "tests/game/ui/english_left.h"
#include "tests/game/ui/story_panel_fixture.h"

#include <gtest/gtest.h>

#include <tuple>
#include <vector>

namespace game::test {
namespace {

// Hands each text back unchanged, so the quote tests compare against the English source strings
// and need no locale.
const Translate SOURCE = [](std::string_view text) { return std::string(text); };

// Fills only what every quote here needs. Category, owned and pending stay at their defaults
// unless a test sets them, and the fixed id and name are never checked.
QuoteFacts facts_of(const char* type, int unit_price) {
    QuoteFacts facts;
    facts.item_id = "thing";
    facts.name = "Thing";
    facts.item_type = type;
    facts.unit_price = unit_price;
    return facts;
}

// Each case sets a starting quantity and then steps from it. A step past a limit stops at the
// limit instead of being dropped: 95 + 10 gives 99, and 1 - 10 gives 1. An upgrade has a maximum
// of 1, so even +1 leaves it there.
TEST(PurchaseQuoteTest, QuantityStaysBetweenOneAndTheTypesMaximum) {
    struct Case {
        const char* type;
        int from;
        int delta;
        int expected;
    };
    const Case cases[] = {
        {"ingredient", 1, -10, 1},  {"ingredient", 1, -1, 1},  {"ingredient", 1, 1, 2},
        {"ingredient", 95, 10, 99}, {"ingredient", 98, 1, 99}, {"furniture", 12, -10, 2},
        {"upgrade", 1, 1, 1},       {"upgrade", 1, 10, 1},
    };
    for (const Case& c : cases) {
        PurchaseQuote quote(facts_of(c.type, 5));
        quote.set_quantity(c.from);
        quote.step(c.delta);
        EXPECT_EQ(quote.quantity(), c.expected) << c.type << " " << c.from << " by " << c.delta;
    }
    // set_quantity() keeps the range by itself, without going through step(): 250 comes down to
    // MAX_QTY and -3 comes up to 1.
    PurchaseQuote slid(facts_of("seed", 5));
    slid.set_quantity(250);
    EXPECT_EQ(slid.quantity(), PurchaseQuote::MAX_QTY);
    slid.set_quantity(-3);
    EXPECT_EQ(slid.quantity(), 1);
}

// At 20g each, two cost 40 and leave 10 of 50 gold. Three cost 60, and the balance is then shown
// as a negative amount, -10g, rather than stopping at zero.
TEST(PurchaseQuoteTest, BalanceShowsWhatIsLeftAndTurnsRedWhenShort) {
    PurchaseQuote quote(facts_of("ingredient", 20));
    quote.set_quantity(2);
    EXPECT_EQ(quote.total_line(SOURCE), "40g");
    EXPECT_EQ(quote.balance_line(SOURCE, 50), "10g");
    EXPECT_TRUE(quote.affordable(50));
    EXPECT_EQ(quote.balance_color(50), PurchaseQuote::VALUE_OK);
    quote.set_quantity(3);
    EXPECT_EQ(quote.balance_line(SOURCE, 50), "-10g");
    EXPECT_FALSE(quote.affordable(50));
    EXPECT_EQ(quote.balance_color(50), PurchaseQuote::VALUE_BAD);
    // Gold equal to the total is enough: 60 - 60 leaves 0 and still counts as affordable.
    EXPECT_TRUE(quote.affordable(60));
    EXPECT_EQ(quote.confirm_caption(SOURCE), "Buy 3");
}

// An ingredient's tag is its category with underscores turned to spaces and words capitalised, and
// is empty without a category. Furniture, decorations and seeds are tagged by type instead. The
// "on the way" part appears only when something is pending, and an upgrade replaces the whole
// owned line with its own text.
TEST(PurchaseQuoteTest, TagAndOwnedLineFollowTheEntry) {
    struct Case {
        const char* type;
        const char* category;
        int owned;
        int pending;
        const char* tag;
        const char* owned_line;
    };
    const Case cases[] = {
        {"ingredient", "herb_floral", 4, 0, "Herb Floral", "You own 4"},
        {"ingredient", "", 0, 0, "", "You own 0"},
        {"furniture", "", 2, 3, "Furniture", "You own 2 (+3 on the way)"},
        {"decoration", "", 0, 1, "Decor", "You own 0 (+1 on the way)"},
        {"seed", "", 1, 0, "Seed", "You own 1"},
        {"upgrade", "", 0, 0, "", "One-time café expansion"},
    };
    for (const Case& c : cases) {
        QuoteFacts facts = facts_of(c.type, 10);
        facts.category = c.category;
        facts.owned = c.owned;
        facts.pending = c.pending;
        const PurchaseQuote quote(facts);
        EXPECT_EQ(quote.tag(SOURCE), c.tag) << c.type;
        EXPECT_EQ(quote.owned_line(SOURCE), c.owned_line) << c.type;
    }
}

// The popup over the shipped catalogue and a story, its buttons clicked as the player would.
class PurchasePopupTest : public StoryPanelTest<PurchasePopup> {
  protected:
    // The listener is connected before any popup is opened, so no confirmation can be missed. It
    // stores what it hears and buys nothing, which lets the tests tell the popup's own effects
    // from a purchase.
    void SetUp() override {
        open_story("stocked_kitchen.json");
        panel().confirmed.connect(
            [this](const std::string& id, int quantity, const std::string& type, int price) {
                heard.emplace_back(id, quantity, type, price);
            });
    }
    // Looks the item up by id in the story's state, then runs a frame so that labels are read and
    // buttons clicked only after the popup has had one.
    void open(const char* id, const char* type) {
        panel().open(state().get_item_by_id(id), type);
        frame();
    }
    std::string line(const char* part) const {
        return shown(std::string("PopupLayout/Center/Plate/Column/") + part);
    }

    // One entry per confirmation, in order: item id, quantity, type and the price of a single
    // unit.
    std::vector<std::tuple<std::string, int, std::string, int>> heard;
};

// Checks the arrival text twice: against a fixed sentence, and against the day the pantry really
// gives a delivery queued for the same item. If the two rules drift apart, the second check fails
// even when the sentence still looks right.
TEST_F(PurchasePopupTest, ArrivalLineReadsTheDeliveryQueuesRule) {
    struct Case {
        const char* id;
        const char* type;
        int day;
        bool fast;
        const char* line;
    };
    const Case cases[] = {
        {"cafe_chair", "furniture", 4, false, "Arrives in 2 days — Day 6"},
        {"cafe_chair", "furniture", 4, true, "Arrives next morning — Day 5"},
        {"oat_milk", "ingredient", 1, false, "Arrives next morning — Day 2"},
        {"chamomile_seeds", "seed", 7, false, "Arrives next morning — Day 8"},
        {"unlock_reading_nook", "upgrade", 3, false, "Opens right away"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        state().day = c.day;
        // Cleared for every case so that the courier upgrade from one case can't speed up the
        // next.
        state().purchased_upgrades.clear();
        if (c.fast) state().purchased_upgrades.push_back("express_courier");
        open(c.id, c.type);
        EXPECT_EQ(line("Arrival"), c.line);
        // An upgrade opens right away, so there is no delivery day to compare.
        if (std::string(c.type) == "upgrade") continue;
        // Emptying the queue first makes entry 0 the delivery queued on the next line.
        state().pending_deliveries.clear();
        state().pantry().queue_delivery(c.id, 1, c.type);
        // The leading space makes the whole number match: " 6" fits "Day 6" but not "Day 16".
        const std::string day = " " + std::to_string(state().pending_deliveries.at(0).arrives_day);
        EXPECT_TRUE(line("Arrival").ends_with(day));
    }
}

// Follows one quantity through all the controls: 1 stays 1 after -10, then becomes 11 and 12, the
// slider takes it to 95, +10 stops at 99 and -1 gives 98. The total is 98 × 4 = 392.
TEST_F(PurchasePopupTest, StepButtonsAndSliderSetTheQuantityAndConfirmAnnouncesIt) {
    state().gold = 1000;
    open("oat_milk", "ingredient");
    EXPECT_TRUE(panel().is_open());
    EXPECT_EQ(line("Head/Info/UnitPrice"), "4g each");
    click(panel().step_button(-10));
    EXPECT_EQ(panel().quote()->quantity(), 1);
    click(panel().step_button(10));
    click(panel().step_button(1));
    EXPECT_EQ(line("Quantity/Count"), "12");
    EXPECT_EQ(panel().slider()->value(), 12);
    // The slider has to pass its value on to the quote. If it only moved itself, the next +10
    // would start from 12 and give 22, not 99.
    panel().slider()->set_value(95);
    click(panel().step_button(10));
    EXPECT_EQ(panel().quote()->quantity(), 99);
    click(panel().step_button(-1));
    EXPECT_EQ(line("TotalRow/Total"), "392g");
    EXPECT_EQ(line("Buttons/Confirm"), "Buy 98");
    click(panel().confirm_button());
    EXPECT_FALSE(panel().is_open());
    ASSERT_EQ(heard.size(), 1u);
    EXPECT_EQ(heard[0], std::make_tuple("oat_milk", 98, "ingredient", 4));
    // Confirming only announces the purchase. Taking the gold and queueing the delivery are left
    // to whoever listens, so both are unchanged here.
    EXPECT_EQ(state().gold, 1000);
    EXPECT_TRUE(state().pending_deliveries.empty());
}

TEST_F(PurchasePopupTest, ConfirmIsRefusedOnceTheGoldFallsShort) {
    state().gold = 50;
    // A chair at 35: one leaves 15, two would leave -20.
    open("cafe_chair", "furniture");
    EXPECT_EQ(panel().balance_label()->shown_text(), "15g");
    EXPECT_EQ(panel().balance_label()->font_color(), PurchaseQuote::VALUE_OK);
    click(panel().step_button(1));
    EXPECT_EQ(panel().balance_label()->shown_text(), "-20g");
    EXPECT_EQ(panel().balance_label()->font_color(), PurchaseQuote::VALUE_BAD);
    EXPECT_TRUE(panel().confirm_button()->is_disabled());
    // A click on the disabled button must neither announce a purchase nor close the popup.
    click(panel().confirm_button());
    EXPECT_TRUE(heard.empty());
    EXPECT_TRUE(panel().is_open());
}

TEST_F(PurchasePopupTest, AnUpgradeIsBoughtOnceAndCancellingAnnouncesNothing) {
    state().gold = 5000;
    open("unlock_reading_nook", "upgrade");
    EXPECT_EQ(line("Head/Info/Owned"), "One-time café expansion");
    EXPECT_EQ(line("Head/Info/TagChip/Tag"), "Expansion");
    // Goes through the popup's own list of steps, so a step added there is covered too. Each is
    // clicked even though it is disabled, to show that the quantity really can't move.
    for (const auto& step : PurchasePopup::STEPS) {
        EXPECT_TRUE(panel().step_button(step.delta)->is_disabled());
        click(panel().step_button(step.delta));
    }
    click(panel().slider());
    EXPECT_EQ(panel().quote()->quantity(), 1);
    EXPECT_EQ(line("Quantity/Count"), "1");
    click(panel().cancel_button());
    EXPECT_FALSE(panel().is_open());
    EXPECT_TRUE(heard.empty());
    EXPECT_EQ(state().gold, 5000);
    EXPECT_TRUE(state().pending_deliveries.empty());
    // The next item opens at 1 with its steps working again; without a tag, no chip.
    panel().open(Record{{"id", "plain_flour"}, {"name", "Plain flour"}, {"price", 3}},
                 "ingredient");
    // This item is a hand-built record, not one looked up by id, so the open() helper doesn't fit
    // and the frame is run here.
    frame();
    EXPECT_FALSE(panel().step_button(1)->is_disabled());
    EXPECT_EQ(panel().quote()->quantity(), 1);
    EXPECT_FALSE(part("PopupLayout/Center/Plate/Column/Head/Info/TagChip")->is_visible());
}

TEST_F(PurchasePopupTest, ReadsInChinese) {
    services->locale().set_language("zh", false);
    state().day = 4;
    state().gold = 50;
    open("cafe_chair", "furniture");
    click(panel().step_button(1));
    EXPECT_EQ(line("Arrival"), "两天后送达——第6天");
    // The count is taken from the pantry, so the check doesn't depend on how many chairs the story
    // starts with.
    EXPECT_EQ(line("Head/Info/Owned"),
              "已拥有" +
                  std::to_string(state().pantry().get_owned_count("cafe_chair", "furniture")) +
                  "个");
    EXPECT_EQ(line("Buttons/Confirm"), "购买2个");
    // Looks over the panel as a whole, which catches English left in labels that have no check of
    // their own. The upgrade is opened as well because it shows texts that furniture doesn't.
    EXPECT_EQ(english_left(panel(), translation_), std::vector<std::string>{});
    open("unlock_reading_nook", "upgrade");
    EXPECT_EQ(english_left(panel(), translation_), std::vector<std::string>{});
}

}  // namespace
}  // namespace game::test
