/*
 * Plays whole rounds of bartending on a BarSession without any panel, from the order to the paid
 * or delivered drink. A round runs in a fixed order: pour the ingredients, press the main button
 * to reach the meter, shake or stir, prepare the glass, serve, then press once more to hand over
 * or move on. The session reaches stock, payment, sound and meter settings through ports tied to
 * the fixture's members, so a test changes its surroundings and reads the effects there. Grading
 * is also checked on its own, through static functions that need no session.
 */
#include "game/ui/bar_session.h"

#include "engine/core/rng.h"
#include "game/state/count_map.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace game::test {
namespace {

using Tier = BarSession::Tier;
using Move = BarSession::Move;

// A shaken drink with two steps, a stirred one without any, and a stray bottle.
CocktailData bar_data() {
    // Fizz names no technique and counts as shaken. Still has no steps, so its glass is ready as
    // soon as the stirring is graded. Gin is pure red and tonic pure green, which makes their
    // blend exact, and 17 is a price whose 80 % needs rounding.
    return CocktailData::from_json(Record::parse(R"({
        "bottles": [{"id": "gin", "name": "Gin", "colour": "#ff0000"},
                    {"id": "rum", "name": "Rum", "colour": "#0000ff"}],
        "mixers": [{"id": "tonic", "name": "Tonic", "colour": "#00ff00"}],
        "prep_items": [{"id": "add_ice", "name": "Ice", "step_text": "Add ice"},
                       {"id": "olive", "name": "Olive", "step_text": "Spear an olive"}],
        "cocktails": [
            {"id": "fizz", "name": "Fizz", "ingredients": ["gin", "tonic"], "prep": ["add_ice", "olive"],
             "glass": "highball", "price": 20},
            {"id": "still", "name": "Still", "ingredients": ["rum"], "technique": "stir", "price": 17}],
        "glasses": {"highball": {"name": "tall glass"}}
    })"));
}

// One call of the pay port, kept so that a test can tell both how often and how much was paid.
struct Paid {
    int gold = 0, stars = 0;
};

class BarSessionTest : public ::testing::Test {
  protected:
    BarSessionTest() : data_(bar_data()), session_(data_, ports()) {
        stock_ = {{"gin", 3}, {"rum", 1}, {"tonic", 2}};
        // Each announcement becomes one string of guest, drink, stars and gold, such as "mochi
        // fizz 3 20", so a test can compare the whole list at once.
        session_.drink_mixed.connect(
            [this](const std::string& guest, const std::string& id, int stars, int gold) {
                mixed_.push_back(guest + " " + id + " " + std::to_string(stars) + " " +
                                 std::to_string(gold));
            });
    }

    // The ports capture the fixture and read its members at each call, so a change to stock_ or
    // ease_ in mid-test takes effect without reopening the session.
    BarPorts ports() {
        BarPorts p;
        p.stock = [this](std::string_view id) { return stock_.get(id); };
        p.consume = [this](const std::vector<std::string>& ids) {
            // Takes one unit for each id listed and stops at zero, so stock never turns negative.
            for (const std::string& id : ids) stock_.set(id, std::max(0, stock_.get(id) - 1));
        };
        p.pay = [this](int gold, int stars) { paid_.push_back({gold, stars}); };
        p.play = [this](std::string_view name, double) { sounds_.emplace_back(name); };
        p.meter_ease = [this] { return ease_; };
        p.perfect_bonus = [this] { return bonus_; };
        p.rng = &rng_;
        return p;
    }

    void open(std::vector<BarOrder> orders) { session_.open(orders); }
    void open_fizz(const std::string& guest = "mochi") { open({{guest, "fizz", "Mochi"}}); }

    // Shakes straight to the power wanted and pours.
    void shake_to(double power) {
        while (session_.power() < power) session_.press_main();
        // The presses overshoot, and the marker is then left to fall back. With 74 reached and 70
        // wanted, at ease 1, that takes 4 / 11 ≈ 0.36 seconds. A shaken drink must already be on
        // the meter: where presses add no power, the loop above would not end.
        session_.advance((session_.power() - power) / BarSession::SHAKE_DECAY / ease_);
        session_.pour_into_glass();
    }

    // The last press leaves the mixing phase, which works because both ingredients are in with no
    // spill. The drink is then on the meter with no power yet.
    void mix_fizz() {
        session_.pour("gin");
        session_.pour("tonic");
        session_.press_main();
    }

    void stir_for(double seconds, double dt = 1.0 / 60.0) {
        session_.press_main();
        // The small margin keeps rounding from adding a step. 2.5 seconds are 150 steps of half a
        // point each; a sum that ended just short of 2.5 would run a 151st and give 75.5 instead
        // of 75.
        for (double t = 0; t < seconds - 1e-9; t += dt) session_.advance(dt);
        session_.release_main();
    }

    CocktailData data_;
    CountMap stock_;
    double ease_ = 1.0, bonus_ = 0.0;
    engine::Rng rng_{7};
    std::vector<std::string> sounds_, mixed_;
    std::vector<Paid> paid_;
    // Declared last, so the members that ports() refers to, the random generator among them, are
    // built before the session and outlive it.
    BarSession session_;
};

TEST(BarStars, FollowTheQualityForEveryTierSpillAndWrongStepCount) {
    // Rows: perfect, good, rough; each with 0, 1 and 2 spills; columns 0, 1, 2 wrong steps.
    const int stars[3][3][3] = {{{3, 3, 2}, {3, 2, 2}, {2, 2, 1}},
                                {{3, 2, 2}, {2, 2, 1}, {2, 1, 1}},
                                {{2, 1, 1}, {1, 1, 1}, {1, 1, 1}}};
    const Tier tiers[] = {Tier::PERFECT, Tier::GOOD, Tier::ROUGH};
    for (int t = 0; t < 3; ++t)
        for (int spills = 0; spills < 3; ++spills)
            for (int wrong = 0; wrong < 3; ++wrong) {
                // The score is kept to check the cap further down: there 2 spills become 5 and 2
                // wrong steps become 4, and the result must be exactly the same.
                const double q = BarSession::quality(tiers[t], spills, wrong);
                EXPECT_EQ(BarSession::stars_of(q), stars[t][spills][wrong])
                    << "tier row " << t << ", " << spills << " spills, " << wrong << " wrong";
                // More than two counts no further.
                EXPECT_EQ(
                    BarSession::quality(tiers[t], spills == 2 ? 5 : spills, wrong == 2 ? 4 : wrong),
                    q);
            }
}

TEST(BarBands, GradeWithTheEndsIncludedAndTheBonusHeldInsideTheGoodBand) {
    struct Case {
        double power, bonus;
        Tier tier;
    };
    // The values sit on each end of a band and a tenth beyond it. Without a bonus, perfect runs
    // from 64 to 80 and good from 50 to 90.
    const Case cases[] = {
        {64, 0, Tier::PERFECT},  {80, 0, Tier::PERFECT},  {63.9, 0, Tier::GOOD},
        {80.1, 0, Tier::GOOD},   {50, 0, Tier::GOOD},     {90, 0, Tier::GOOD},
        {49.9, 0, Tier::ROUGH},  {90.1, 0, Tier::ROUGH},  {60, 4, Tier::PERFECT},
        {84, 4, Tier::PERFECT},  {59.9, 4, Tier::GOOD},   {84.1, 4, Tier::GOOD},
        {50, 20, Tier::PERFECT}, {90, 20, Tier::PERFECT}, {49.9, 20, Tier::ROUGH},
        {110, 20, Tier::ROUGH},  {0, 0, Tier::ROUGH},
    };
    for (const Case& c : cases)
        EXPECT_EQ(BarSession::tier_of(c.power, c.bonus), c.tier) << c.power << " with " << c.bonus;
    EXPECT_EQ(BarSession::perfect_band(4).low, 60);
    EXPECT_EQ(BarSession::perfect_band(4).high, 84);
    // A bonus of 20 would stretch 64 to 80 into 44 to 100, but the band stops at the good band's
    // ends, 50 and 90. A bonus of 4 fits inside and gives 60 to 84.
    EXPECT_EQ(BarSession::perfect_band(20).low, 50);
    EXPECT_EQ(BarSession::perfect_band(20).high, 90);
}

TEST_F(BarSessionTest, StirringHeldTwoAndAHalfSecondsIsPerfectAndFourReachesTheTop) {
    open({{"", "still", ""}});
    session_.pour("rum");
    session_.press_main();
    ASSERT_EQ(session_.phase(), BarPhase::TECHNIQUE);
    // A stirred drink is graded when the button is let go, so it has no separate pour button.
    EXPECT_EQ(session_.pour_button().visible, false);
    stir_for(2.5);
    EXPECT_NEAR(session_.power(), 75.0, 1e-6);
    EXPECT_EQ(session_.tier(), Tier::PERFECT);
    EXPECT_EQ(session_.phase(), BarPhase::GLASS);

    // Opening again replaces the round in progress. The single rum is still there, because the
    // first drink was never served.
    open({{"", "still", ""}});
    session_.pour("rum");
    session_.press_main();
    stir_for(4.0);
    // Stirring adds 30 a second, so four seconds would make 120; the meter stops at 110. That is
    // past the good band's 90 and therefore rough.
    EXPECT_EQ(session_.power(), 110.0);
    EXPECT_EQ(session_.tier(), Tier::ROUGH);
}

TEST_F(BarSessionTest, ShakesAddNineToElevenAndAHalfAndTheMarkerFallsAtTheEase) {
    open_fizz();
    mix_fizz();
    double before = 0;
    for (int k = 0; k < 8; ++k) {
        EXPECT_TRUE(session_.shake_key());
        const double added = session_.power() - before;
        EXPECT_GE(added, 9.0);
        EXPECT_LT(added, 11.5);
        before = session_.power();
    }
    // Eight shakes of at least 9 make 72, and eight below 11.5 stay under 92. No time passes
    // between them, so nothing is lost to the fall.
    EXPECT_GE(session_.power(), 72.0);
    EXPECT_LE(session_.power(), 92.0);
    session_.advance(1.0);
    EXPECT_NEAR(session_.power(), before - 11.0, 1e-9);
    // The ease scales the fall and is read anew on each advance: 11 in the first second, then 5.5
    // at half ease, 16.5 together. The long wait after that shows that power stops at zero.
    ease_ = 0.5;
    session_.advance(1.0);
    EXPECT_NEAR(session_.power(), before - 16.5, 1e-9);
    session_.advance(100.0);
    EXPECT_EQ(session_.power(), 0.0);
}

TEST_F(BarSessionTest, PouringIntoTheGlassWaitsForPowerAboveFour) {
    open_fizz();
    mix_fizz();
    EXPECT_TRUE(session_.pour_button().visible);
    EXPECT_FALSE(session_.pour_button().enabled);
    session_.press_main();
    // Lets the marker fall to 4, the limit itself, which is not enough. From 10, for example, that
    // takes 6 / 11 of a second. The next shake adds at least 9 and opens the button.
    session_.advance((session_.power() - 4.0) / 11.0);
    EXPECT_FALSE(session_.pour_button().enabled);
    // Asked to pour while the button is shut, the session stays on the meter, so the rule holds
    // for the call as well as the button.
    session_.pour_into_glass();
    EXPECT_EQ(session_.phase(), BarPhase::TECHNIQUE);
    session_.press_main();
    EXPECT_TRUE(session_.pour_button().enabled);
    session_.pour_into_glass();
    EXPECT_EQ(session_.phase(), BarPhase::GLASS);
    // Graded once: the keys shake no more.
    EXPECT_FALSE(session_.shake_key());
}

TEST_F(BarSessionTest, ASecondPourIsASpillThatBlocksTheMixUntilADumpAndStillCosts) {
    open_fizz();
    session_.pour("gin");
    // Gin is in the recipe once, so the second pour is the spill. It stays in the shaker as a chip
    // that doesn't count, and the mix is blocked although both ingredients are there.
    session_.pour("gin");
    session_.pour("tonic");
    EXPECT_EQ(session_.spills(), 1);
    EXPECT_FALSE(session_.mix_ready());
    EXPECT_FALSE(session_.main_button().enabled);
    const std::vector<BarChip> chips = session_.chips();
    ASSERT_EQ(chips.size(), 3u);
    EXPECT_TRUE(chips[0].counts);
    EXPECT_FALSE(chips[1].counts);
    EXPECT_TRUE(chips[2].counts);
    // Only pours that count fill the shaker: two of the two needed give 1.0 with the extra gin
    // left out. After the dump, gin alone gives 0.5.
    EXPECT_EQ(session_.fill_level(), 1.0);
    session_.press_main();
    EXPECT_EQ(session_.phase(), BarPhase::MIX);
    session_.dump();
    EXPECT_TRUE(session_.poured().empty());
    // Dumping empties the shaker but does not forgive the spill, which still lowers the quality at
    // the end.
    EXPECT_EQ(session_.spills(), 1);
    EXPECT_FALSE(session_.dump_button().enabled);
    session_.pour("gin");
    EXPECT_EQ(session_.fill_level(), 0.5);
    EXPECT_EQ(session_.mix_colour(), engine::Color(1, 0, 0));
    session_.pour("tonic");
    EXPECT_EQ(session_.mix_colour(), engine::Color(0.5f, 0.5f, 0));
    EXPECT_TRUE(session_.mix_ready());
    session_.press_main();
    shake_to(70);
    session_.prepare("add_ice");
    session_.prepare("olive");
    session_.press_main();
    // Perfect with one spill: 2.5, three stars.
    EXPECT_EQ(session_.stars(), 3);
}

TEST_F(BarSessionTest, AnItemOutOfStockIsRefusedAndStockIsSpentOnlyAtServe) {
    stock_.set("tonic", 0);
    open_fizz();
    const BarItem& tonic = *data_.item("tonic");
    EXPECT_FALSE(session_.item_enabled(tonic));
    session_.pour("tonic");
    EXPECT_TRUE(session_.poured().empty());
    EXPECT_EQ(session_.line(), "You're out of Tonic — restock it in the shop.");
    // The session isn't reopened after the restock, so the pours that follow work only if stock is
    // looked up at the time of pouring.
    stock_.set("tonic", 2);
    mix_fizz();
    shake_to(70);
    session_.prepare("add_ice");
    session_.prepare("olive");
    // Pouring, shaking and preparing have taken nothing yet. Serving takes one of each ingredient,
    // so gin goes from 3 to 2 and tonic from 2 to 1, while rum, which is not in a Fizz, stays.
    EXPECT_EQ(stock_.get("gin"), 3);
    EXPECT_EQ(stock_.get("tonic"), 2);
    session_.press_main();
    EXPECT_EQ(session_.phase(), BarPhase::RESULT);
    EXPECT_EQ(stock_.get("gin"), 2);
    EXPECT_EQ(stock_.get("tonic"), 1);
    EXPECT_EQ(stock_.get("rum"), 1);
    // Preparation items have no stock and are pressed only at the glass.
    EXPECT_FALSE(session_.item_enabled(*data_.item("add_ice")));
}

TEST_F(BarSessionTest, WrongStepsCountAndTheLineNamesTheExpectedStep) {
    open_fizz();
    mix_fizz();
    shake_to(70);
    EXPECT_EQ(session_.line(), "Perfectly shaken! Now prepare the tall glass, step by step.");
    EXPECT_FALSE(session_.main_button().enabled);
    // The olive comes second, so it is counted as a wrong step and not applied; the line keeps
    // asking for the ice.
    session_.prepare("olive");
    EXPECT_EQ(session_.wrong_steps(), 1);
    EXPECT_EQ(session_.line(), "Not that one yet — first: Add ice.");
    session_.prepare("add_ice");
    EXPECT_EQ(session_.line(), "Next: Spear an olive.");
    EXPECT_EQ(session_.applied_steps(), std::vector<std::string>{"add_ice"});
    session_.prepare("olive");
    EXPECT_EQ(session_.line(), "The glass is ready — serve it!");
    // Once every step is done, further presses are ignored and not counted as wrong.
    session_.prepare("olive");
    EXPECT_EQ(session_.wrong_steps(), 1);
    session_.press_main();
    // Perfect with one wrong step still rates three stars, and three stars pay the full price of
    // 20.
    EXPECT_EQ(session_.stars(), 3);
    EXPECT_EQ(session_.gold(), 20);
    EXPECT_EQ(session_.line(),
              "⭐⭐⭐ Beautiful — exactly how a Fizz should taste!  Take it to Mochi!");
}

TEST_F(BarSessionTest, TheChecklistMarksDoneAndWorkedOnRows) {
    using Tint = BarChecklistRow::Tint;
    open_fizz();
    session_.pour("tonic");
    auto texts = [this] {
        std::vector<std::pair<std::string, Tint>> rows;
        for (const BarChecklistRow& row : session_.checklist())
            rows.emplace_back(row.text, row.tint);
        return rows;
    };
    using Rows = std::vector<std::pair<std::string, Tint>>;
    // Rows keep the recipe's order, so Tonic is ticked in second place although it was poured
    // first. Rows 0 and 4 are headings, which puts the shake at index 3 and the steps at 5 and 6.
    EXPECT_EQ(texts(), (Rows{{"Into the shaker:", Tint::NONE},
                             {"·  Gin", Tint::NONE},
                             {"✓  Tonic", Tint::DONE},
                             {"·  Shake well", Tint::NONE},
                             {"Serve in a tall glass:", Tint::NONE},
                             {"·  Add ice", Tint::NONE},
                             {"·  Spear an olive", Tint::NONE}}));
    session_.pour("gin");
    session_.press_main();
    EXPECT_EQ(texts()[3], (std::pair<std::string, Tint>{"·  Shake well", Tint::WORKING}));
    shake_to(55);
    session_.prepare("add_ice");
    const Rows rows = texts();
    EXPECT_EQ(rows[3], (std::pair<std::string, Tint>{"✓  Shake well", Tint::DONE}));
    EXPECT_EQ(rows[5], (std::pair<std::string, Tint>{"✓  Add ice", Tint::DONE}));
    // With the ice in, the mark of the step being worked on moves to the next one due.
    EXPECT_EQ(rows[6], (std::pair<std::string, Tint>{"·  Spear an olive", Tint::WORKING}));
    EXPECT_TRUE(session_.checklist()[0].header);
    EXPECT_TRUE(session_.checklist()[4].header);
}

TEST_F(BarSessionTest, HandingADrinkOverAnnouncesItAndDropsTheRestOfTheQueue) {
    open({{"mochi", "fizz", "Mochi"}, {"pip", "still", "Pip"}});
    mix_fizz();
    // 55 lies between the good band's 50 and the perfect band's 64, so the drink is graded good.
    shake_to(55);
    session_.prepare("add_ice");
    session_.prepare("olive");
    session_.press_main();
    // Good and clean: 2.5 rounds up to three stars.
    EXPECT_EQ(session_.stars(), 3);
    EXPECT_EQ(session_.main_button().text, "Take it to Mochi ✨");
    session_.press_main();
    EXPECT_EQ(session_.last_move(), Move::HANDED_OVER);
    EXPECT_EQ(mixed_, std::vector<std::string>{"mochi fizz 3 20"});
    // Pip's order is dropped with the rest, since handing a drink over ends the round at the bar.
    // The pay port stays unused for a drink with a guest; its gold goes out with the announcement.
    EXPECT_EQ(session_.queued(), 0u);
    EXPECT_TRUE(paid_.empty());
}

TEST_F(BarSessionTest, AGuestlessOrderPaysAtServeAndMovesOnToTheNext) {
    open({{"", "still", ""}, {"", "mystery", ""}, {"", "still", ""}});
    session_.pour("rum");
    session_.press_main();
    stir_for(4.0);
    EXPECT_EQ(session_.line(), "A bit rough — it'll still pour. The glass is ready — serve it!");
    session_.press_main();
    // Rough alone: 1.75, two stars, 80 % of 17.
    EXPECT_EQ(session_.stars(), 2);
    ASSERT_EQ(paid_.size(), 1u);
    // 80 % of 17 is 13.6, which is rounded to 14.
    EXPECT_EQ(paid_[0].gold, 14);
    EXPECT_EQ(session_.line(), "⭐⭐ A good Still — they're happy.  +14 gold");
    EXPECT_EQ(session_.main_button().text, "Next order");
    EXPECT_EQ(session_.order_line(), "A Still to mix!");
    session_.press_main();
    // The unknown cocktail is skipped.
    EXPECT_EQ(session_.last_move(), Move::NEXT_ORDER);
    EXPECT_EQ(session_.phase(), BarPhase::MIX);
    // The skipped order and the one now being mixed have both left the queue, so nothing is
    // waiting. Spills and power start again from zero for the new drink.
    EXPECT_EQ(session_.queued(), 0u);
    EXPECT_EQ(session_.spills(), 0);
    EXPECT_EQ(session_.power(), 0.0);
    EXPECT_EQ(stock_.get("rum"), 0);
    EXPECT_FALSE(session_.item_enabled(*data_.item("rum")));
    // Serving the first Still used the only rum, so the second can't be poured until there is
    // stock again.
    stock_.set("rum", 1);
    session_.pour("rum");
    // Gin has no place in a Still, so pouring it is a spill just like a second helping, and the
    // press that follows is refused.
    session_.pour("gin");
    session_.press_main();
    EXPECT_EQ(session_.phase(), BarPhase::MIX);
    session_.dump();
    // The rum can be poured again with only one in stock, because the dumped pour never took any.
    session_.pour("rum");
    session_.press_main();
    stir_for(2.5);
    session_.press_main();
    // Perfect with a spill: 2.5, three stars.
    EXPECT_EQ(session_.stars(), 3);
    EXPECT_EQ(session_.main_button().text, "All done ✨");
    session_.press_main();
    EXPECT_EQ(session_.last_move(), Move::CLOSED);
    // Drinks without a guest are paid at the bar and never announced.
    EXPECT_TRUE(mixed_.empty());
}

TEST_F(BarSessionTest, NoKnownOrderShowsTheIdleViewWhoseMainActionCloses) {
    // The one order names a drink the data doesn't have, so it is skipped and nothing remains to
    // be mixed.
    open({{"mochi", "mystery", "Mochi"}});
    EXPECT_EQ(session_.phase(), BarPhase::IDLE);
    EXPECT_EQ(session_.order_line(), "No orders yet");
    EXPECT_TRUE(session_.checklist().empty());
    EXPECT_EQ(session_.main_button().text, "Close the bar");
    EXPECT_FALSE(session_.dump_button().visible);
    EXPECT_FALSE(session_.shake_key());
    session_.press_main();
    EXPECT_EQ(session_.last_move(), Move::CLOSED);
}

TEST_F(BarSessionTest, KeysShakeOnlyAShakenDrinkOnTheMeter) {
    open_fizz();
    // The shaker is still being filled, so the key does nothing; the same key works as soon as the
    // drink is on the meter.
    EXPECT_FALSE(session_.shake_key());
    mix_fizz();
    EXPECT_TRUE(session_.shake_key());
    open({{"", "still", ""}});
    session_.pour("rum");
    session_.press_main();
    // Still is on the meter here, but it is stirred, so the key is refused and the power stays at
    // zero.
    EXPECT_FALSE(session_.shake_key());
    EXPECT_EQ(session_.power(), 0.0);
}

}  // namespace
}  // namespace game::test
