// The save file's text: its 54 keys, sorted members, tab indent, and a story that
// comes back whole, so that saving it again gives the same bytes.

#include "engine/core/log.h"
#include "game/decor/decoration_system.h"
#include "game/progress/favour_system.h"
#include "game/progress/magic_system.h"
#include "game/progress/quest_system.h"
#include "game/progress/storybook_system.h"
#include "game/save/save_gatherer.h"
#include "tests/game/save/save_fixture.h"

#include <set>

namespace game::test {
namespace {

using nlohmann::json;

// A story that touches every key, with nested objects whose members were added out of
// order and reals that need all their digits.
void fill_story(Services& services) {
    GameState& s = services.game_state();
    s.day = 17;
    s.season = "autumn";
    // The added 1e-9 makes the hour 14.100000001, so a writer that rounded to a few decimals would
    // give back a different number.
    s.current_hour = 14.1 + 1e-9;
    // Quotes, a tab and a multi-byte character make the name pass through JSON escaping on the way
    // out and back.
    s.player_name = "Wren \"the\" Brave\t☕";
    s.gold = 4321;
    s.empathy_charges = 2;
    s.inventory = CountMap{{"milk", 3}, {"coffee_beans", 9}};
    s.garden_inventory = CountMap{{"mint_seeds", 2}, {"basil_seeds", 1}};
    s.hive_stock = CountMap{{"honey", 4}};
    // The second "lamp" is deliberate data: owned_items is a list, not a set, and a load that
    // dropped the repeat would change the next save.
    s.owned_items = {"lamp", "cafe_chair", "lamp"};
    s.keepsakes = {"acorn"};
    s.room_skins["reading_nook"] = {{"wall", "wallpaper_pawprint"}, {"floor", "floor"}};
    s.room_skin_variants["reading_nook"] = {{"wall", 1}, {"floor", 0}};
    s.furniture_layout["sink"] = FixturePlacement{10.5, -3.25, true};
    s.unplaced_fixtures = {"stove"};
    s.fixture_variants["counter"] = 2;
    s.unlocked_areas = {"main_room", "garden_patio", "reading_nook"};
    s.purchased_upgrades = {"early_bird"};
    s.pending_deliveries = {{"milk", 2, 18, "ingredient"}, {"lamp", 1, 19, "furniture"}};
    s.last_gift_day = {{"mochi", 12}};
    s.observer_interactions = {{"soren", 2}};
    s.garden = json::parse(R"({"plots": 6, "planted": [{"seed_id": "mint_seeds",
        "plot_index": 1, "planted_day": 15, "ready": false, "watered_day": 16}]})");
    s.skill_xp = {{"barista", 40}, {"gardener", 3}};
    s.active_menu = {"latte", "toast"};
    s.tutorial_seen = {"first_dish", "onboarding_gift_2"};
    s.brews_done = 8;
    s.nook_mess = 4;
    s.revealed_recipes = {"moon_latte"};
    s.unseen_storybook = {"mochi"};
    s.unseen_items = {"lamp"};
    s.unseen_stories = {"mochi|first_rain"};
    s.seen_menu_items = {"latte"};
    s.coffee_machine_ready = true;
    s.cafe_open = true;
    s.garden_tended_today = true;
    s.pilot_mode = true;
    s.scrapbook = json::parse(R"([{"item_id": "acorn", "x": 0.3, "y": 0.6}])");
    s.journal_decor = json::parse(
        R"({"mochi": [{"kind": "deco", "id": "star", "x": 0.1, "y": 0.2, "scale": 1.5}]})");
    s.journal_photos = {{"mochi", "photos/photo_123.png"}};
    s.photos = json::parse(R"([{"file": "photos/photo_123.png", "day": 16, "season": "autumn",
        "hour": 11.75, "area": "main_room", "characters": ["mochi"], "caption": ""}])");
    // The pieces go in through the decoration service but are read back from GameState as
    // placed_decor, where the tests expect two, the rug first.
    services.decoration_system().load_data(
        {{"rug", 640.25, 360.5, false, "main_room", 1}, {"lamp", 10, 20, true, "reading_nook", 0}});
    // All eight arguments are Records told apart by position alone, so two swapped ones would
    // still compile. The points are fractional on purpose: get_points reports 55 for the stored
    // 55.5.
    services.relationship_system().load_data(
        Record::parse(R"({"mochi": 55.5, "soren": 10})"), Record::parse(R"({"mochi": [25, 50]})"),
        Record::parse(R"({"mochi": [25]})"), Record::parse(R"(["moon_latte"])"),
        Record::parse(R"({"mochi": {"50": 2}})"), Record::parse(R"(["mochi:rug"])"),
        Record::parse(R"({"mochi": 16})"),
        Record::parse(R"([{"character_id": "mochi", "day": 18}])"));
    services.magic_system().load_data(Record::parse(R"({"visits": {"mochi": 16, "soren": 3},
        "guarded": {"soren": 1}, "resonated": {"mochi": true}, "last_visit_day": {"mochi": 16}})"));
    services.storybook_system().load_data(
        Record::parse(R"({"mochi": {"stories": ["first_rain"], "perfect_serves": 2}})"));
    services.quest_system().load_data(Record::parse(R"({"rolled_day": 17, "quests": [
        {"id": "serve_few", "type": "serve", "target": 5, "reward": 20, "difficulty": "easy",
         "progress": 5, "claimed": true},
        {"id": "by_heart", "type": "handmade_no_recipe", "target": 5, "reward": 80,
         "difficulty": "hard", "progress": 1, "claimed": false}]})"));
    // One favour is finished, 1 of 1 and ready, and one is untouched, 0 of 2. Mochi's count of 2
    // is what the reload test looks up.
    services.favour_system().load_data(Record::parse(R"({"active": [
        {"character_id": "soren", "kind": "talk_to", "target": "mochi", "count": 1,
         "progress": 1, "asked_day": 16, "expires_day": 19, "ready": true},
        {"character_id": "mochi", "kind": "bring_item", "target": "milk", "count": 2,
         "progress": 0, "asked_day": 15, "expires_day": 18, "ready": false}]})"));
}

// Every object's members, at every depth, in ascending order.
void expect_sorted(const json& j, const std::string& where) {
    if (j.is_array()) {
        // The order of the elements themselves is left alone; the "[]" only marks the step in the
        // path that a failure prints, such as ".placed_decor[].position".
        for (const json& e : j) expect_sorted(e, where + "[]");
    } else if (j.is_object()) {
        std::string previous;
        for (const auto& [key, value] : j.items()) {
            EXPECT_LT(previous, key) << where;
            previous = key;
            expect_sorted(value, where + "." + key);
        }
    }
}

// Values are spot-checked after the reload so that a failure names the part that was lost; the
// byte comparison at the end then covers whatever the spot checks leave out.
TEST_F(SaveTest, SavedStoryComesBackWholeAndSavesToTheSameBytes) {
    fill_story(services());
    ASSERT_TRUE(saves().save());
    const std::string first = text_of("save_0.json");

    // A new ServiceRoot on the same folder replaces the old one, so nothing held in memory can
    // stand in for what the file lacks.
    restart();
    ASSERT_TRUE(saves().load_save());
    EXPECT_EQ(state().player_name, "Wren \"the\" Brave\t☕");
    EXPECT_DOUBLE_EQ(state().current_hour, 14.1 + 1e-9);
    EXPECT_EQ(state().placed_decor.size(), 2u);
    EXPECT_EQ(services().relationship_system().get_points("mochi"), 55);
    EXPECT_TRUE(services().magic_system().has_resonated("mochi"));
    EXPECT_EQ(services().quest_system().get_quests().size(), 2u);
    EXPECT_EQ(services().favour_system().favour_for("mochi").count, 2);
    // Saving to slot 1 shows that the text does not depend on the slot it is written to.
    saves().current_slot = 1;
    ASSERT_TRUE(saves().save());
    EXPECT_EQ(text_of("save_1.json"), first);
}

// The gatherer writes, and the loader reads, each block's own keys and no other.
TEST_F(SaveTest, GathererAndLoaderFollowTheKeyTableBlockByBlock) {
    fill_story(services());
    for (SaveBlock block : SAVE_BLOCKS) {
        json out = json::object();
        // Each block starts from an empty object, so the members found afterwards can only be that
        // block's own.
        SaveGatherer(services()).gather(block, out);
        std::set<std::string> written;
        for (const auto& [key, value] : out.items()) written.insert(key);
        const std::vector<std::string_view> keys = save_keys_of(block);
        // Set equality fails both ways: on a key the gatherer forgot and on one it wrote without
        // the table naming it.
        EXPECT_EQ(written, std::set<std::string>(keys.begin(), keys.end()))
            << static_cast<int>(block);
    }
    // The loader's half is checked through the log, so the capture has to be in place before
    // load_save runs.
    engine::LogCapture log;
    ASSERT_TRUE(saves().save());
    ASSERT_TRUE(saves().load_save());
    EXPECT_FALSE(log.contains("is read outside its block"));
}

TEST_F(SaveTest, FileHoldsTheFiftyFourKeysSortedAndTabIndented) {
    fill_story(services());
    ASSERT_TRUE(saves().save());
    const std::string text = text_of("save_0.json");
    const json file = json::parse(text);
    std::set<std::string> keys;
    for (const auto& [key, value] : file.items()) keys.insert(key);
    std::set<std::string> table;
    for (const SaveKey& entry : SAVE_KEYS) table.emplace(entry.key);
    EXPECT_EQ(keys, table);
    // The comparison with the table would still pass if a key were added to both sides. The fixed
    // count makes such a change of the format show up here.
    EXPECT_EQ(keys.size(), 54u);
    EXPECT_FALSE(file.contains("version"));

    // Read in file order, not through a sorting map.
    expect_sorted(nlohmann::ordered_json::parse(text), "");
    // With a start position of 0, rfind can match only at the very beginning, so this is a
    // starts-with test on the raw text: "active_menu" comes first, with one tab per level.
    EXPECT_EQ(text.rfind("{\n\t\"active_menu\": [\n\t\t\"latte\"", 0), 0u);
    // The flat 640.25 and 360.5 given to the decoration service are stored as a nested "position"
    // object.
    EXPECT_EQ(file["placed_decor"][0],
              json::parse(R"({"area": "main_room", "flipped": false, "item_id": "rug",
                              "position": {"x": 640.25, "y": 360.5}, "variant": 1})"));
}

TEST_F(SaveTest, AFreshStorySavesWithEveryKeyAndLoadsBackTheSame) {
    ASSERT_TRUE(saves().save());
    const std::string first = text_of("save_0.json");
    EXPECT_EQ(json::parse(first).size(), 54u);
    restart();
    ASSERT_TRUE(saves().load_save());
    // These fresh values differ from what a load puts in for missing keys, which is 0 gold and
    // hour 6.0, so a key left out of the file would be noticed.
    EXPECT_EQ(state().gold, 1000);
    EXPECT_DOUBLE_EQ(state().current_hour, 10.0);
    EXPECT_EQ(state().brews_done, 0);
    ASSERT_TRUE(saves().save());
    EXPECT_EQ(text_of("save_0.json"), first);
}

// The game's own content: the starter goods of a new story survive a reload unchanged.
TEST_F(SaveTest, AStoryOfTheGamesContentSavesToTheSameBytesAfterReloading) {
    const engine::Content content(engine::Content::find_root({}));
    restart(&content);
    // With empty starter goods the comparison below would prove little, so the test stops here if
    // the content gave none.
    ASSERT_FALSE(state().inventory.empty());
    // Loading a story that has the terrace adds the bar crate to the pantry, so the first load is
    // expected to change the inventory.
    state().unlocked_areas.push_back("moonlit_terrace");
    ASSERT_TRUE(saves().save());
    restart(&content);
    ASSERT_TRUE(saves().load_save());
    ASSERT_TRUE(saves().save());
    // The baseline is taken after one load and save, once the crate is in. From then on another
    // round must change nothing.
    const std::string second = text_of("save_0.json");
    restart(&content);
    ASSERT_TRUE(saves().load_save());
    ASSERT_TRUE(saves().save());
    EXPECT_EQ(text_of("save_0.json"), second);
}

}  // namespace
}  // namespace game::test
