/*
 * Checks the plain functions that turn arrival entries and a day's record into the words shown on
 * two cards, without opening a panel. Arrival rows look up names and pictures in the game state's
 * catalogue, so those tests run on a fixture, while list parsing and the summary functions need
 * only their arguments. Functions that take a translator are handed one that changes nothing, so
 * the expected strings are the untranslated source text.
 */
#include "game/ui/arrival_rows.h"
#include "game/ui/day_summary_lines.h"

#include "tests/game/state/game_state_fixture.h"

#include <string>
#include <vector>

namespace game::test {
namespace {

// Returns an owning string, so the result stays valid after the viewed text is gone.
std::string same(std::string_view source) {
    return std::string(source);
}

// Only the honey has an icon here, which lets a test tell a found picture from an empty one.
class ArrivalRowsTest : public GameStateTest {
  protected:
    void SetUp() override {
        GameStateTest::SetUp();
        use_catalogue(Record::parse(R"({
            "ingredients": [{"id": "honey", "name": "Wildflower Honey", "icon": "art/honey.png"}],
            "seeds": [{"id": "mint_seeds", "name": "Mint Seeds"}],
            "decorations": [{"id": "picnic_blanket", "name": "Picnic Blanket"}]
        })"));
    }
    // Leaves name and note unset, so a row has to fall back to the catalogue and the type unless a
    // test fills them in.
    ArrivalEntry entry(const char* item, const char* type, int quantity = 1) {
        ArrivalEntry e;
        e.item_id = item;
        e.type = type;
        e.quantity = quantity;
        return e;
    }
};

TEST_F(ArrivalRowsTest, AnEntryWithoutANoteReadsTheNoteOfItsType) {
    struct Case {
        const char* type;
        const char* note;
    };
    // The item is honey in every case, so a differing note can only come from the type. A type
    // with no wording of its own, such as "garden", reads the same as an empty one.
    const Case cases[] = {
        {"ingredient", "Pantry restock"},
        {"seed", "Garden seeds"},
        {"decoration", "Decoration"},
        {"furniture", "Furniture"},
        {"gift", "A gift"},
        {"garden", "Delivery"},
        {"", "Delivery"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        EXPECT_EQ(arrival_row(state(), entry("honey", c.type), same).note, c.note);
    }
}

TEST_F(ArrivalRowsTest, TheEntrysOwnNameAndNoteComeFirst) {
    ArrivalEntry seeds = entry("mint_seeds", "seed", 3);
    ArrivalRow row = arrival_row(state(), seeds, same);
    // Fields compare in the order title, note, picture, count. The seeds have no icon, so the
    // picture is empty, and quantity 3 becomes "×3".
    EXPECT_EQ(row, (ArrivalRow{"Mint Seeds", "Garden seeds", "", "×3"}));

    // Type "garden" alone would read "Delivery"; the entry's own note replaces that, while title
    // and picture still come from the catalogue.
    ArrivalEntry produce = entry("honey", "garden", 2);
    produce.note = "Waiting at the beehive — collect it there";
    row = arrival_row(state(), produce, same);
    EXPECT_EQ(row, (ArrivalRow{"Wildflower Honey", "Waiting at the beehive — collect it there",
                               "art/honey.png", "×2"}));

    ArrivalEntry gift = entry("picnic_blanket", "gift");
    gift.name = "Clover's Picnic Blanket";
    EXPECT_EQ(arrival_row(state(), gift, same).title, "Clover's Picnic Blanket");
}

TEST(ArrivalListTest, AScriptsListReadsAsArrivalsAndAnythingElseAsNone) {
    // The 7 is not an object, so it is dropped without losing the entry before it.
    std::vector<ArrivalEntry> list =
        arrivals_from_text(R"([{"item_id": "honey", "quantity": 2, "type": "garden"}, 7])");
    // Stops the test here on a wrong size, since list[0] is read next.
    ASSERT_EQ(list.size(), 1u);
    EXPECT_EQ(list[0].item_id, "honey");
    EXPECT_EQ(list[0].quantity, 2);
    // Empty text, a non-list, unparsable text and a list without objects all give an empty list.
    for (const char* text : {"", "{}", "not json", "[1, 2]"}) {
        SCOPED_TRACE(text);
        EXPECT_TRUE(arrivals_from_text(text).empty());
    }
}

TEST(DaySummaryLinesTest, TheTitleFollowsTheGuestsServed) {
    struct Case {
        int served;
        const char* title;
    };
    // The values sit on the edges: 0 is quiet, 1 to 7 is good, and 8 upwards is wonderful.
    for (const Case& c :
         {Case{0, "A quiet day"}, Case{1, "A good day's work"}, Case{7, "A good day's work"},
          Case{8, "A wonderful day's work"}, Case{30, "A wonderful day's work"}}) {
        SCOPED_TRACE(c.served);
        EXPECT_STREQ(summary_title(c.served), c.title);
    }
}

TEST(DaySummaryLinesTest, ABondThatFellIsItsOwnMomentAndNoBondGrown) {
    DaySummaryData day;
    day.day = 4;
    day.next_day = 5;
    day.gold_earned = -40;
    day.orders_served = 3;
    // Mochi's 12 and the nameless guest's 2 count as grown, while -3 and 0 do not, so the tile
    // reads 2. The zero change gives no moment either.
    day.relationships = {{"Mochi", 12}, {"Briar", -3}, {"", 2}, {"Bram", 0}};
    day.storybook_added = 1;
    // Only plants flagged true give a moment, so Mint is left out. A missing name shows as "?".
    day.garden = {{"Chamomile", 0, true}, {"Mint", 2, false}, {"", 0, true}};

    std::vector<SummaryStat> stats = summary_stats(day, same);
    EXPECT_EQ(stats, (std::vector<SummaryStat>{{"GuestsServed", "3", "Guests served"},
                                               {"GoldEarned", "-40g", "Gold earned"},
                                               {"StoriesHeard", "1", "Stories heard"},
                                               {"BondsGrown", "2", "Bonds grown"}}));
    std::vector<SummaryMoment> moments = summary_moments(day, same);
    std::vector<std::string> texts;
    for (const SummaryMoment& m : moments) texts.push_back(m.text);
    // Moments keep a fixed order: bonds as recorded, then the storybook, then the garden.
    EXPECT_EQ(texts,
              (std::vector<std::string>{"Mochi grew closer (+12)", "Briar drifted a little (-3)",
                                        "? grew closer (+2)", "1 new storybook entry",
                                        "Chamomile is ready to harvest", "? is ready to harvest"}));
    EXPECT_STREQ(moments[0].glyph, "♥");
    EXPECT_STRNE(moments[1].glyph, "♥");
    EXPECT_STREQ(moments[3].glyph, "✦");
    EXPECT_STREQ(moments[4].glyph, "❀");
    EXPECT_EQ(sleep_label(day, same), "Open Café → Day 5");
}

TEST(DaySummaryLinesTest, TwoStorybookAdditionsAreEntries) {
    DaySummaryData day;
    day.storybook_added = 2;
    // The other fields keep their defaults and add no moment, so the storybook line stands alone.
    std::vector<SummaryMoment> moments = summary_moments(day, same);
    ASSERT_EQ(moments.size(), 1u);
    EXPECT_EQ(moments[0].text, "2 new storybook entries");
}

TEST(DaySummaryLinesTest, AnEmptyRecordIsAQuietFirstDay) {
    // An empty object leaves each field at its default, which must give zero counts and a next day
    // of 2.
    DaySummaryData day = DaySummaryData::from_json(nlohmann::json::object());
    EXPECT_STREQ(summary_title(day.orders_served), "A quiet day");
    for (const SummaryStat& stat : summary_stats(day, same))
        EXPECT_EQ(stat.value, stat.name == std::string("GoldEarned") ? "0g" : "0");
    std::vector<SummaryMoment> moments = summary_moments(day, same);
    // A day with nothing to tell still gets one filler moment, so the list is not blank.
    ASSERT_EQ(moments.size(), 1u);
    EXPECT_STREQ(moments[0].glyph, "·");
    EXPECT_EQ(moments[0].text, "A quiet day at the café.");
    EXPECT_EQ(sleep_label(day, same), "Open Café → Day 2");
}

}  // namespace
}  // namespace game::test
