/*
 * Checks the rules behind a trip to the bar without a scene: plain facts, rectangles and points go
 * in, and a decision, a text or a rectangle comes out. The tables and rectangles go through static
 * functions that need no object, while a BarVisit object remembers two things between calls, the
 * pending trip and the last order count shown. For the trip the order of calls matters: a press on
 * the counter must come before arrive() can succeed, and a success uses that press up. The last
 * test reads the real Chinese dictionary from the content folder named by the environment.
 */
#include "game/cafe/bar_visit.h"

#include "engine/io/content.h"
#include "engine/io/json_util.h"
#include "game/state/locale.h"
#include "tests/engine/visual/offscreen_canvas.h"

#include <gtest/gtest.h>

#include <string>

namespace game {
namespace {

using Arrival = BarVisit::Arrival;

// One row of the decision table; the name is printed when its row fails.
struct ArrivalCase {
    const char* name;
    BarFacts facts;
    Arrival expected;
};

// Facts in the order of the struct: board, glasses carried, tray full, orders taken, stock.
const ArrivalCase ARRIVALS[] = {
    {"no board, whatever waits", {false, true, true, true, true}, Arrival::NOTHING},
    {"glasses are washed even with orders waiting", {true, true, false, true, true}, Arrival::WASH},
    {"glasses are washed before a full tray refuses",
     {true, true, true, true, true},
     Arrival::WASH},
    {"a full tray refuses", {true, false, true, true, true}, Arrival::TRAY_FULL},
    {"nothing in stock, nothing taken", {true, false, false, false, false}, Arrival::NO_STOCK},
    {"stock but nothing taken", {true, false, false, false, true}, Arrival::NO_ORDERS},
    // An order taken earlier is mixed from what is left; the board itself says what runs out.
    {"orders taken, out of stock", {true, false, false, true, false}, Arrival::OPEN_BOARD},
    {"orders taken", {true, false, false, true, true}, Arrival::OPEN_BOARD},
};

// The rows fix the order of the questions: board, glasses, full tray, orders, and stock only when
// no order is taken. With a board, no glasses, a full tray and an order waiting, the tray decides
// and the answer is TRAY_FULL. Swapping two questions changes the answer of at least one kind of
// visit.
TEST(BarVisit, ArrivingDoesTheFirstThatApplies) {
    for (const ArrivalCase& c : ARRIVALS)
        EXPECT_EQ(BarVisit::on_arrival(c.facts), c.expected) << c.name;
}

TEST(BarVisit, OnlyTheRefusalsToast) {
    EXPECT_EQ(BarVisit::toast(Arrival::TRAY_FULL), BoardText(BarVisit::TRAY_FULL));
    EXPECT_EQ(BarVisit::toast(Arrival::NO_STOCK), BoardText(BarVisit::NO_STOCK));
    EXPECT_EQ(BarVisit::toast(Arrival::NO_ORDERS), BoardText(BarVisit::NO_ORDERS));
    // The other outcomes give an empty text, so a caller can tell from the text alone that there
    // is nothing to show.
    for (Arrival quiet : {Arrival::NOTHING, Arrival::WASH, Arrival::OPEN_BOARD})
        EXPECT_TRUE(BarVisit::toast(quiet).empty());
}

TEST(BarVisit, TheClickAreaIsTheSpriteThenThePictureThenTheFixedBox) {
    // The sprite's box and the picture's size differ on purpose in the values, 140 by 116 against
    // 144 by 118, so the result shows which of them was used.
    const engine::Rect2 sprite{-70, -110, 140, 116};
    EXPECT_EQ(BarVisit::click_area(sprite, engine::Vec2{144, 118}), sprite);
    // Bottom-centred on the counter, reaching 6 px below it.
    EXPECT_EQ(BarVisit::click_area(std::nullopt, engine::Vec2{144, 118}),
              (engine::Rect2{-72, -118, 144, 124}));
    // The fixed box has the same shape as the picture's: centred, with half of 184 to each side,
    // 120 px up and 6 px below the counter's position, which gives a height of 126.
    EXPECT_EQ(BarVisit::click_area(std::nullopt, std::nullopt),
              (engine::Rect2{-92, -120, 184, 126}));
}

TEST(BarVisit, TheLabelStandsCentredAboveTheClickArea) {
    EXPECT_EQ(BarVisit::label_rect(BarVisit::HIT_RECT), (engine::Rect2{-44, -142, 88, 24}));
    // Worked through: the area's centre is at x 0, and half the label's width of 88 puts its left
    // edge at -44. Its top is 22 px above the area's top, -118 - 22 = -140, so the 24 px high
    // label overlaps the area by 2 px.
    EXPECT_EQ(BarVisit::label_rect({-72, -118, 144, 124}), (engine::Rect2{-44, -140, 88, 24}));
}

TEST(BarVisit, TheLabelCountsTakenOrdersAndIsRebuiltOnlyOnAChange) {
    EXPECT_EQ(BarVisit::label(0), BoardText("🍸 Bar"));
    // The number fills a slot and is not written into the pattern, so one dictionary entry serves
    // every count.
    EXPECT_EQ(BarVisit::label(2), BoardText("🍸 Bar (%d)").with("2"));
    EXPECT_EQ(BarVisit::label(1), BoardText("🍸 Bar (%d)").with("1"));

    BarVisit visit;
    // A count of 0 must still be reported as a change on the first call, so the remembered count
    // cannot start out as 0.
    EXPECT_TRUE(visit.label_changed(0));  // the first frame writes it
    EXPECT_FALSE(visit.label_changed(0));
    EXPECT_TRUE(visit.label_changed(2));
    EXPECT_FALSE(visit.label_changed(2));
    EXPECT_TRUE(visit.label_changed(1));
}

TEST(BarVisit, APressOnTheCounterSendsTheAvatarAndAnyOtherForgetsTheTrip) {
    const engine::Vec2 approach{530, 434};
    BarVisit visit;
    EXPECT_FALSE(visit.arrive(approach, approach));  // never sent

    EXPECT_TRUE(visit.press(true));
    EXPECT_TRUE(visit.pending());
    // The radius is 30 px and its edge does not count: 30 is refused, 29.9 accepted. The refusal
    // leaves the trip pending, or the next call could not succeed.
    EXPECT_FALSE(visit.arrive(approach + engine::Vec2{30, 0}, approach));  // strictly closer
    EXPECT_TRUE(visit.arrive(approach + engine::Vec2{29.9f, 0}, approach));
    EXPECT_FALSE(visit.pending());
    EXPECT_FALSE(visit.arrive(approach, approach));  // once per trip

    visit.press(true);
    EXPECT_FALSE(visit.press(false));  // a floor click elsewhere
    EXPECT_FALSE(visit.pending());
    // The avatar stands exactly on the approach point, so only the forgotten trip can make this
    // false.
    EXPECT_FALSE(visit.arrive(approach, approach));
}

TEST(BarVisit, EveryTextReadsInChinese) {
    const engine::Content content(engine::test::env_path("BW_CONTENT_DIR"));
    auto dictionary = engine::parse_json(content.read_text(Locale::ZH_DICT_PATH).value_or(""));
    // Stops the test when the dictionary is missing or does not parse, because the loop below
    // dereferences it.
    ASSERT_TRUE(dictionary && dictionary->is_object());
    // The English text itself is the dictionary key, so rewording one of these constants means
    // changing its key in the dictionary too.
    for (const char* text : {BarVisit::LABEL, BarVisit::LABEL_COUNTED, BarVisit::TRAY_FULL,
                             BarVisit::NO_STOCK, BarVisit::NO_ORDERS})
        EXPECT_TRUE(dictionary->contains(std::string(text))) << text;
}

}  // namespace
}  // namespace game
