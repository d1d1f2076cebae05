// What a load gives back: the defaults of missing keys, conversions of stored values,
// the journal's rebuild, and files that hold nothing to load.

#include "game/guests/character_manager.h"
#include "game/progress/favour_system.h"
#include "game/progress/magic_system.h"
#include "game/progress/photo_file.h"
#include "game/progress/photo_system.h"
#include "game/progress/quest_system.h"
#include "game/progress/relationship_system.h"
#include "game/progress/storybook_system.h"
#include "game/save/save_gatherer.h"
#include "tests/game/save/save_fixture.h"

namespace game::test {
namespace {

using nlohmann::json;

TEST_F(SaveTest, MissingKeysTakeTheSaveDefaultsNotAFreshStorysValues) {
    // The catalogue has to be in place before the load, because the missing seen_menu_items is
    // worked out from what the loaded pantry can make.
    use_catalogue(small_catalogue());
    // Raised before the load to show that missing charges are filled up to the running maximum:
    // the result is 4, not a fixed number.
    state().max_empathy_charges = 4;
    ASSERT_TRUE(load_text(R"({"inventory": {"milk": 2}})"));
    const GameState& s = state();
    // A new story starts with 1000 gold at hour 10.0. The loader has its own defaults, so a
    // missing key does not simply leave the state as it was.
    EXPECT_EQ(s.gold, 0);
    EXPECT_DOUBLE_EQ(s.current_hour, 6.0);
    EXPECT_EQ(s.brews_done, BREW_COUNTDOWN_BREWS);
    EXPECT_EQ(s.empathy_charges, 4);
    EXPECT_EQ(s.unlocked_areas, (std::vector<std::string>{"main_room", "garden_patio"}));
    EXPECT_EQ(s.garden, json::parse(R"({"planted": [], "plots": 4})"));
    // Only the milk tea can be made from the loaded pantry.
    EXPECT_EQ(s.seen_menu_items, (std::vector<std::string>{"milk_tea"}));
    EXPECT_EQ(s.season, "spring");
    EXPECT_EQ(s.day, 1);
    EXPECT_EQ(s.player_name, "");
    EXPECT_EQ(s.nook_mess, 0);
    EXPECT_TRUE(s.owned_items.empty());
    EXPECT_TRUE(s.resumed_from_save);
}

TEST_F(SaveTest, StoredEmptyListsAreKeptAsEmpty) {
    use_catalogue(small_catalogue());
    ASSERT_TRUE(load_text(R"({"inventory": {"milk": 2}, "seen_menu_items": [],
                              "unlocked_areas": []})"));
    // An empty list is a stored value. Had the key been missing, this same milk would have put
    // "milk_tea" in the list and the areas would be the two default ones, so the loader must ask
    // whether the key is present, not whether the list is empty.
    EXPECT_TRUE(state().seen_menu_items.empty());
    EXPECT_TRUE(state().unlocked_areas.empty());
}

// Each case: a key with a stored value, and what the state holds after the load.
TEST_F(SaveTest, StoredValuesAreConvertedOrFallBackToTheirDefaults) {
    // The pattern behind the cases: reals lose their fraction, numbers out of range move to the
    // nearest limit, a value of the wrong kind gives the key's default, and a bad entry inside a
    // list or map is dropped without taking its neighbours along.
    ASSERT_TRUE(load_text(R"({
        "empathy_charges": 5, "nook_mess": 40, "brews_done": -2, "gold": -50, "day": 0,
        "current_hour": "noon", "season": 3, "player_name": 42, "pilot_mode": "yes",
        "fixture_variants": {"counter": 2.7, "stove": "red"},
        "inventory": {"milk": -4, "bread": 2.9, "jam": "lots"},
        "hive_stock": {"honey": 3.5}, "skill_xp": {"barista": 12.9, "general": -1},
        "keepsakes": ["acorn", 7, null], "owned_items": "cafe_chair",
        "journal_photos": {"mochi": "photos/photo_1.png", "soren": 9},
        "placed_decor": [12, null, "lamp"], "relationship_points": ["mochi"],
        "garden": {"plots": "many", "planted": {}}, "quests": [1, 2]})"));
    const GameState& s = state();
    EXPECT_EQ(s.empathy_charges, 3);
    EXPECT_EQ(s.nook_mess, 9);
    // A stored negative count becomes 0, unlike a missing key, which loads as
    // BREW_COUNTDOWN_BREWS.
    EXPECT_EQ(s.brews_done, 0);
    EXPECT_EQ(s.gold, 0);
    EXPECT_EQ(s.day, 1);
    EXPECT_DOUBLE_EQ(s.current_hour, 6.0);
    EXPECT_EQ(s.season, "spring");
    // The name is the lenient one: the number 42 turns into text, while the number stored for
    // season falls back to "spring".
    EXPECT_EQ(s.player_name, "42");
    EXPECT_FALSE(s.pilot_mode);
    EXPECT_EQ(s.fixture_variants, (FixtureVariants{{"counter", 2}}));
    // Milk at -4 stays listed with a count of 0, bread at 2.9 is cut to 2, and jam, whose count is
    // text, disappears.
    EXPECT_EQ(s.inventory, (CountMap{{"bread", 2}, {"milk", 0}}));
    EXPECT_EQ(s.hive_stock.get("honey"), 3);
    EXPECT_EQ(s.skill_xp, (std::map<std::string, int>{{"barista", 12}, {"general", 0}}));
    EXPECT_EQ(s.keepsakes, (std::vector<std::string>{"acorn"}));
    // A lone string is not taken as a list of one.
    EXPECT_TRUE(s.owned_items.empty());
    EXPECT_EQ(s.journal_photos,
              (std::map<std::string, std::string>{{"mochi", "photos/photo_1.png"}}));
    // A bare id is accepted as a piece of decor, so "lamp" becomes an entry; the number and the
    // null beside it do not.
    ASSERT_EQ(s.placed_decor.size(), 1u);
    EXPECT_EQ(s.placed_decor[0].item_id, "lamp");
    EXPECT_EQ(services().relationship_system().get_points("mochi"), 0);
    // Both members are of the wrong kind here, and each is replaced on its own: the plots by 4,
    // the planted list by an empty one.
    EXPECT_EQ(s.garden, json::parse(R"({"planted": [], "plots": 4})"));
    EXPECT_TRUE(services().quest_system().get_quests().empty());
}

TEST_F(SaveTest, ServicePartsReachTheirServices) {
    ASSERT_TRUE(load_text(R"({
        "relationship_points": {"mochi": 42.5}, "unlocked_secret_items": ["moon_latte"],
        "last_conversation_day": {"mochi": 3},
        "magic": {"visits": {"mochi": 4}},
        "storybook": {"mochi": {"stories": ["s1"]}},
        "quests": {"rolled_day": 5, "quests": [{"id": "q1"}]},
        "favours": {"active": [{"character_id": "mochi", "kind": "fetch"}]}})"));
    // The whole part of the stored 42.5.
    EXPECT_EQ(services().relationship_system().get_points("mochi"), 42);
    EXPECT_TRUE(services().relationship_system().is_secret_item_unlocked("moon_latte"));
    EXPECT_EQ(services().relationship_system().get_save_last_conversation()["mochi"], 3);
    EXPECT_EQ(services().magic_system().get_visit_count("mochi"), 4);
    EXPECT_EQ(services().storybook_system().get_save_data()["mochi"]["stories"][0], "s1");
    EXPECT_EQ(services().quest_system().rolled_day(), 5);
    // A favour with only these two members is still accepted; the others are not required in the
    // file.
    EXPECT_EQ(services().favour_system().favour_for("mochi").kind, "fetch");
}

// Numbers may come back as reals; thresholds become whole numbers listed once, the
// storybook's entries are completed, and the story then saves to the same bytes.
TEST_F(SaveTest, FriendshipPartsLoadWithTheirConversionsAndSaveAgainUnchanged) {
    ASSERT_TRUE(load_text(R"({
        "relationship_points": {"mochi": 27.5, "owl": "many"},
        "unlocked_dialogue": {"mochi": [10.0, 20, 10]},
        "completed_requests": {"mochi": [10, 20.0, 20, 30.0, "x"]},
        "unlocked_secret_items": ["acorn_cocoa", "acorn_cocoa", 3, "honey_bun"],
        "request_progress": {"mochi": {"40": 2.0}},
        "decor_likes_rewarded": ["mochi:lamp", 5],
        "last_conversation_day": {"mochi": 16.0},
        "pending_gifts": [{"character_id": "mochi", "threshold": 30.0, "drop_day": 18.0,
                           "item": {"type": "seed", "id": "mint_seeds", "quantity": 2}}, "junk"],
        "storybook": {"mochi": {"stories": ["mochi_10"], "perfect_serves": 2.0}, "owl": 4}})"));
    const RelationshipSystem& r = services().relationship_system();
    // Owl's points are text and are dropped, while mochi's 27.5 is kept whole inside and only
    // reported as 27.
    EXPECT_EQ(r.get_points("mochi"), 27);
    EXPECT_TRUE(r.is_milestone_unlocked("mochi", 20));
    // Stored as 30.0, the threshold must become the integer 30, or this lookup would miss it.
    EXPECT_TRUE(r.is_request_completed("mochi", 30));
    // JSON member names are text, so the threshold is stored as "40" and has to be turned back
    // into the number 40 used here.
    EXPECT_EQ(r.get_request_progress("mochi", 40), 2);
    EXPECT_TRUE(r.is_gift_pending("mochi", 30));
    // The repeated "acorn_cocoa" is listed once, the 3 is skipped, and the order of first
    // appearance remains.
    EXPECT_EQ(r.get_unlocked_secret_items(),
              (std::vector<std::string>{"acorn_cocoa", "honey_bun"}));
    StorybookSystem& book = services().storybook_system();
    // The stored entry has only stories and serves; the other two lists are filled in as empty.
    EXPECT_EQ(book.get_entry("mochi"), (StorybookEntry{{}, {"mochi_10"}, {}, 2}));
    // An entry that is no object at all reads as a blank one.
    EXPECT_EQ(book.get_entry("owl"), StorybookEntry{});

    ASSERT_TRUE(saves().save());
    const std::string first = text_of("save_0.json");
    const json file = json::parse(first);
    // The half point survives in the file even though get_points cuts it off, so saving must not
    // go through that getter.
    EXPECT_EQ(file["relationship_points"], json::parse(R"({"mochi": 27.5})"));
    // From [10.0, 20, 10]: the real becomes 10, and the last 10 is then a repeat. Converting has
    // to come before the check for repeats.
    EXPECT_EQ(file["unlocked_dialogue"], json::parse(R"({"mochi": [10, 20]})"));
    EXPECT_EQ(file["completed_requests"], json::parse(R"({"mochi": [10, 20, 30]})"));
    EXPECT_EQ(file["request_progress"], json::parse(R"({"mochi": {"40": 2}})"));
    EXPECT_EQ(file["decor_likes_rewarded"], json::parse(R"(["mochi:lamp"])"));
    EXPECT_EQ(file["last_conversation_day"], json::parse(R"({"mochi": 16})"));
    EXPECT_EQ(file["pending_gifts"], json::parse(R"([{"character_id": "mochi", "drop_day": 18,
        "item": {"id": "mint_seeds", "quantity": 2, "type": "seed"}, "threshold": 30}])"));
    EXPECT_EQ(file["storybook"]["mochi"], json::parse(R"({"favourite_foods": [], "memories": [],
        "perfect_serves": 2, "stories": ["mochi_10"]})"));

    // The first save wrote the converted values, so loading them in a new run should find nothing
    // left to convert and give the same bytes.
    restart();
    ASSERT_TRUE(saves().load_save());
    ASSERT_TRUE(saves().save());
    EXPECT_EQ(text_of("save_0.json"), first);
}

TEST_F(SaveTest, JournalEntriesKeepOnlyTheirFiveMembers) {
    ASSERT_TRUE(load_text(R"({
        "journal_decor": {"mochi": [{"kind": "deco", "id": "star", "x": 0.2, "rot": 90},
                                    {"kind": 4}], "soren": []},
        "scrapbook": [{"item_id": "acorn", "x": 0.1, "y": 0.9}]})"));
    // The unknown "rot" is dropped, the missing y becomes 0.5 and the scale 1.0. A kind that is
    // not text turns into an empty string, yet the entry itself stays, as does soren's empty list.
    EXPECT_EQ(state().journal_decor, json::parse(R"({
        "mochi": [{"id": "star", "kind": "deco", "scale": 1.0, "x": 0.2, "y": 0.5},
                  {"id": "", "kind": "", "scale": 1.0, "x": 0.5, "y": 0.5}],
        "soren": []})"));
    // Kept as stored, though the journal above ignored it.
    EXPECT_EQ(state().scrapbook, json::parse(R"([{"item_id": "acorn", "x": 0.1, "y": 0.9}])"));
}

TEST_F(SaveTest, EmptyJournalIsBuiltFromTheScrapbooksGivers) {
    // The pebble has no giver on purpose, so that there is an item the rebuild cannot assign to
    // anyone's page.
    use_catalogue(json::parse(R"({"lore_items": [
        {"id": "acorn", "gifted_by": "mochi"}, {"id": "feather", "gifted_by": "mochi"},
        {"id": "pebble"}]})"));
    // The journal is present but empty, and that is what starts the rebuild; in the test before
    // this one mochi already had entries, so the scrapbook was left out of the journal.
    ASSERT_TRUE(load_text(R"({"journal_decor": {}, "scrapbook": [
        {"item_id": "acorn", "x": 0.25, "y": 0.75}, {"item_id": "pebble", "x": 0.1},
        {"item_id": "feather"}, {"item_id": "unknown"}]})"));
    // Only items with a known giver arrive, in scrapbook order: the pebble has no giver and
    // "unknown" is not in the catalogue. The feather had no position and lands at 0.5, 0.5.
    EXPECT_EQ(state().journal_decor, json::parse(R"({"mochi": [
        {"id": "acorn", "kind": "item", "scale": 1.0, "x": 0.25, "y": 0.75},
        {"id": "feather", "kind": "item", "scale": 1.0, "x": 0.5, "y": 0.5}]})"));
}

TEST_F(SaveTest, TheTerraceGrantsTheBarCrateOnce) {
    use_catalogue(small_catalogue());
    ASSERT_TRUE(load_text(R"({"unlocked_areas": ["main_room", "moonlit_terrace"],
                              "inventory": {"rum": 1}})"));
    // The crate adds to what is there: 1 rum plus 10 makes 11, and gin goes from none to 10.
    EXPECT_EQ(state().inventory.get("rum"), 11);
    EXPECT_EQ(state().inventory.get("gin"), 10);
    ASSERT_TRUE(saves().save());
    restart();
    use_catalogue(small_catalogue());
    ASSERT_TRUE(saves().load_save());
    // A second grant would make this 21. The services are new, so the saved file itself must carry
    // what tells the loader that the crate was given.
    EXPECT_EQ(state().inventory.get("rum"), 11);
}

// Open batches are not saved: a loaded story opens again the ones its friendships have
// earned, and only those.
TEST_F(SaveTest, ALoadedStoryOpensTheGuestBatchesItsFriendshipsHaveEarned) {
    const Record roster = Record::parse(R"({"batches": [
        {"id": "first", "characters": [{"id": "mochi"}, {"id": "soren"}]},
        {"id": "second", "characters": [{"id": "briar"}]},
        {"id": "third", "characters": [{"id": "pip_dot"}]}]})");
    struct Case {
        const char* points;
        bool second, third;
    };
    // One point decides between the first two cases: 90 and 70 average 80, while 90 and 69 average
    // 79.5 and leave the second batch closed. In the third case briar's 100 points open the last
    // batch too.
    const Case cases[] = {
        {R"({"mochi": 90, "soren": 70})", true, false},
        {R"({"mochi": 90, "soren": 69})", false, false},
        {R"({"mochi": 80, "soren": 80, "briar": 100})", true, true},
    };
    for (const Case& c : cases) {
        // Batches opened by the previous case live in the services, so each case needs new ones.
        // The reference to the character manager is taken after this for the same reason.
        restart();
        CharacterManager& guests = services().character_manager();
        // The roster must be known before the load, since the load is what opens the earned
        // batches.
        guests.load_roster(roster);
        ASSERT_FALSE(guests.is_batch_open("second"));
        ASSERT_TRUE(load_text(std::string(R"({"relationship_points": )") + c.points + "}"));
        EXPECT_EQ(guests.is_batch_open("second"), c.second) << c.points;
        EXPECT_EQ(guests.is_batch_open("third"), c.third) << c.points;
    }
}

// Photo paths come from the file: records that name something outside the photos
// folder stay in the album, name no file, and deleting them leaves that file alone.
TEST_F(SaveTest, PhotoPathsFromASaveNeverReachOutsideThePhotosFolder) {
    // This file is the one all three paths below lead to, and its survival is checked at the end.
    put("save_1.json", "{}");
    const std::string absolute = file("save_1.json").string();
    // Three ways out of the folder: up through the parent, by an absolute path, and by a path that
    // starts inside photos and climbs back out.
    const nlohmann::json photos = {{{"file", "../save_1.json"}, {"day", 2}},
                                   {{"file", absolute}, {"day", 1}},
                                   {{"file", "photos/../save_1.json"}, {"day", 1}}};
    const nlohmann::json story = {{"photos", photos}, {"journal_photos", {{"mochi", absolute}}}};
    ASSERT_TRUE(load_text(story.dump()));
    // The load keeps the stored text exactly as it is; the refusal comes later, when a record is
    // resolved to a file.
    EXPECT_EQ(state().photos, photos);
    EXPECT_EQ(state().journal_photos.at("mochi"), absolute);
    const engine::UserDir dir(user_dir_.path());
    for (const auto& photo : photos) {
        // An empty path is how resolve_photo_file says that a record names no usable file.
        EXPECT_TRUE(resolve_photo_file(dir, photo["file"].get<std::string>()).empty());
    }
    // Index 0 each time, because the remaining photos move down after a deletion.
    for (int i = 0; i < 3; ++i) services().photo_system().delete_photo(0);
    EXPECT_TRUE(exists("save_1.json"));
}

// A file that is missing, holds no object or is broken changes nothing at all.
TEST_F(SaveTest, DepthIsCountedOutsideStringsOnly) {
    // The name holds 200 brackets with an escaped quote in the middle. A depth count that took
    // that quote for the end of the string would treat the second hundred as nesting.
    const std::string brackets(100, '[');
    ASSERT_TRUE(
        load_text("{\"player_name\": \"" + brackets + "\\\"" + brackets + "\", \"gold\": 5}"));
    EXPECT_EQ(state().player_name, brackets + "\"" + brackets);
    EXPECT_EQ(state().gold, 5);
}

TEST_F(SaveTest, FilesWithoutAStoryChangeNothing) {
    // Markers that differ from the loader's defaults of 0 gold and hour 6.0, so even a load that
    // only reset the state before failing would be caught.
    state().gold = 1234;
    state().current_hour = 10.0;
    // Nothing was written for slot 5, which covers the missing file; load_text goes back to slot 0
    // for the texts below.
    saves().current_slot = 5;
    EXPECT_FALSE(saves().load_save());
    // Nested past any story's depth: copying such a value would exhaust the stack.
    const std::string deep =
        "{\"photos\": " + std::string(200000, '[') + std::string(200000, ']') + "}";
    for (const std::string& text : {std::string("[]"), std::string("{\"gold\": 3"), std::string(),
                                    std::string("null"), std::string("\"text\""), deep}) {
        SCOPED_TRACE(text.substr(0, 20));
        EXPECT_FALSE(load_text(text));
        EXPECT_EQ(state().gold, 1234);
        EXPECT_DOUBLE_EQ(state().current_hour, 10.0);
        EXPECT_FALSE(state().resumed_from_save);
    }
}

}  // namespace
}  // namespace game::test

namespace game::test {
namespace {

// Every key with values of every other kind: the load never throws, and the story it
// gives saves again with all its keys.
TEST_F(SaveTest, AnyKeyOfAnyKindLoadsWithoutFailing) {
    use_catalogue(small_catalogue());
    // One value of each JSON kind. 1e300 lies far outside the range of int, where a plain cast
    // would be undefined, and the object uses member names such as "planted" and "active" so that
    // it gets past the outer check of some keys and into their nested loading.
    const std::vector<nlohmann::json> odd = {
        nullptr,
        true,
        -7,
        1e300,
        "text",
        nlohmann::json::array({1, "a", nullptr, {{"x", 1}}}),
        nlohmann::json::object({{"wall", 3}, {"planted", 5}, {"active", {1}}, {"a", {{"b", 2}}}}),
    };
    // With 54 keys and 7 values this makes 378 loads on the same services, so each one also runs
    // over whatever state the previous one left.
    for (const SaveKey& entry : SAVE_KEYS) {
        const std::string_view key = entry.key;
        for (const nlohmann::json& value : odd) {
            SCOPED_TRACE(std::string(key) + " = " + value.dump());
            const nlohmann::json file = {{std::string(key), value}};
            // The two checks tell a throw from a refusal: an odd value must neither raise an
            // exception nor make load_save return false.
            ASSERT_NO_THROW(EXPECT_TRUE(load_text(file.dump())));
            EXPECT_GE(state().gold, 0);
            EXPECT_GE(state().day, 1);
            EXPECT_LE(state().empathy_charges, state().max_empathy_charges);
            ASSERT_TRUE(saves().save());
            // Whatever was loaded from a file with a single key, the next save writes the full set
            // again.
            EXPECT_EQ(nlohmann::json::parse(text_of("save_0.json")).size(), SAVE_KEYS.size());
        }
    }
}

}  // namespace
}  // namespace game::test
