/*
 * Opens the arrivals card and the day-summary card as live panels in a scene tree, then reads
 * their labels by node path and clicks their buttons. Each test adds a panel, opens it and runs a
 * frame before it looks at the result. The shared thread is state().interaction_active, which a
 * card sets while it is open and must clear when it closes.
 */
#include <SDL_keycode.h>

#include "engine/ui/box_container.h"
#include "engine/ui/button.h"
#include "engine/ui/grid_container.h"
#include "engine/ui/label.h"
#include "engine/ui/texture_rect.h"
#include "game/ui/arrivals_popup.h"
#include "game/ui/day_summary.h"
#include "tests/game/ui/panel_fixture.h"

#include <string>
#include <vector>

namespace game::test {
namespace {

class DayCardsTest : public PanelTest {
  protected:
    // A path that leads to no label returns a text naming that path, so the comparison fails with
    // a useful message instead of reading through a null pointer.
    std::string text_at(const engine::Node& root, const std::string& path) {
        auto* label = root.get_node_as<engine::Label>(path);
        return label ? label->text() : "(no " + path + ")";
    }
    // Name and note stay unset, so the card has to supply them.
    ArrivalEntry arrival(const char* item, const char* type, int quantity) {
        ArrivalEntry e;
        e.item_id = item;
        e.type = type;
        e.quantity = quantity;
        return e;
    }
};

TEST_F(DayCardsTest, AForecastAloneOpensTheCardWithNothingArrived) {
    ArrivalsPopup& card = add_panel<ArrivalsPopup>();
    EXPECT_FALSE(card.is_open());
    // The card can be found through its group while it is still closed.
    EXPECT_EQ(tree_.first_in_group<OpenablePanel>(ArrivalsPopup::GROUP), &card);
    card.open({}, "☀ Sunny — clear skies over the café tomorrow.");
    frame();
    EXPECT_TRUE(card.is_open());
    EXPECT_TRUE(state().interaction_active);
    // The two children are the forecast block and the line saying nothing arrived; a forecast does
    // not count as an arrival.
    ASSERT_EQ(card.rows()->children().size(), 2u);
    EXPECT_EQ(text_at(*card.rows(), "Forecast/Margin/Column/Heading"), "Tomorrow's forecast");
    EXPECT_EQ(text_at(*card.rows(), "Forecast/Margin/Column/Text"),
              "☀ Sunny — clear skies over the café tomorrow.");
    EXPECT_EQ(text_at(*card.rows(), "Nothing"), "Nothing arrived today.");
    click(card.close_button());
    EXPECT_FALSE(card.is_open());
    EXPECT_FALSE(state().interaction_active);
}

TEST_F(DayCardsTest, EachArrivalIsARowWithItsPictureNoteAndCount) {
    ArrivalsPopup& card = add_panel<ArrivalsPopup>();
    ArrivalEntry produce = arrival("honey", "garden", 2);
    produce.note = "Waiting at the beehive — collect it there";
    // The empty forecast text adds no block, so three entries make exactly three children. The
    // middle item is unknown to the catalogue.
    card.open(
        {arrival("wildberry_seeds", "seed", 3), arrival("no_such_thing", "furniture", 1), produce},
        "");
    frame();
    ASSERT_EQ(card.rows()->children().size(), 3u);
    EXPECT_EQ(text_at(*card.rows(), "Arrival0/Row/Text/Title"), "Wildberry Seeds");
    EXPECT_EQ(text_at(*card.rows(), "Arrival0/Row/Text/Note"), "Garden seeds");
    EXPECT_EQ(text_at(*card.rows(), "Arrival0/Row/Badge"), "×3");
    EXPECT_EQ(text_at(*card.rows(), "Arrival2/Row/Text/Note"),
              "Waiting at the beehive — collect it there");
    // Rows are named by their position from 0, so picture(1) reads the unknown item in the middle.
    auto picture = [&](int row) {
        return card.rows()
            ->get_node_as<engine::TextureRect>("Arrival" + std::to_string(row) +
                                               "/Row/Thumb/Picture")
            ->texture_path();
    };
    EXPECT_FALSE(picture(0).empty());
    EXPECT_TRUE(picture(1).empty()) << "an unknown item keeps an empty frame";
    // Reopened, nothing of the last opening carries over.
    card.open({}, "");
    frame();
    // Three rows stood here before, so a single child shows they were cleared and not added to.
    ASSERT_EQ(card.rows()->children().size(), 1u);
    // The OK button must release the world just as the close button does in the test above.
    click(card.ok_button());
    EXPECT_FALSE(card.is_open());
    EXPECT_FALSE(state().interaction_active);
}

TEST_F(DayCardsTest, SleepingComesAfterTheCardHasLetGoAndHidden) {
    DaySummary& card = add_panel<DaySummary>();
    EXPECT_EQ(tree_.first_in_group<OpenablePanel>(DaySummary::GROUP), &card);
    // Each pair holds interaction_active and is_open as they were when the signal fired. Reading
    // them after the click would not show the order.
    std::vector<std::pair<bool, bool>> seen;
    card.confirmed.connect([&] { seen.emplace_back(state().interaction_active, card.is_open()); });
    DaySummaryData day;
    day.day = 4;
    day.next_day = 5;
    day.season = "spring";
    day.orders_served = 8;
    day.gold_earned = -40;
    day.relationships = {{"Mochi", 12}, {"Briar", -3}};
    card.open(day);
    frame();
    EXPECT_TRUE(state().interaction_active);
    // The season is stored in lower case and shown with a capital after the day.
    EXPECT_EQ(card.kicker()->text(), "Day 4 · Spring");
    EXPECT_EQ(card.title()->text(), "A wonderful day's work");
    EXPECT_EQ(text_at(*card.stats(), "GoldEarned/Column/Value"), "-40g");
    // Only Mochi's bond rose, so the count is 1; Briar's fall appears as the second moment, index
    // 1.
    EXPECT_EQ(text_at(*card.stats(), "BondsGrown/Column/Value"), "1");
    EXPECT_EQ(text_at(*card.moments(), "Moment1/Text"), "Briar drifted a little (-3)");
    EXPECT_EQ(card.sleep_button()->text(), "Open Café → Day 5");
    // The backdrop and Escape do not end the day.
    press({4, 4});
    engine::InputEvent escape = engine::InputEvent::key(SDLK_ESCAPE, SDL_SCANCODE_ESCAPE, true);
    tree_.dispatch_input(escape);
    frame();
    EXPECT_TRUE(card.is_open());
    click(card.sleep_button());
    // The single pair shows two things: the backdrop and Escape fired nothing, and both flags were
    // already false when the button's signal arrived. A handler that starts the next day can
    // therefore rely on a released world and a hidden card.
    EXPECT_EQ(seen, (std::vector<std::pair<bool, bool>>{{false, false}}));
}

TEST_F(DayCardsTest, AnEmptySummaryShowsTheFirstQuietDay) {
    DaySummary& card = add_panel<DaySummary>();
    // Called without a record, the card shows a default one: day 1, leading to day 2.
    card.open();
    frame();
    EXPECT_EQ(card.kicker()->text(), "Day 1") << "no season, so no separator left hanging";
    EXPECT_EQ(card.title()->text(), "A quiet day");
    ASSERT_EQ(card.stats()->children().size(), 4u);
    // Gold is checked apart because its value carries the "g" suffix.
    for (const char* tile : {"GuestsServed", "StoriesHeard", "BondsGrown"})
        EXPECT_EQ(text_at(*card.stats(), std::string(tile) + "/Column/Value"), "0") << tile;
    EXPECT_EQ(text_at(*card.stats(), "GoldEarned/Column/Value"), "0g");
    ASSERT_EQ(card.moments()->children().size(), 1u);
    EXPECT_EQ(text_at(*card.moments(), "Moment0/Text"), "A quiet day at the café.");
    EXPECT_EQ(card.sleep_button()->text(), "Open Café → Day 2");
}

}  // namespace
}  // namespace game::test
