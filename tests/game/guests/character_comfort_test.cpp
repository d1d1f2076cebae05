/*
 * Checks how comfortable seated guests are and which changes get announced. Seating, unseating or
 * placing decor makes the roster work out comfort again, and comfort_changed fires for guests
 * whose value moved. The fixture's listener stores each signal in changes_, so a test seats its
 * guests, clears the list, acts once and compares what arrived. Company, favourite decor and
 * ambience all feed one number per guest.
 */
#include "tests/game/guests/character_fixture.h"

namespace game::test {
namespace {

using Change = std::tuple<std::string, double, double>;
using Changes = std::vector<Change>;

TEST_F(CharacterTest, LikedAndDislikedCompanyCountsFromEveryRoom) {
    // The day loop seats lounge guests too, so mochi in the nook comforts clover here.
    roster().seat_character("mochi");
    // A lone guest's comfort stays at 0, and an unchanged value is not announced.
    EXPECT_TRUE(changes_.empty());
    roster().seat_character("clover");
    EXPECT_EQ(changes_, (Changes{{"mochi", 1.0, 0.0}, {"clover", 1.0, 0.0}}));

    // Bram, whom mochi dislikes, costs mochi one point; bram itself dislikes clover.
    changes_.clear();
    roster().seat_character("bram");
    // Mochi goes from 1 to 0, as clover's +1 meets bram's -1. Clover has no opinion of bram, so it
    // keeps its 1 and is not listed.
    EXPECT_EQ(changes_, (Changes{{"mochi", 0.0, 1.0}, {"bram", -1.0, 0.0}}));
    EXPECT_DOUBLE_EQ(roster().get_comfort("clover"), 1.0);
    EXPECT_EQ(roster().get_seated_ids(), (std::vector<std::string>{"mochi", "clover", "bram"}));
}

TEST_F(CharacterTest, ALikedAndADislikedGuestCancelOutWithoutAnAnnouncement) {
    roster().seat_character("clover");
    roster().seat_character("bram");
    changes_.clear();
    roster().seat_character("mochi");
    EXPECT_DOUBLE_EQ(roster().get_comfort("mochi"), 0.0);
    // Mochi's +1 for clover and -1 for bram sum to the 0 it started with, so clover's gain is the
    // one signal.
    EXPECT_EQ(changes_, (Changes{{"clover", 1.0, 0.0}}));
}

TEST_F(CharacterTest, LeavingGuestsGetNoAnnouncementAndLoseTheirComfort) {
    roster().seat_character("mochi");
    roster().seat_character("clover");
    changes_.clear();
    roster().unseat_character("clover");
    EXPECT_EQ(changes_, (Changes{{"mochi", 0.0, 1.0}}));
    EXPECT_DOUBLE_EQ(roster().get_comfort("clover"), 0.0);
    // Unseating a guest who has no seat leaves the list as it was.
    roster().unseat_character("nobody");
    EXPECT_EQ(roster().get_seated_ids(), std::vector<std::string>{"mochi"});
}

TEST_F(CharacterTest, DecorAndAmbienceAddUpAndComfortIsClamped) {
    struct Case {
        std::vector<std::string> placed;
        std::vector<std::string> seated;
        const char* guest;
        double comfort;
    };
    // Each ambience piece adds 0.1, up to 1 in all: 12 candles would give 1.2 but count as 1.0.
    // Favourite decor adds 1 however many pieces stand. The total stops at 2, so ten vases (1
    // favourite + 1 ambience) plus mochi make 3 and read as 2.
    const std::vector<Case> cases = {
        {{"candle_trio", "candle_trio", "candle_trio"}, {"rue"}, "rue", 0.3},
        {std::vector<std::string>(12, "candle_trio"), {"rue"}, "rue", 1.0},
        // A favourite piece anywhere adds 1; it is also an ambience piece.
        {{"flower_vase"}, {"clover"}, "clover", 1.1},
        {{"garden_arch", "garden_arch"}, {"clover"}, "clover", 1.0},
        {{"garden_arch"}, {"clover", "mochi"}, "clover", 2.0},
        {std::vector<std::string>(10, "flower_vase"), {"clover", "mochi"}, "clover", 2.0},
        {{}, {"nim", "mochi", "clover", "rue"}, "nim", 2.0},
        {{}, {"bram", "clover"}, "bram", -1.0},
        {{"bunting"}, {"rue"}, "rue", 0.0},
    };
    for (const Case& c : cases) {
        // Walks a copy, because unseat_character shrinks the seated list during the loop.
        for (const std::string& id : std::vector<std::string>(roster().get_seated_ids()))
            roster().unseat_character(id);
        // Cases without decor never reach place(), so seating itself must see the emptied list:
        // ten leftover vases would lift bram from -1 to 0.
        state().placed_decor.clear();
        for (const std::string& item : c.placed) place(item, "reading_nook");
        for (const std::string& id : c.seated) roster().seat_character(id);
        EXPECT_NEAR(roster().get_comfort(c.guest), c.comfort, 1e-9) << c.guest;
    }
}

TEST_F(CharacterTest, PlacingDecorReannouncesOnlyTheGuestsItChanges) {
    roster().seat_character("clover");
    roster().seat_character("rue");
    changes_.clear();
    place("garden_arch", "garden_patio");
    EXPECT_EQ(changes_, (Changes{{"clover", 1.0, 0.0}}));
    changes_.clear();
    place("candle_trio");
    ASSERT_EQ(changes_.size(), 2u);
    // One candle adds 0.1 to both guests, clover first because it sat down first.
    EXPECT_EQ(std::get<0>(changes_[0]), "clover");
    EXPECT_NEAR(std::get<1>(changes_[1]), 0.1, 1e-9);
}

TEST_F(CharacterTest, AListenerMaySeatAnotherGuestWhileHearingTheNews) {
    roster().comfort_changed.connect([this](const std::string& id, double, double) {
        // Rue has no ties to clover or mochi, so this nested call does not change mochi's comfort
        // and the listener does not trigger itself again.
        if (id == "mochi") roster().seat_character("rue");
    });
    roster().seat_character("clover");
    roster().seat_character("mochi");
    EXPECT_EQ(roster().get_seated_ids(), (std::vector<std::string>{"clover", "mochi", "rue"}));
    EXPECT_DOUBLE_EQ(roster().get_comfort("mochi"), 1.0);
}

}  // namespace
}  // namespace game::test
