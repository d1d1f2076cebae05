// The station stage alone, driven frame by frame as the scene tree would: when
// ingredients land and the adding ends, when the words show, how many puffs and wisps
// start, and what the board is told. No pictures: the schedule runs without them.

#include "game/ui/cook_stage.h"

#include "game/ui/burnt_dish.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace game {
namespace {

constexpr double FRAME = 1.0 / 60.0;
// Times are read at the end of a frame, so an event comes up to a frame late.
constexpr double LATE = FRAME + 1e-9;

class CookStageTest : public testing::Test {
  protected:
    CookStageTest() {
        stage.set_size({760, 400});
        stage.configure("pot", engine::Color(0.7f, 0.3f, 0.3f), true);
        stage.ingredient_landed.connect([this](int i) { landed.push_back({i, now}); });
        stage.ingredients_done.connect([this] { done.push_back(now); });
        stage.cook_finished.connect([this] { finished.push_back(now); });
    }

    void run(double seconds) {
        // The small subtraction keeps rounding from adding a frame: without it, sixty steps of
        // 1/60 could sum to a hair under 1 and run(1.0) would take a sixty-first.
        for (const double end = now + seconds - 1e-9; now < end;) {
            // The clock moves first, so a signal sent inside process() is noted at the end of its
            // frame, counted from the start of the test.
            now += FRAME;
            stage.process(FRAME);
        }
    }
    // Runs until `shown` first holds; the time it did, or -1 within `limit`.
    double when(const std::function<bool()>& shown, double limit = 5.0) {
        // The first check comes after a frame has run, so something already true is reported one
        // frame late. The answer is the test's clock, while the limit counts from the call.
        for (const double end = now + limit; now < end;) {
            run(FRAME);
            if (shown()) return now;
        }
        return -1;
    }
    static std::vector<engine::TextureRegion> pictures(int n) {
        return std::vector<engine::TextureRegion>(static_cast<size_t>(n));
    }

    CookStage stage;
    double now = 0.0;
    struct Landing {
        int index;
        double at;
    };
    std::vector<Landing> landed;
    std::vector<double> done;
    std::vector<double> finished;
};

TEST_F(CookStageTest, IngredientsLandInOrderAndTheAddingEndsAfterTheLastFlight) {
    for (int n : {1, 3, 5}) {
        landed.clear();
        done.clear();
        stage.configure("pot", {}, true);
        const double start = now;
        stage.add_ingredients(pictures(n));
        EXPECT_EQ(stage.phase(), CookStage::Phase::ADDING);
        // For five ingredients this is 2.9 s, while the last flight ends at 2.22 s; the 0.68 s
        // left over would show a second ending.
        run(n * 0.38 + 1.0);
        ASSERT_EQ(landed.size(), static_cast<size_t>(n));
        for (int i = 0; i < n; ++i) {
            EXPECT_EQ(landed[i].index, i);
            // Each starts 0.38 s after the one before and lands at 86% of its 0.7 s flight, which
            // is 0.602 s. The third of three is due at 0.76 + 0.602 = 1.362 s.
            const double due = 0.38 * i + 0.602;
            EXPECT_GE(landed[i].at - start, due) << n << " " << i;
            EXPECT_LE(landed[i].at - start, due + LATE) << n << " " << i;
        }
        ASSERT_EQ(done.size(), 1u) << n;
        // The adding waits for the end of the flight, not the landing: with three that is 0.76 +
        // 0.7 = 1.46 s, about 0.1 s after the last one lands.
        const double last_flight_over = (n - 1) * 0.38 + 0.7;
        EXPECT_GT(done[0] - start, last_flight_over) << n;
        EXPECT_LE(done[0] - start, last_flight_over + 2 * LATE) << n;
        EXPECT_EQ(stage.phase(), CookStage::Phase::TIMING);
        EXPECT_FLOAT_EQ(stage.timeline().fill(), 1.0f);
    }
}

TEST_F(CookStageTest, TossedIngredientsKeepTheirOwnStaggerAndFlight) {
    stage.tuning().entry_style = CookTuning::TOSS;
    stage.add_ingredients(pictures(2));
    run(2.0);
    ASSERT_EQ(landed.size(), 2u);
    // Tossing has a stagger of 0.3 s and a flight of 0.78 s, again landing at 86% of it: 0.3 +
    // 0.6708 = 0.9708 s, with the end of the adding at 1.08 s.
    EXPECT_NEAR(landed[1].at, 0.3 + 0.86 * 0.78, LATE);
    ASSERT_EQ(done.size(), 1u);
    EXPECT_NEAR(done[0], 0.3 + 0.78, 2 * LATE);
}

TEST_F(CookStageTest, AnEmptyListIsDoneOnceDuringTheCall) {
    stage.add_ingredients({});
    // No frame has run yet, so the signal came from inside add_ingredients(). The second that
    // follows begin_timing() checks that it is not sent again.
    EXPECT_EQ(done.size(), 1u);
    EXPECT_EQ(stage.phase(), CookStage::Phase::TIMING);
    stage.begin_timing();
    run(1.0);
    EXPECT_EQ(done.size(), 1u);
    EXPECT_TRUE(landed.empty());
}

TEST_F(CookStageTest, TheStationWordThenTheResultWordShowOnTheCookClock) {
    // Each when() goes on from where the last one stopped, so the checks must stay in the order of
    // the clock. The station word shows from 0.26 to 1.56 s, the result word comes at 1.65 s and
    // the cooking ends at 2.4 s.
    stage.cook("BLUB BLUB!", "PERFECT!");
    const auto showing = [this](const char* word) {
        return [this, word] { return stage.timeline().word() == word; };
    };
    EXPECT_NEAR(when(showing("BLUB BLUB!")), 0.26, LATE);
    // It stays its 1.3 s, then nothing shows until the result word.
    EXPECT_NEAR(when([this] { return stage.timeline().word().empty(); }), 1.56, 2 * LATE);
    EXPECT_NEAR(when(showing("PERFECT!")), 1.65, LATE);
    EXPECT_NEAR(when([this] { return !finished.empty(); }), 2.4, LATE);
    EXPECT_EQ(stage.phase(), CookStage::Phase::TIMING);
    // Serving cuts the word short.
    EXPECT_EQ(stage.timeline().word(), "PERFECT!");
    stage.serve_dish({});
    EXPECT_TRUE(stage.timeline().word().empty());
    EXPECT_EQ(finished.size(), 1u);
}

TEST_F(CookStageTest, AResultWordShowsOnlyWhenThereIsOneAndTheCookingLastsForIt) {
    std::vector<std::string> shown;
    auto record = [&] {
        const std::string& w = stage.timeline().word();
        if (!w.empty() && (shown.empty() || shown.back() != w)) shown.push_back(w);
    };
    stage.cook("SIZZLE!", "");
    for (int i = 0; i < 200; ++i, run(FRAME)) record();
    EXPECT_EQ(shown, std::vector<std::string>{"SIZZLE!"});

    shown.clear();
    // The cooking now ends at 1.6 s, before the result word's 1.65 s, so that word never gets its
    // turn. The 200 frames cover about 3.3 s, well past either ending.
    stage.tuning().cook_seconds = 1.6;
    stage.cook("SIZZLE!", "OOPS...");
    for (int i = 0; i < 200; ++i, run(FRAME)) record();
    EXPECT_EQ(shown, std::vector<std::string>{"SIZZLE!"});
}

TEST_F(CookStageTest, NoCookingStartsMoreThanItsPuffs) {
    stage.tuning().cook_seconds = 10;
    stage.cook("POOF!", "");
    // With a life of 1.3 s each, no puffs left at 10.5 s means that the last one started before
    // 9.2 s, while the cooking still had time to run.
    run(10.5);
    EXPECT_EQ(stage.timeline().puffs_started(), 23);
    EXPECT_TRUE(stage.timeline().puffs().empty());  // each lives 1.3 s
}

TEST_F(CookStageTest, AHotDishSteamsAndAColdOneDoesNot) {
    stage.serve_dish({});
    EXPECT_EQ(stage.phase(), CookStage::Phase::DONE);
    std::vector<double> starts;
    size_t seen = 0;
    // 150 frames are 2.5 s. Five wisps start at 0, 0.42, 0.84, 1.26 and 1.68 s; a sixth would be
    // due at 2.1 s, so the count also shows that the steam stops.
    for (int i = 0; i < 150; ++i) {
        run(FRAME);
        // Wisps live at least 1.6 s, so none has gone yet.
        if (stage.timeline().wisps().size() > seen) starts.push_back(now);
        seen = stage.timeline().wisps().size();
    }
    ASSERT_EQ(starts.size(), 5u);
    for (size_t i = 0; i < starts.size(); ++i) EXPECT_NEAR(starts[i], 0.42 * i, LATE) << i;

    stage.configure("pot", {}, false);
    stage.serve_dish({});
    run(3.0);
    EXPECT_TRUE(stage.timeline().wisps().empty());
}

TEST_F(CookStageTest, IceFallsInAnyPhaseAndASecondDropStartsOver) {
    stage.drop_ice({});
    EXPECT_EQ(stage.phase(), CookStage::Phase::IDLE);
    run(0.3);
    // Without the restart the first fall would be 0.7 s old at the next checks, and already over.
    stage.drop_ice({});
    run(0.4);
    EXPECT_GE(stage.timeline().ice_clock(), 0.0);  // 0.4 s into the second fall
    EXPECT_TRUE(stage.timeline().splashes().empty());
    run(0.1 + LATE);
    EXPECT_LT(stage.timeline().ice_clock(), 0.0);
    EXPECT_EQ(stage.timeline().splashes().size(), 1u);
}

TEST_F(CookStageTest, AListenerThatStartsOverSilencesTheRestOfTheFrame) {
    // All three land in one long frame; the first landing's listener resets the stage.
    stage.tuning().drop_stagger = 0;
    // Connected after the fixture's own listener, so the first landing is noted before the reset.
    // The other two are due in the same frame and must not be reported.
    stage.ingredient_landed.connect([this](int) { stage.reset(); });
    stage.add_ingredients(pictures(3));
    stage.process(0.01);
    stage.process(1.0);
    ASSERT_EQ(landed.size(), 1u);
    EXPECT_EQ(stage.phase(), CookStage::Phase::IDLE);
    EXPECT_FALSE(stage.is_processing());
}

TEST_F(CookStageTest, AStationOutsideTheElevenIsThePot) {
    stage.configure("waffle_iron", {}, true);
    EXPECT_EQ(stage.station(), "pot");
    EXPECT_EQ(stage.cook_sound(), "cook_bubble");
    EXPECT_EQ(stage.station_word(), "BLUB BLUB!");
    stage.configure("steamer", {}, true);
    EXPECT_EQ(stage.cook_sound(), "cook_hiss");
    EXPECT_EQ(stage.station_word(), "HISSSS!");
}

TEST_F(CookStageTest, OnlyTheSteamersLandingPointLiesLeftOfTheBoxCentre) {
    for (const StationFacts& station : STATIONS) {
        stage.configure(station.id, {}, true);
        const engine::Rect2 box = stage.box_rect();
        const float expected =
            station.id == "steamer" ? box.position.x + 9 * stage.box_unit() : box.center().x;
        EXPECT_FLOAT_EQ(stage.landing_point().x, expected) << station.id;
    }
}

TEST_F(CookStageTest, ChangingTheStationLooksItsArtUpAgain) {
    std::vector<std::string> asked;
    // Both box_rect() and landing_point() are called for the pot, yet the source is asked once for
    // it: the answer is kept until the station changes.
    stage.set_art_source([&](std::string_view station) {
        asked.emplace_back(station);
        StationArt art;
        if (station == "oven") art.anchor = engine::Vec2{100, 300};
        return art;
    });
    const engine::Rect2 pot = stage.box_rect();
    stage.landing_point();
    stage.configure("oven", {}, true);
    const engine::Rect2 oven = stage.box_rect();
    EXPECT_EQ(asked, (std::vector<std::string>{"pot", "oven"}));
    EXPECT_NE(pot.position, oven.position);
    const DesignFit frame = fit_design_frame(stage.stage_rect());
    // The anchor is a point in the design frame. Scaled by fit and moved by offset, it is where
    // the middle of the box's bottom edge stands.
    EXPECT_NEAR(oven.center().x, frame.offset.x + 100 * frame.fit, 0.5f);
    EXPECT_NEAR(oven.end().y, frame.offset.y + 300 * frame.fit, 0.5f);
}

struct BurntCase {
    const char* name;
    int w, h;
    int burnt_w, burnt_h;
};

class BurntSize : public testing::TestWithParam<BurntCase> {};

// The longer side becomes 20 and the other is scaled with it and cut to a whole number: 3 x 1
// gives 20 / 3 = 6.67, so 6, while 1 x 100 gives 0.2, which is raised to 1.
TEST_P(BurntSize, HasALongerSideOfTwentyAndWholeSidesOfAtLeastOne) {
    const BurntCase& c = GetParam();
    const engine::Image burnt = burnt_dish_image(engine::Image(c.w, c.h, {1, 1, 1, 1}));
    EXPECT_EQ(burnt.width(), c.burnt_w);
    EXPECT_EQ(burnt.height(), c.burnt_h);
}

INSTANTIATE_TEST_SUITE_P(Cases, BurntSize,
                         testing::Values(BurntCase{"icon", 32, 32, 20, 20},
                                         BurntCase{"wide", 40, 10, 20, 5},
                                         BurntCase{"small_is_enlarged", 3, 1, 20, 6},
                                         BurntCase{"thin_keeps_a_pixel", 1, 100, 1, 20}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(BurntDish, CutsTheFaintEdgeAndChars) {
    // A 20-pixel picture keeps its pixels, so each one shows its own rule.
    engine::Image dish(20, 20, {0, 0, 0, 0});
    dish.set_rgba8(0, 0, 0xFFFFFF72);  // alpha 114: below 0.45
    dish.set_rgba8(1, 0, 0x00000073);  // alpha 115: kept, and made opaque
    dish.set_rgba8(2, 0, 0xFFFFFFFF);  // luminance 1
    dish.set_rgba8(3, 0, 0xB8B8B8FF);  // 0.72
    dish.set_rgba8(4, 0, 0x808080FF);  // 0.5
    dish.set_rgba8(5, 0, 0x676767FF);  // 0.404
    // Green alone weighs 0.7152, just too little for the lightest shade. A plain average of the
    // channels would give 0.33 and so the darkest one.
    dish.set_rgba8(6, 0, 0x00FF00FF);  // pure green: 0.7152
    dish.set_rgba8(7, 0, 0x656565FF);  // 0.396
    const engine::Image burnt = burnt_dish_image(dish);
    EXPECT_EQ(burnt.get_rgba8(0, 0), 0u);
    // There are three shades by luminance: the darkest for 0.396 and below, the middle one from
    // 0.404 to 0.7152 and the lightest from 0.72 on. The samples sit close on both sides of each
    // limit, so a small shift of either would show.
    EXPECT_EQ(burnt.get_rgba8(1, 0), 0x1F1813FFu);
    EXPECT_EQ(burnt.get_rgba8(2, 0), 0x4A3B30FFu);
    EXPECT_EQ(burnt.get_rgba8(3, 0), 0x4A3B30FFu);
    EXPECT_EQ(burnt.get_rgba8(4, 0), 0x33291FFFu);
    EXPECT_EQ(burnt.get_rgba8(5, 0), 0x33291FFFu);
    EXPECT_EQ(burnt.get_rgba8(6, 0), 0x33291FFFu);
    EXPECT_EQ(burnt.get_rgba8(7, 0), 0x1F1813FFu);
    EXPECT_EQ(burnt.get_rgba8(19, 19), 0u);
    EXPECT_TRUE(burnt_dish_image(engine::Image()).empty());
}

}  // namespace
}  // namespace game
