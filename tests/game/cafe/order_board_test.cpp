/*
 * Takes an order board from the picks to the served dish and checks what it shows, spends and
 * reports. The fixture stocks a pantry, builds the board over fakes and makes orders from the
 * menu. Its helpers each cover one stretch and must follow the board's own order: picks, landing,
 * gauge stop, cooking. Time passes only through tick, and the end of an animation or a minigame is
 * a signal that the test emits on a fake. The fakes outlive a rebuilt board, so stock and brew
 * counts carry over within a test.
 */
#include "game/cafe/order_board.h"

#include "engine/core/rng.h"
#include "tests/game/cafe/board_fakes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace game::test {
namespace {

using Phase = OrderBoard::Phase;

// The helpers assert the phase they need before acting. A failing ASSERT leaves only the helper
// and not the test, so the first failure reported is the one to read.
class OrderBoardTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // Five of everything, and a brew count that starts at three, past the brews that get a
        // count-down. Tests about the count-down lower the count themselves.
        pantry_.stock_all(5);
        build();
    }

    // With the minigames or without them (their stations then play the timing gauge).
    void build(bool prep = false, bool coffee = false) {
        // The old board goes before the new one is made, so two boards never answer the same
        // fakes' signals. References to the old board are dead after this.
        board_.reset();
        OrderBoardLinks links;
        links.pantry = &pantry_;
        links.orders = &orders_;
        links.sounds = &sounds_;
        links.pictures = &pictures_;
        links.stage = &stage_;
        links.meter = &meter_;
        if (prep) links.prep = &prep_;
        if (coffee) links.coffee = &coffee_;
        board_ = std::make_unique<OrderBoard>(links, rng_);
    }

    // As the floor builds it, for a guest who prefers `milk`.
    GuestOrder order(const std::string& id, const std::string& milk = "milk") const {
        // Name, ingredients and milk come from the fake menu's record; serving, speed and golden
        // keep their defaults for a test to change.
        const Record item = pantry_.menu_item(id);
        GuestOrder o;
        o.item_id = id;
        o.name = record_text(item, "name");
        o.ingredients = record_texts(item, "ingredients");
        // A menu item with any modifiers counts as a milk drink. The required milk is filled in
        // for the others too, but only a milk drink gets the milk's display name.
        o.requires_milk = !record_texts(item, "modifiers").empty();
        o.required_milk = milk;
        if (o.requires_milk) o.required_milk_name = pantry_.items.get_item_display_name(milk);
        o.is_food = !pantry_.items.get_food_by_id(id).empty();
        return o;
    }

    // The fake orders are told the guest before the board opens. The returned reference holds
    // until the next build(), so a test that rebuilds goes on through board_.
    OrderBoard& open(const GuestOrder& o, const std::string& guest = "mochi") {
        orders_.guest = guest;
        board_->open(guest, o);
        return *board_;
    }

    // These are toggles: an id that is already picked comes off again.
    void pick(std::initializer_list<const char*> ids) {
        for (const char* id : ids) board_->toggle_ingredient(id);
    }

    // Start, the ingredients land, and the count-down (if any) runs out.
    void start_and_land() {
        // The board must already have its picks, and its milk where the order needs one.
        ASSERT_EQ(board_->phase(), Phase::READY);
        ASSERT_TRUE(board_->act());
        ASSERT_EQ(board_->phase(), Phase::ADDING);
        stage_.ingredients_done.emit();
        // Thirty ticks of 0.1 s give 3 s, more than the count-down of three times about 0.7 s. The
        // loop stops at the first phase after ADDING, so the gauge has not moved from its start
        // yet.
        for (int i = 0; i < 30 && board_->phase() == Phase::ADDING; ++i) board_->tick(0.1);
    }

    // Frames of at most the cap that bring the rising gauge to `value` exactly.
    void run_gauge_to(double value, double speed = DEFAULT_BREW_SPEED * METER_SPEED_SCALE) {
        // Whole frames are followed by one shorter frame for the rest. From 10.4 to 98 at 88
        // points a second that is 19 frames of 4.4 points and a last one of 4.0 points, or about
        // 0.045 s. The speed must be the order's own and the gauge must still be rising.
        for (double left = value - board_->gauge_value(); left > 1e-12;
             left = value - board_->gauge_value())
            board_->tick(std::min(OrderBoard::MAX_METER_DELTA, left / speed));
        ASSERT_NEAR(board_->gauge_value(), value, 1e-9);
    }

    // Uses the default speed, so an order with its own brew_speed needs run_gauge_to with that
    // speed instead.
    void stop_at(double value) {
        ASSERT_EQ(board_->phase(), Phase::TIMING);
        run_gauge_to(value);
        ASSERT_TRUE(board_->act());
    }

    // Cooking ends, the ice (if any) goes in, the dish is on the counter.
    void cook_and_present() {
        ASSERT_EQ(board_->phase(), Phase::COOKING);
        stage_.cook_finished.emit();
        // Only an iced drink stops here. The ice needs a press of its own and then half a second
        // to fall before the dish is done.
        if (board_->phase() == Phase::ICE) {
            ASSERT_TRUE(board_->act());
            board_->tick(0.5);
        }
        ASSERT_EQ(board_->phase(), Phase::DONE);
    }

    FakePantry pantry_;
    FakeOrders orders_;
    FakeSounds sounds_;
    FakePictures pictures_;
    FakeStage stage_;
    FakeMeter meter_;
    FakePrep prep_;
    FakeCoffee coffee_;
    // The seed is fixed, so the random choices, such as the replacement when a guest changes their
    // mind, are the same on each run.
    engine::Rng rng_{7};
    // Declared after the fakes and the generator, so it is destroyed before them and its pointers
    // stay valid to the end.
    std::unique_ptr<OrderBoard> board_;
};

TEST_F(OrderBoardTest, AMilkTeaAtTheKettleFromPicksToServe) {
    // No brews yet, which brings in the count-down that most other tests skip.
    pantry_.brews = 0;
    OrderBoard& board = open(order("milk_tea", "oat_milk"));
    EXPECT_TRUE(board.is_open());
    EXPECT_EQ(board.phase(), Phase::SELECT);
    EXPECT_EQ(board.station(), "kettle");
    EXPECT_EQ(stage_.station, "kettle");
    EXPECT_TRUE(stage_.hot);
    EXPECT_FALSE(stage_.appliance_hidden());
    // The milk is left out of the required picks, because it is chosen in a step of its own once
    // the other picks are right.
    EXPECT_EQ(board.required(), std::vector<std::string>{"jasmine_tea"});
    EXPECT_TRUE(board.order_has_milk());
    EXPECT_EQ(board.title().pieces.size(), 2u);  // the name and the hint
    EXPECT_EQ(board.title_note().pieces.at(0).slots.at(0), std::vector<std::string>{"Jasmine Tea"});
    EXPECT_EQ(board.pick_mode(), PickMode::GRID);
    EXPECT_TRUE(board.choice_pending());

    // A wrong pick shows red and must come off again.
    pick({"honey"});
    ASSERT_EQ(board.grid().size(), 6u);  // milks and the liquor are never offered
    // Asks the board for a new grid each time, as the shades change with the picks. An id that is
    // not on the grid gives PLAIN, which none of the checks expects.
    auto shade_of = [&board](const std::string& id) {
        for (const PickTile& tile : board.grid())
            if (tile.id == id) return tile.shade;
        return PickShade::PLAIN;
    };
    EXPECT_EQ(shade_of("honey"), PickShade::WRONG);
    pick({"jasmine_tea"});
    // The one required ingredient is picked, but the wrong one still lies beside it, so the board
    // must not move on.
    EXPECT_EQ(board.phase(), Phase::SELECT);
    EXPECT_EQ(shade_of("jasmine_tea"), PickShade::RIGHT);
    // The same call as the first pick now takes the honey off, and that completes the recipe.
    pick({"honey"});
    EXPECT_EQ(board.phase(), Phase::MILK);
    EXPECT_TRUE(board.locked());
    EXPECT_EQ(board.pick_mode(), PickMode::MILK);
    EXPECT_STREQ(board.pick_button_label(), "🥛 Milk");
    EXPECT_EQ(board.title().pieces.at(0).pattern, "They'd like %s — choose the milk");
    ASSERT_EQ(board.milk_row().size(), 2u);

    board.choose_milk("oat_milk");
    EXPECT_EQ(board.phase(), Phase::READY);
    EXPECT_EQ(board.pick_mode(), PickMode::LOCKED);
    EXPECT_EQ(shade_of("honey"), PickShade::FADED);
    EXPECT_EQ(board.main_action().label, "Start cooking");
    EXPECT_FLOAT_EQ(meter_.opacity, OrderBoard::IDLE_METER_ALPHA);
    // The band runs from 62 to 82, so its middle, 72, is the perfect stop used throughout these
    // tests.
    EXPECT_DOUBLE_EQ(meter_.lo, 62.0);
    EXPECT_DOUBLE_EQ(meter_.hi, 82.0);

    ASSERT_TRUE(board.act());
    EXPECT_EQ(board.phase(), Phase::ADDING);
    EXPECT_FALSE(board.main_action().visible);
    ASSERT_EQ(stage_.added.size(), 2u);  // the tea, then the milk
    EXPECT_EQ(pictures_.path_of(stage_.added[0]), "i/jasmine.png");
    EXPECT_EQ(pictures_.path_of(stage_.added[1]), "i/oat.png");
    stage_.ingredient_landed.emit(1);
    EXPECT_EQ(sounds_.played.back().first, "plop");
    // The second ingredient, index 1, sounds slightly higher than normal pitch.
    EXPECT_NEAR(sounds_.played.back().second, 1.08, 1e-12);

    // The first brews count down 3, 2, 1 before the gauge runs.
    stage_.ingredients_done.emit();
    EXPECT_EQ(board.meter_hint().pieces.at(0).slots.at(0), std::vector<std::string>{"3"});
    // Each 0.7 s tick takes one number away. The third tick ends the count-down, and the gauge
    // must still stand at its starting 6.0 because none of that tick is passed on to it.
    board.tick(0.7);
    EXPECT_EQ(board.meter_hint().pieces.at(0).slots.at(0), std::vector<std::string>{"2"});
    board.tick(0.7);
    board.tick(0.7);
    EXPECT_EQ(board.phase(), Phase::TIMING);
    EXPECT_TRUE(stage_.timing);
    EXPECT_DOUBLE_EQ(board.gauge_value(), 6.0);
    EXPECT_FLOAT_EQ(meter_.opacity, 1.0f);
    EXPECT_EQ(board.main_action().label, "Stop!");

    stop_at(72.0);
    EXPECT_EQ(board.phase(), Phase::COOKING);
    EXPECT_TRUE(meter_.stopped);
    EXPECT_NEAR(board.accuracy(), 1.0, 1e-9);
    EXPECT_EQ(board.stars(), 3);
    EXPECT_TRUE(board.correct_milk());
    EXPECT_TRUE(sounds_.heard("brew_stop"));
    EXPECT_TRUE(sounds_.heard("cook_kettle"));
    // The station's word comes first and the word for the result second, which is why other tests
    // read index 1.
    EXPECT_EQ(stage_.words, (std::vector<std::string>{"WORD_kettle", "PERFECT!"}));
    EXPECT_EQ(board.readout().pieces.at(0).slots.at(0), std::vector<std::string>{"72"});

    cook_and_present();
    // The brew is counted when the cooking ends, not when the gauge stops or the dish is served.
    EXPECT_EQ(pantry_.brews, 1);
    EXPECT_EQ(pictures_.path_of(stage_.dish), "d/milk_tea.png");
    EXPECT_TRUE(board.dish_shown());
    EXPECT_EQ(board.verdict().pieces.at(0).pattern, "Just like they remember");
    EXPECT_FALSE(board.retry_visible());  // three stars
    // The chime for the stars is held back by this delay after the dish appears, so it needs time
    // to pass first.
    board.tick(OrderBoard::CHIME_DELAY);
    EXPECT_TRUE(sounds_.heard("chime_3"));

    ASSERT_TRUE(board.act());
    EXPECT_FALSE(board.is_open());
    ASSERT_EQ(orders_.prepared.size(), 1u);
    EXPECT_EQ(orders_.prepared[0].item, "milk_tea");
    EXPECT_NEAR(orders_.prepared[0].accuracy, 1.0, 1e-9);
    EXPECT_TRUE(orders_.prepared[0].correct_milk);
    EXPECT_FALSE(orders_.prepared[0].recipe_used);
    EXPECT_EQ(orders_.prepared[0].milk, "oat_milk");
    // One of each used ingredient is gone. The honey that was picked and taken off again costs
    // nothing.
    EXPECT_EQ(pantry_.stock("jasmine_tea"), 4);
    EXPECT_EQ(pantry_.stock("oat_milk"), 4);
    EXPECT_EQ(pantry_.stock("honey"), 5);
}

TEST_F(OrderBoardTest, TheGaugeMovesAtMostOneFrameCapAndTurnsAtTheEnds) {
    // A rushed guest: 55 × 1.6 = 88 points a second, but never more than 0.05 s a frame.
    GuestOrder rushed = order("honey_tea");
    // Set after the order is made and before it opens, since the board takes the speed from the
    // order it is given.
    rushed.brew_speed = 55.0;
    open(rushed);
    pick({"honey", "lemon"});
    start_and_land();
    // A frame of 0.2 s would move the gauge 17.6 points; the cap cuts it to 0.05 s and so to 4.4.
    board_->tick(0.2);
    EXPECT_NEAR(board_->gauge_value(), 6.0 + 4.4, 1e-9);
    run_gauge_to(98.0, 88.0);
    board_->tick(0.2);
    // The capped frame would carry the gauge from 98 to 102.4. The 2.4 points beyond 100 are
    // turned back: 100 - 2.4 = 97.6.
    EXPECT_NEAR(board_->gauge_value(), 97.6, 1e-9);
    board_->tick(0.0);
    board_->tick(0.01);
    EXPECT_LT(board_->gauge_value(), 97.6);  // now moving down
    EXPECT_EQ(meter_.value, board_->gauge_value());
}

TEST_F(OrderBoardTest, TheStopGivesTheGaugeAccuracyAndTheStarRule) {
    struct Case {
        double value;
        int stars;
        const char* word;
        const char* verdict;
    };
    // The band's middle is 72. Further away the result falls: 80 is still in the band, 85 and 95
    // lie above 82 and lose more. One star and no stars share a word, so the verdict tells them
    // apart.
    const Case cases[] = {
        {72.0, 3, "PERFECT!", "Just like they remember"},
        {80.0, 2, "TA-DAA!", "Pretty close"},
        {85.0, 1, "OOPS...", "A bit off"},
        {95.0, 0, "OOPS...", "Not what they asked for"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        open(order("honey_tea"));
        pick({"honey", "lemon"});
        start_and_land();
        stop_at(c.value);
        EXPECT_EQ(board_->stars(), c.stars);
        EXPECT_EQ(stage_.words.at(1), c.word);
        cook_and_present();
        EXPECT_EQ(board_->verdict().pieces.at(0).pattern, c.verdict);
        // No stars: the dish comes out burnt.
        EXPECT_EQ(stage_.burnt_from, c.stars == 0 ? "d/honey_tea.png" : "");
        // The fake keeps this field from one order to the next, so it is emptied by hand for the
        // next case.
        stage_.burnt_from.clear();
        // Leaves the finished dish unserved, so the board is closed and free for the next case.
        board_->back();
    }
}

TEST_F(OrderBoardTest, RetryNeedsTwoSetsAndCostsOne) {
    // Exactly two sets: one for the second try and one that must still be there to serve.
    pantry_.counts["honey"] = 2;
    pantry_.counts["lemon"] = 2;
    OrderBoard& board = open(order("honey_tea"));
    pick({"honey", "lemon"});
    start_and_land();
    // Eighty gives two stars. A three-star dish would hide the retry.
    stop_at(80.0);
    cook_and_present();
    ASSERT_TRUE(board.retry_visible());
    EXPECT_EQ(board.prompt().pieces.at(0).pattern,
              "Serve it, or make it again — a second try costs the ingredients.");
    board.retry();
    EXPECT_EQ(board.phase(), Phase::SELECT);
    // The retry itself pays one set, 2 down to 1, before anything is picked again.
    EXPECT_EQ(pantry_.stock("honey"), 1);
    EXPECT_TRUE(board.picks().empty());
    EXPECT_FALSE(board.dish_shown());
    // Set up once by opening and once by the retry, so the stage starts clean for the second
    // attempt.
    EXPECT_EQ(stage_.configured, 2);
    pick({"honey", "lemon"});
    start_and_land();
    stop_at(80.0);
    cook_and_present();
    // One set left: no retry, and the dish can still be served.
    EXPECT_FALSE(board.retry_visible());
    EXPECT_EQ(board.prompt().pieces.at(0).pattern, "Carry it over to serve it.");
    // Called although the button is hidden: the board must refuse it, or the last set would be
    // spent and nothing left to serve.
    board.retry();
    EXPECT_EQ(board.phase(), Phase::DONE);
    ASSERT_TRUE(board.act());
    // Serving spends the last set, so two attempts cost two sets in total.
    EXPECT_EQ(pantry_.stock("honey"), 0);
    EXPECT_EQ(pantry_.stock("lemon"), 0);
    EXPECT_EQ(orders_.prepared.size(), 1u);
}

TEST_F(OrderBoardTest, BackAndFailureEndWithoutCostAndCancelOnlyWhenSoldOut) {
    // Brings in the count-down, so that there is a running wait to leave in the middle.
    pantry_.brews = 0;
    OrderBoard& board = open(order("honey_tea"));
    pick({"honey", "lemon"});
    // Done by hand, because start_and_land would run the count-down to its end.
    ASSERT_TRUE(board.act());
    stage_.ingredients_done.emit();
    board.cancel();  // the order can be made: no cancel
    EXPECT_TRUE(board.is_open());
    // Back during the count-down: no game starts afterwards.
    board.back();
    EXPECT_FALSE(board.is_open());
    EXPECT_EQ(board.phase(), Phase::SELECT);
    EXPECT_EQ(orders_.abandoned, 1);
    // Forty ticks make 4 s, well past the count-down. A count-down that outlived back() would have
    // started the gauge by now.
    for (int i = 0; i < 40; ++i) board.tick(0.1);
    EXPECT_FALSE(stage_.timing);
    EXPECT_EQ(pantry_.stock("honey"), 5);

    open(order("milk_tea"));
    // A failure closes the board without telling the orders anything: neither counter moves.
    board.fail();
    EXPECT_FALSE(board.is_open());
    EXPECT_EQ(orders_.abandoned, 1);
    EXPECT_EQ(orders_.given_up, 0);

    // Both milks must be gone as well as the tea, since any milk in stock could still be offered
    // for this drink.
    pantry_.counts["jasmine_tea"] = 0;
    pantry_.counts["milk"] = 0;
    pantry_.counts["oat_milk"] = 0;
    open(order("milk_tea"));
    EXPECT_TRUE(board.sold_out());
    EXPECT_TRUE(board.cancel_visible());
    EXPECT_EQ(board.pick_mode(), PickMode::NONE);
    EXPECT_FALSE(board.main_action().visible);
    const BoardText::Piece& out = board.title().pieces.at(0);
    EXPECT_EQ(out.pattern, "The pantry is out of %s — this one can't be made");
    EXPECT_EQ(out.slots.at(0), (std::vector<std::string>{"Jasmine Tea", "Milk"}));
    EXPECT_EQ(board.meter_hint().pieces.at(0).pattern, "nothing to brew");
    // With something sold out there is nothing to start, so the main action reports false.
    EXPECT_FALSE(board.act());
    board.cancel();
    EXPECT_FALSE(board.is_open());
    // Still only one, so the earlier cancel of an order that could be made did not count.
    EXPECT_EQ(orders_.given_up, 1);
}

TEST_F(OrderBoardTest, AGuestChangesTheirMindOnceAndTheOldPickTurnsRed) {
    // The same order goes through unchanged for mochi elsewhere; opened for clover, the first pick
    // sets off the change.
    OrderBoard& board = open(order("honey_tea"), "clover");
    pick({"honey"});
    ASSERT_TRUE(board.title_popped());
    const BoardText::Piece& change = board.title().pieces.at(0);
    EXPECT_EQ(change.pattern, "%s changed their mind!\n%s instead of %s");
    EXPECT_EQ(change.slots.at(0), std::vector<std::string>{"Clover"});
    const std::string gone = change.slots.at(2).at(0);
    const std::vector<std::string> required = board.required();
    ASSERT_EQ(required.size(), 2u);
    // The replacement stands at the end of the new recipe. It may be neither of the old
    // ingredients nor the bottle of rum.
    const std::string added = required.back();
    EXPECT_NE(added, "honey");
    EXPECT_NE(added, "lemon");
    EXPECT_NE(added, "rum");
    // The recipe card follows the new recipe.
    EXPECT_EQ(board.recipe_chips().back().name, change.slots.at(1).at(0));

    // Finish the new recipe; a retry keeps it and the guest never changes again.
    const std::vector<std::string> picked = board.picks();
    // Walks over a copy of the picks, because each toggle changes the board's own list. First the
    // picks that no longer belong come off.
    for (const std::string& id : picked)
        if (std::find(required.begin(), required.end(), id) == required.end())
            board.toggle_ingredient(id);
    // Then whatever the new recipe still lacks goes on. This works whether the honey or the lemon
    // was replaced.
    for (const std::string& id : required)
        if (std::find(board.picks().begin(), board.picks().end(), id) == board.picks().end())
            board.toggle_ingredient(id);
    // On failure the message names the ingredient that was dropped, which the random choice
    // decides.
    ASSERT_EQ(board.phase(), Phase::READY) << gone;
    start_and_land();
    stop_at(80.0);
    cook_and_present();
    board.retry();
    EXPECT_EQ(board.required(), required);
    board.toggle_ingredient(required[0]);
    // The first pick of the second attempt would be the moment for another change, and none comes.
    EXPECT_FALSE(board.title_popped());
    EXPECT_EQ(board.required(), required);
}

TEST_F(OrderBoardTest, AChangeOfMindWithNothingElseInStockIsSpent) {
    // Emptied first, so that the recipe's own two ingredients and the rum are the only stock. With
    // no possible replacement the order goes on as it was.
    pantry_.counts.clear();
    pantry_.counts["honey"] = 3;
    pantry_.counts["lemon"] = 3;
    pantry_.counts["rum"] = 9;  // a bottle is never a replacement
    OrderBoard& board = open(order("honey_tea"), "clover");
    pick({"honey", "lemon"});
    EXPECT_EQ(board.phase(), Phase::READY);
    EXPECT_EQ(board.required(), (std::vector<std::string>{"honey", "lemon"}));
}

TEST_F(OrderBoardTest, ThePeekAtTheRecipeIsReportedEvenFromAnEarlierAttempt) {
    OrderBoard& board = open(order("honey_tea"));
    board.toggle_recipe();
    EXPECT_STREQ(board.recipe_button_label(), "📖 Hide recipe");
    // Hiding the card again does not undo the peek.
    board.toggle_recipe();
    pick({"honey", "lemon"});
    start_and_land();
    stop_at(80.0);
    cook_and_present();
    board.retry();
    // The retry clears the picks but keeps this flag, and the order served in the end carries it.
    EXPECT_TRUE(board.recipe_peeked());
    pick({"honey", "lemon"});
    start_and_land();
    stop_at(80.0);
    cook_and_present();
    ASSERT_TRUE(board.act());
    ASSERT_EQ(orders_.prepared.size(), 1u);
    EXPECT_TRUE(orders_.prepared[0].recipe_used);
}

TEST_F(OrderBoardTest, AGoldenOrderShowsTheGoldenTitleAtTheGaugeOnly) {
    GuestOrder golden = order("honey_tea");
    golden.golden = true;
    OrderBoard& board = open(golden);
    pick({"honey", "lemon"});
    // During the picks a golden order has the ordinary title; the golden line appears only while
    // the gauge runs.
    EXPECT_EQ(board.title().pieces.at(0).pattern, "Honey Lemon Tea");
    start_and_land();
    EXPECT_EQ(board.title().pieces.at(0).pattern, "Stop it in the golden band!");
    EXPECT_EQ(board.title_note(), board.title());
    stop_at(72.0);
    EXPECT_TRUE(board.title_note().empty());

    // Now with the prep game, whose station has no gauge phase, so the golden line has no moment
    // to appear.
    build(true, false);
    GuestOrder golden_food = order("fried_egg");
    golden_food.golden = true;
    open(golden_food);
    pick({"egg"});
    // Works for a minigame too, as the helper only waits for ADDING to end and does not ask which
    // phase follows.
    start_and_land();
    EXPECT_EQ(board_->phase(), Phase::PREP);
    EXPECT_EQ(prep_.begun, "fry");
    EXPECT_TRUE(board_->title_note().empty());
}

TEST_F(OrderBoardTest, EmptyAndAllMilkRecipesSkipThePicks) {
    GuestOrder plain = order("honey_tea");
    plain.ingredients.clear();
    OrderBoard& board = open(plain);
    EXPECT_EQ(board.phase(), Phase::READY);
    EXPECT_TRUE(board.grid().empty());
    EXPECT_TRUE(board.act());
    // With nothing to add, the stage still gets one drop, whose picture is not valid, so the
    // landing can be announced as usual.
    ASSERT_EQ(stage_.added.size(), 1u);  // one unseen drop
    EXPECT_FALSE(stage_.added[0].valid());

    GuestOrder milk_only = order("milk_tea");
    milk_only.ingredients = {"milk"};
    // Opened over an order that is still under way; the board starts again from the new one. With
    // only milk in the recipe there is nothing to pick first.
    open(milk_only);
    EXPECT_EQ(board.phase(), Phase::MILK);
    board.choose_milk("milk");
    EXPECT_EQ(board.phase(), Phase::READY);
}

TEST_F(OrderBoardTest, TheWrongMilkIsOfferedAndJudgedAtTheEnd) {
    // The wanted milk is out but another is in stock, so the order is not sold out and the guest
    // simply cannot get what they asked for.
    pantry_.counts["oat_milk"] = 0;
    OrderBoard& board = open(order("milk_tea", "oat_milk"));
    pick({"jasmine_tea"});
    ASSERT_EQ(board.phase(), Phase::MILK);
    ASSERT_EQ(board.milk_row().size(), 1u);  // only the stocked milk
    board.choose_milk("milk");
    start_and_land();
    // A perfect stop, so the single star below can only come from the wrong milk.
    stop_at(72.0);
    EXPECT_FALSE(board.correct_milk());
    EXPECT_EQ(board.stars(), 1);
    cook_and_present();
    const BoardText verdict = board.verdict();
    EXPECT_EQ(verdict.pieces.at(0).pattern, "Wrong milk — they wanted %s");
    EXPECT_EQ(verdict.pieces.at(0).slots.at(0), std::vector<std::string>{"Oat Milk"});
}

TEST_F(OrderBoardTest, AnIcedDrinkGetsIceAndIcedFoodDoesNot) {
    GuestOrder iced = order("honey_tea");
    iced.serving = "iced";
    OrderBoard& board = open(iced);
    EXPECT_FALSE(stage_.hot);
    pick({"honey", "lemon"});
    start_and_land();
    stop_at(72.0);
    stage_.cook_finished.emit();
    ASSERT_EQ(board.phase(), Phase::ICE);
    EXPECT_EQ(board.main_action().icon, OrderBoard::ICE_ICON);
    ASSERT_TRUE(board.act());
    EXPECT_EQ(pictures_.path_of(stage_.ice), OrderBoard::ICE_ICON);
    // A second press while the ice falls is refused, so the ice cannot be dropped twice.
    EXPECT_FALSE(board.act());  // the ice is already falling
    // Checks both sides of the half second: 0.49 s is too early, 0.51 s is enough.
    board.tick(0.49);
    EXPECT_EQ(board.phase(), Phase::ICE);
    board.tick(0.02);
    EXPECT_EQ(board.phase(), Phase::DONE);

    GuestOrder iced_food = order("toast");
    // The same serving on a food item: the cooking leads straight to DONE.
    iced_food.serving = "iced";
    open(iced_food);
    EXPECT_EQ(board.station(), "cutting_board");
    pick({"bread"});
    start_and_land();
    stop_at(72.0);
    stage_.cook_finished.emit();
    EXPECT_EQ(board.phase(), Phase::DONE);
}

TEST_F(OrderBoardTest, SignalsOfAnotherPhaseAreIgnored) {
    OrderBoard& board = open(order("honey_tea"));
    // Both signals come while the picks are open, and later one comes while the gauge runs. The
    // board acts on a signal only in the phase that waits for it.
    stage_.ingredients_done.emit();
    stage_.cook_finished.emit();
    EXPECT_EQ(board.phase(), Phase::SELECT);
    pick({"honey", "lemon"});
    start_and_land();
    stage_.cook_finished.emit();
    EXPECT_EQ(board.phase(), Phase::TIMING);
    // The count is still at its starting three, so the early signal was not taken for a finished
    // brew.
    EXPECT_EQ(pantry_.brews, 3);
}

TEST_F(OrderBoardTest, AStageThatAnnouncesTheLandingDuringTheCallStillLeadsToTheGauge) {
    // The fake now emits ingredients_done inside the call that adds the ingredients. The board
    // must already be in ADDING by then, since a signal in any other phase is ignored and the
    // order would stay stuck.
    stage_.announce_at_once = true;
    OrderBoard& board = open(order("honey_tea"));
    pick({"honey", "lemon"});
    ASSERT_TRUE(board.act());
    EXPECT_EQ(board.phase(), Phase::TIMING);
    EXPECT_TRUE(stage_.timing);
}

TEST_F(OrderBoardTest, TheCountDownPlaysForTheFirstThreeBrewsOnly) {
    // Two brews done, so this is the third and last one with a count-down.
    pantry_.brews = 2;
    OrderBoard& board = open(order("honey_tea"));
    pick({"honey", "lemon"});
    ASSERT_TRUE(board.act());
    stage_.ingredients_done.emit();
    for (int step = 0; step < 2; ++step) {
        board.tick(OrderBoard::COUNTDOWN_SECONDS);
        EXPECT_EQ(board.phase(), Phase::ADDING);
    }
    board.tick(OrderBoard::COUNTDOWN_SECONDS);
    EXPECT_EQ(board.phase(), Phase::TIMING);
    stop_at(72.0);
    cook_and_present();
    // The count reaches three only as this dish is finished, so the next order no longer counts
    // down.
    EXPECT_EQ(pantry_.brews, 3);
    board.act();
    open(order("honey_tea"));
    pick({"honey", "lemon"});
    ASSERT_TRUE(board.act());
    stage_.ingredients_done.emit();
    // The phase has changed without a single tick.
    EXPECT_EQ(board.phase(), Phase::TIMING);
}

TEST_F(OrderBoardTest, AFoodGameStationPlaysTheGaugeUntilTheGamesAreThere) {
    OrderBoard& board = open(order("fried_egg"));
    EXPECT_EQ(board.station(), "pan");
    EXPECT_EQ(board.meter_title(), "Temperature");
    pick({"egg"});
    start_and_land();
    EXPECT_EQ(board.phase(), Phase::TIMING);
    // The egg is shown on the stage with its own cooked picture.
    EXPECT_EQ(pictures_.path_of(stage_.added.at(0)), FRIED_EGG_ICON);

    build(true, false);
    open(order("fried_egg"));
    EXPECT_EQ(board_->meter_title(), "Pan work");
    EXPECT_EQ(prep_.previewed, "fry");
    // The game gets the board's own meter to draw on, so board and game show one gauge.
    EXPECT_EQ(prep_.meter, &meter_);
    pick({"egg"});
    start_and_land();
    EXPECT_EQ(board_->phase(), Phase::PREP);
    EXPECT_EQ(board_->main_action().label, "Chop!");
    // During the game the main button's press is handed on to it.
    EXPECT_TRUE(board_->act());
    EXPECT_EQ(prep_.acts, 1);
    prep_.readout_changed.emit("81%", "nice and even");
    // The flag, not the accuracy, decides here: 0.9 alone would be a good result, but the dish
    // counts as burnt.
    prep_.finished.emit(0.9, true);
    EXPECT_EQ(board_->phase(), Phase::COOKING);
    EXPECT_EQ(stage_.words.at(1), "BURNT...");
    cook_and_present();
    EXPECT_EQ(stage_.burnt_from, "f/egg.png");
    EXPECT_EQ(board_->verdict().pieces.at(0).pattern, "It's burnt...");
}

TEST_F(OrderBoardTest, TheApplianceHidesForACoffeeOrderOnlyAtEveryOpeningAndRetry) {
    // Built before the reference below is taken, as building replaces the board.
    build(false, true);
    OrderBoard& board = *board_;
    open(order("latte"));
    EXPECT_EQ(board.station(), "espresso");
    EXPECT_TRUE(stage_.appliance_hidden());
    EXPECT_EQ(coffee_.previews, 1);
    EXPECT_EQ(board.title().pieces.at(0).pattern, "%s — pick the coffee");
    EXPECT_TRUE(coffee_.bean_cue);
    ASSERT_EQ(board.grid().size(), 1u);  // the bean box holds the beans alone
    EXPECT_FALSE(board.tabs_shown());
    pick({"coffee_beans"});
    // A coffee order with milk never shows the board's milk step.
    EXPECT_EQ(board.phase(), Phase::READY);
    EXPECT_FALSE(coffee_.bean_cue);
    // One press leads straight to the coffee phase, with no ingredients landing on the stage in
    // between.
    ASSERT_TRUE(board.act());
    EXPECT_EQ(board.phase(), Phase::COFFEE);
    EXPECT_TRUE(coffee_.plan.has_extras);
    EXPECT_TRUE(coffee_.plan.has_milk);
    EXPECT_DOUBLE_EQ(coffee_.plan.lo, 62.0);
    // The game is given the same speed as the gauge would have: the order's speed times the scale
    // of 1.6.
    EXPECT_DOUBLE_EQ(coffee_.plan.speed, 28.0 * 1.6);
    EXPECT_EQ(board.main_action().label, "Pull the shot");
    // The game asks for the picker when it needs it, and the board opens the matching row: first
    // the extras, then the milk.
    coffee_.extras_requested.emit();
    EXPECT_EQ(board.pick_mode(), PickMode::GRID);
    pick({"honey"});
    EXPECT_EQ(coffee_.extras, 1u);
    coffee_.milk_requested.emit();
    EXPECT_EQ(board.pick_mode(), PickMode::MILK);
    board.choose_milk("milk");
    EXPECT_TRUE(coffee_.milk_correct);
    // The game's own result ends the order at once; there is no cooking phase in between. An
    // accuracy of 0.5 gives two stars, so the retry is open.
    coffee_.finished.emit(0.5, "50%");
    EXPECT_EQ(board.phase(), Phase::DONE);
    EXPECT_EQ(board.stars(), 2);
    // A retry sets the stage up afresh: the machine still stands in for the appliance.
    stage_.set_appliance_hidden(false);
    // The appliance was shown by hand just before, so finding it hidden afterwards proves that the
    // retry hides it again and did not just leave it alone.
    board.retry();
    EXPECT_TRUE(stage_.appliance_hidden());
    EXPECT_EQ(coffee_.previews, 2);
    pick({"coffee_beans"});
    ASSERT_TRUE(board.act());
    // The extras are left out this time; the milk alone is enough to finish.
    coffee_.milk_requested.emit();
    board.choose_milk("milk");
    coffee_.finished.emit(0.9, "90%");
    EXPECT_EQ(board.stars(), 3);
    ASSERT_TRUE(board.act());

    // A food order after a coffee one shows its appliance.
    open(order("toast"));
    // The hiding must not stick to the stage: each opening decides it anew, here off for toast and
    // on again for the next latte.
    EXPECT_FALSE(stage_.appliance_hidden());
    open(order("latte"));
    EXPECT_TRUE(stage_.appliance_hidden());
}

}  // namespace
}  // namespace game::test
