/*
 * Checks the list of placed pieces: adding, removing, recolouring, counting and loading. The
 * decoration system works directly on the list in the story state, so the tests change it through
 * the system and read it from either side. List order carries meaning: new pieces go to the end,
 * removal without an area takes the first match and recolouring takes the last. Placing sends a
 * signal, whereas loading and removing do not, yet the guests' chances must follow all of them.
 */
#include "tests/game/boot/services_fixture.h"

#include "game/decor/decoration_system.h"

namespace game::test {
namespace {

class DecorationListTest : public ServicesTest {
  protected:
    void SetUp() override {
        ServicesTest::SetUp();
        // The two items differ on purpose: the armchair has a name, an icon and colours, while the
        // stool has only a list of icons, which exercises the fallbacks for the tray tiles.
        use_catalogue(Record::parse(R"({
            "furniture": [
                {"id": "armchair", "name": "Cosy Armchair", "icon": "icons/armchair.png",
                 "colour_options": true, "sprites": ["a_red.png", "a_blue.png", "a_green.png"]},
                {"id": "stool", "icons": ["icons/stool.png"]}
            ]
        })"));
    }
    DecorationSystem& decor() { return services().decoration_system(); }
};

TEST_F(DecorationListTest, PlacingAppendsToTheSharedListAndAnnouncesAfterwards) {
    std::vector<std::string> heard;
    decor().decor_placed.connect([&](const std::string& id, const std::string& area) {
        // The size is noted at the moment of the signal, so "#1" and "#2" show that the piece was
        // added before listeners ran.
        heard.push_back(id + "@" + area + " #" + std::to_string(state().placed_decor.size()));
    });
    decor().place_decor("armchair", {1.0f, 2.0f});
    decor().place_decor("stool", {30.5f, -4.25f}, true, "garden_patio", 2);

    // Compares addresses, not contents: a getter that returned a copy would let the system and the
    // saved state drift apart.
    ASSERT_EQ(&decor().get_placed(), &state().placed_decor);
    ASSERT_EQ(state().placed_decor.size(), 2u);
    EXPECT_EQ(state().placed_decor[0].area, "main_room");
    const PlacedDecor& stool = state().placed_decor[1];
    EXPECT_DOUBLE_EQ(stool.x, 30.5);
    EXPECT_DOUBLE_EQ(stool.y, -4.25);
    EXPECT_TRUE(stool.flipped);
    EXPECT_EQ(stool.variant, 2);
    // Listeners read a list that already holds the new piece.
    EXPECT_EQ(heard, (std::vector<std::string>{"armchair@main_room #1", "stool@garden_patio #2"}));
}

TEST_F(DecorationListTest, RemovingAtAPointComparesWholeNumbersCutTowardsZero) {
    struct Case {
        engine::Vec2 stored;
        engine::Vec2 asked;
        bool removed;
    };
    // Cutting takes 10.2 and 10.7 both to 10, where rounding would give 10 and 11. Below zero it
    // takes -0.6 and 0.4 both to 0, where rounding down would give -1 and 0. In the same way -1.0
    // stays -1 while -0.5 becomes 0, so those two do not match.
    const Case cases[] = {
        {{10.2f, 5.0f}, {10.7f, 5.9f}, true},
        {{-0.6f, 3.0f}, {0.4f, 3.0f}, true},  // both cut to 0
        {{-1.2f, 3.0f}, {-1.9f, 3.0f}, true},
        {{10.9f, 5.0f}, {11.0f, 5.0f}, false},
        {{-1.0f, 3.0f}, {-0.5f, 3.0f}, false},
        {{10.0f, 5.0f}, {10.0f, 6.0f}, false},
    };
    for (const Case& c : cases) {
        // Empties the list first, because a case that removes nothing leaves its stool behind for
        // the next one.
        decor().load_data({});
        decor().place_decor("stool", c.stored);
        decor().remove_decor_at("stool", c.asked);
        EXPECT_EQ(state().placed_decor.empty(), c.removed)
            << c.stored.x << "," << c.stored.y << " asked at " << c.asked.x << "," << c.asked.y;
    }
}

TEST_F(DecorationListTest, RemovingKeepsToTheRoomThatAsks) {
    decor().place_decor("stool", {40.0f, 40.0f}, false, "main_room", 0);
    // Same item and same point as in the main room, so only the area can tell the two stools
    // apart.
    decor().place_decor("stool", {40.0f, 40.0f}, false, "reading_nook", 1);
    decor().place_decor("armchair", {5.0f, 5.0f}, false, "reading_nook");
    decor().place_decor("armchair", {9.0f, 9.0f}, false, "main_room");

    // The point is cut to 40, 40 and matches both stools, but only the one in the nook may go.
    decor().remove_decor_at("stool", {40.3f, 40.8f}, "reading_nook");
    decor().remove_decor("armchair", "main_room");
    ASSERT_EQ(state().placed_decor.size(), 2u);
    // One stool and one armchair remain, each in the room that was not asked, and in their old
    // order.
    EXPECT_EQ(state().placed_decor[0].area, "main_room");
    EXPECT_EQ(state().placed_decor[0].item_id, "stool");
    EXPECT_EQ(state().placed_decor[1].area, "reading_nook");
    EXPECT_EQ(state().placed_decor[1].item_id, "armchair");

    // Nothing of that item there: the other room's copy stays.
    decor().remove_decor_at("stool", {40.0f, 40.0f}, "garden_patio");
    decor().remove_decor("armchair", "moonlit_terrace");
    EXPECT_EQ(state().placed_decor.size(), 2u);

    // Without an area the first in list order goes, wherever it stands.
    decor().remove_decor("armchair");
    decor().remove_decor_at("stool", {40.0f, 40.0f});
    EXPECT_TRUE(state().placed_decor.empty());
}

TEST_F(DecorationListTest, ARecordWithoutAreaBelongsToTheMainRoom) {
    std::vector<PlacedDecor> saved = {
        PlacedDecor::from_json(nlohmann::json::parse(R"({"item_id": "stool"})")),
        PlacedDecor::from_json(nlohmann::json("armchair")),
        PlacedDecor{"lamp", 1.0, 1.0, false, "", 0},
        PlacedDecor{"stool", 2.0, 2.0, false, "reading_nook", 0},
    };
    decor().load_data(saved);
    // Three of the four belong here: the object without an area, the bare string, which is read as
    // an item id, and the lamp with an empty area. Their order in the list is kept, so the lamp is
    // last.
    const std::vector<PlacedDecor> main = decor().get_placed_in("main_room");
    ASSERT_EQ(main.size(), 3u);
    EXPECT_EQ(main[2].item_id, "lamp");
    EXPECT_EQ(decor().get_placed_in("reading_nook").size(), 1u);
    // An unflagged removal in the main room finds the record whose area is empty.
    decor().remove_decor_at("lamp", {1.5f, 1.5f}, "main_room");
    EXPECT_EQ(decor().placed_count("lamp"), 0);
}

TEST_F(DecorationListTest, RecolouringChangesOnlyTheNewestCopyInThatArea) {
    decor().place_decor("armchair", {0.0f, 0.0f}, false, "main_room", 0);
    decor().place_decor("armchair", {50.0f, 0.0f}, false, "main_room", 0);
    decor().place_decor("armchair", {90.0f, 0.0f}, false, "reading_nook", 0);

    // Newest means last in the list among the copies in that room. The armchair at index 1
    // changes, although index 2 was placed later, because that one stands in the nook.
    EXPECT_TRUE(decor().recolour_last_placed("main_room", "armchair", 2));
    EXPECT_EQ(state().placed_decor[0].variant, 0);
    EXPECT_EQ(state().placed_decor[1].variant, 2);
    EXPECT_EQ(state().placed_decor[2].variant, 0);

    // With no such piece in the area the answer is false and the list is left alone; no stool has
    // been placed at all here.
    EXPECT_FALSE(decor().recolour_last_placed("garden_patio", "armchair", 1));
    EXPECT_FALSE(decor().recolour_last_placed("main_room", "stool", 1));
    EXPECT_EQ(state().placed_decor[2].variant, 0);
}

TEST_F(DecorationListTest, PlacedTilesCountCopiesPerItemInFirstSeenOrder) {
    decor().place_decor("stool", {0.0f, 0.0f}, false, "main_room", 0);
    decor().place_decor("armchair", {1.0f, 0.0f}, false, "main_room", 1);
    decor().place_decor("", {2.0f, 0.0f}, false, "main_room", 0);
    decor().place_decor("armchair", {3.0f, 0.0f}, false, "reading_nook", 0);
    decor().place_decor("armchair", {4.0f, 0.0f}, false, "main_room", 2);

    // Five records give two tiles: the record with an empty id gets none, and the two armchairs in
    // this room share one, while the armchair in the nook is not counted.
    const std::vector<EditTrayEntry> tiles = decor().placed_tray_items("main_room");
    ASSERT_EQ(tiles.size(), 2u);
    // The stool has no name and no single icon, so its id serves as the name and the first entry
    // of its icons list as the picture.
    EXPECT_EQ(tiles[0],
              (EditTrayEntry{"stool", "stool", 1, "icons/stool.png", true, "stool", 0, false}));
    // The count is 2 and the variant is 2, taken from the newer of the two copies in this room,
    // not from the older one with variant 1.
    EXPECT_EQ(tiles[1], (EditTrayEntry{"armchair", "Cosy Armchair", 2, "icons/armchair.png", true,
                                       "armchair", 2, true}));
    EXPECT_TRUE(decor().placed_tray_items("garden_patio").empty());
    // The empty-id record stays in the list all the same.
    EXPECT_EQ(state().placed_decor.size(), 5u);
    // This count covers every room, so it is 3 where the main room's tile shows 2.
    EXPECT_EQ(decor().placed_count("armchair"), 3);
    EXPECT_TRUE(decor().is_item_placed("stool"));
    EXPECT_FALSE(decor().is_item_placed("lamp"));
}

TEST_F(DecorationListTest, LoadingTakesACopyAndAnnouncesNothing) {
    int announced = 0;
    decor().decor_placed.connect([&](const std::string&, const std::string&) { ++announced; });
    std::vector<PlacedDecor> saved = {PlacedDecor{"stool", 3.0, 4.0, false, "garden_patio", 0}};
    decor().load_data(saved);
    // Changes the caller's list after loading; if the system still shared it, the checks below
    // would see an armchair and a second record.
    saved[0].item_id = "armchair";
    saved.push_back(PlacedDecor{"lamp", 0.0, 0.0, false, "main_room", 0});

    ASSERT_EQ(decor().get_placed().size(), 1u);
    EXPECT_EQ(decor().get_placed()[0].item_id, "stool");
    EXPECT_EQ(announced, 0);
}

TEST_F(DecorationListTest, GuestsChancesFollowEveryChangeOfTheList) {
    CharacterManager& roster = services().character_manager();
    // The fox is drawn by a stool, so its weight reveals whether the roster knows of the placed
    // pieces.
    roster.load_roster(Record::parse(R"({"batches": [{"id": "first", "characters": [
        {"id": "fox", "rarity": "common", "appearance_boost_items": ["stool"]}]}]})"));
    const double plain = roster.get_weight("fox");
    // Stops the test if the fox has no weight to begin with, since the later comparisons are
    // measured against this value.
    ASSERT_GT(plain, 0.0);

    // Loading and removing announce nothing, so only the hand-over reaches the roster.
    decor().load_data({PlacedDecor{"stool", 0.0, 0.0, false, "reading_nook", 0}});
    const double boosted = roster.get_weight("fox");
    EXPECT_GT(boosted, plain);
    decor().remove_decor_at("stool", {0.0f, 0.0f}, "reading_nook");
    // The weight returns to its starting value, so the boost is worked out from the current list
    // and does not linger or pile up.
    EXPECT_DOUBLE_EQ(roster.get_weight("fox"), plain);
}

}  // namespace
}  // namespace game::test
