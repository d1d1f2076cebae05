/*
 * Checks how the services start: their order, the fallback fonts, the goods of a new story and the
 * menu seeded from real content. The fixture has already started a set without content or fonts
 * before each test body runs. Tests that need other conditions call start() again, which replaces
 * that whole set, so references taken from the old one must not be used afterwards. One test needs
 * the content folder named in the environment and is skipped without it.
 */
#include "tests/game/boot/services_fixture.h"

#include "engine/core/log.h"
#include "game/progress/photo_system.h"

#include <algorithm>
#include <cstdlib>

namespace game::test {
namespace {

// The list is the contract here: a service that is added, removed or moved has to change it, and
// the 19 and the index 18 used below.
TEST_F(ServicesTest, StartsAllNineteenInTheirOrderGameStateFirst) {
    const std::vector<std::string> expected = {
        "GameState",    "SaveSystem",         "Locale",
        "Sfx",          "TouchScroll",        "SkillSystem",
        "SeasonSystem", "DecorationSystem",   "GardenSystem",
        "DayLoop",      "CharacterManager",   "Behavior",
        "OrderSystem",  "RelationshipSystem", "FavourSystem",
        "QuestSystem",  "MagicSystem",        "StorybookSystem",
        "PhotoSystem"};
    EXPECT_EQ(services().start_order(), expected);
    // Stops the test on a wrong count, because the loop reads a child for each expected name.
    ASSERT_EQ(services().child_count(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i)
        EXPECT_EQ(services().get_child(i)->name(), expected[i]);
    EXPECT_EQ(&services().game_state(), services().get_child(0));
    // The cast gives both sides the same pointer type, and it needs the full PhotoSystem class,
    // hence its include.
    EXPECT_EQ(static_cast<engine::Node*>(&services().photo_system()), services().get_child(18));
}

// Stands in for the text library: knows some roles, remembers what it was asked.
class FakeFonts : public FallbackFontHost {
  public:
    explicit FakeFonts(std::vector<std::string> known) : known_(std::move(known)) {}
    bool load_fallback_font(std::string_view role, double embolden) override {
        // The role is recorded before the answer, so roles that fail to load show up in the list
        // too.
        asked.emplace_back(role);
        if (role == "zh_body") zh_embolden = embolden;
        return std::find(known_.begin(), known_.end(), role) != known_.end();
    }
    void chain_fallback_fonts(const std::vector<std::string>& roles) override {
        chained.push_back(roles);
    }
    std::vector<std::string> asked;
    std::vector<std::vector<std::string>> chained;
    // Stays at -1 if "zh_body" is never asked for.
    double zh_embolden = -1.0;

  private:
    std::vector<std::string> known_;
};

TEST_F(ServicesTest, FallbackFontsAreTriedInOrderAndOnlyLoadedOnesChained) {
    // The capture has to exist before start(), since the missing fonts are logged during start-up.
    engine::LogCapture log;
    FakeFonts fonts({"emoji", "symbols2", "zh_body"});
    start(nullptr, &fonts);
    const std::vector<std::string> order = {"emoji", "symbols", "symbols2", "zh_display",
                                            "zh_body"};
    EXPECT_EQ(fonts.asked, order);
    EXPECT_DOUBLE_EQ(fonts.zh_embolden, ZH_FONT_EMBOLDEN);
    ASSERT_EQ(fonts.chained.size(), 1u);
    // A missing font does not end the search: all five roles are asked for, and the three that
    // loaded are chained in the order asked.
    EXPECT_EQ(fonts.chained[0], (std::vector<std::string>{"emoji", "symbols2", "zh_body"}));
    EXPECT_TRUE(log.contains("GameState: fallback font missing: symbols"));
    EXPECT_TRUE(log.contains("GameState: fallback font missing: zh_display"));

    FakeFonts none({});
    start(nullptr, &none);
    // When nothing loads, the chain call is left out altogether, not made with an empty list.
    EXPECT_TRUE(none.chained.empty());
}

TEST_F(ServicesTest, LoadedMilestonesAreWholeNumbersOnceAndHoldPointsUp) {
    RelationshipSystem& relationships = services().relationship_system();
    // The loaded values are tidied: 47.5 points become 47, and the milestones 10, 20.0, 20, "x",
    // 40.0 become 10, 20, 40. A value that is not a list, as for pip, becomes an empty one.
    relationships.load_data(Record::parse(R"({"mochi": 47.5})"),
                            Record::parse(R"({"mochi": [10, 20.0, 20, "x", 40.0], "pip": "odd"})"),
                            Record::parse(R"({"mochi": [10.0, 10]})"));
    EXPECT_EQ(relationships.get_save_milestones(),
              Record::parse(R"({"mochi": [10, 20, 40], "pip": []})"));
    EXPECT_EQ(relationships.get_save_completed_requests(), Record::parse(R"({"mochi": [10]})"));
    EXPECT_EQ(relationships.get_points("mochi"), 47);
    // 47 less 30 would be 17, but the highest milestone reached, 40, is the floor.
    relationships.subtract_points("mochi", 30);
    EXPECT_EQ(relationships.get_points("mochi"), 40);
}

TEST_F(ServicesTest, StartingAgainStartsNothingTwice) {
    // The fixture has already started everything, so this second call has to leave the start order
    // at 19 entries.
    services().start_all();
    EXPECT_EQ(services().start_order().size(), 19u);
}

TEST_F(ServicesTest, EachTestGetsAFreshState) {
    EXPECT_EQ(state().gold, 1000);
    state().add_gold(5);
    // The new services use the same user folder, yet the 5 gold added before do not come back.
    start(nullptr);
    EXPECT_EQ(state().gold, 1000);
}

TEST_F(ServicesTest, FreshStoryHoldsTheStarterGoods) {
    EXPECT_EQ(state().inventory.get("milk"), STARTER_INGREDIENT_STOCK);
    EXPECT_EQ(state().inventory.get("coffee_beans"), STARTER_INGREDIENT_STOCK);
    const std::vector<std::string> owned = {"cafe_table", "cafe_table",    "cafe_chair",
                                            "cafe_chair", "counter_stool", "counter_stool",
                                            "wallpaper",  "floor"};
    EXPECT_EQ(state().owned_items, owned);
    const std::vector<SeedPouchEntry> seeds = {{"chamomile_seeds", 2}, {"wildberry_seeds", 2}};
    EXPECT_EQ(state().pantry().get_available_seeds(), seeds);
}

TEST_F(ServicesTest, StarterGrantsTopUpWithoutDoubling) {
    state().inventory.set("milk", 3);
    state().inventory.set("coffee_beans", 50);
    // The grant already ran once at start-up. Running it again fills milk from 3 up to 20 and does
    // not add a full 20, leaves the 50 beans alone, and adds no second set of furniture or seeds.
    state().pantry().grant_starter_goods();
    EXPECT_EQ(state().inventory.get("milk"), 20);
    EXPECT_EQ(state().inventory.get("coffee_beans"), 50);
    EXPECT_EQ(state().owned_items.size(), 8u);
    EXPECT_EQ(state().garden_inventory.size(), 2u);
}

TEST_F(ServicesTest, StartUpWithTheGameContentSeedsTheMenuAndMarksItSeen) {
    const char* root = std::getenv("BW_CONTENT_DIR");
    if (root == nullptr) GTEST_SKIP() << "BW_CONTENT_DIR is not set";
    engine::Content content{root};
    engine::LogCapture log;
    start(&content);
    const std::vector<std::string> menu = state().get_menuable_item_ids();
    EXPECT_FALSE(menu.empty()) << "the starter stock makes some drink";
    // The seeded menu has the same items in the same order, and all of them count as seen, so a
    // new story announces nothing as new.
    EXPECT_EQ(state().active_menu, menu);
    EXPECT_EQ(state().seen_menu_items, menu);
    EXPECT_FALSE(state().has_new_menuable_items());
    EXPECT_TRUE(log.contains("[GameState] active_menu seeded with " + std::to_string(menu.size()) +
                             " items: "));
}

}  // namespace
}  // namespace game::test
