/*
 * Covers what the roster reads from its data and how it answers questions about guests: who may
 * visit, how likely each is to be drawn, and which picture stands for them. The first group of
 * tests runs on the shared in-memory roster, and some load a smaller one over it. The second group
 * writes real files to a temporary folder and starts the services on them, so that loading and
 * picture look-ups go through the disk. Log captures check the messages for bad data.
 */
#include "tests/game/guests/character_fixture.h"

#include "engine/core/log.h"
#include "tests/engine/scene/scene_fixtures.h"
#include "tests/support/temp_dir.h"

#include <filesystem>
#include <fstream>

namespace game::test {
namespace {

using Ids = std::vector<std::string>;

TEST_F(CharacterTest, OnlyTheFirstBatchIsOpenAndPondGuestsWaitForAPond) {
    EXPECT_EQ(roster().get_all_character_ids(),
              (Ids{"mochi", "clover", "bram", "duck", "briar", "nim", "rue", "swan", "soren"}));
    EXPECT_EQ(roster().get_open_batch_ids(), Ids{"first"});
    // Duck's batch is open, but it is left out until a pond is placed.
    EXPECT_EQ(roster().get_eligible_character_ids(), (Ids{"mochi", "clover", "bram", "briar"}));
    EXPECT_TRUE(roster().can_visit("briar"));
    EXPECT_FALSE(roster().can_visit("duck"));
    // Nim fails for a different reason than duck: its batch is still closed.
    EXPECT_FALSE(roster().can_visit("nim"));
    EXPECT_FALSE(roster().can_visit("stranger"));

    // The next draw sees the pond, wherever it stands, with no reload.
    place("pond", "garden_patio");
    EXPECT_EQ(roster().get_eligible_character_ids(),
              (Ids{"mochi", "clover", "bram", "duck", "briar"}));
    EXPECT_TRUE(roster().can_visit("duck"));
}

TEST_F(CharacterTest, WeightIsRarityTimesADoublingPerPlacedFavouritePiece) {
    struct Case {
        std::vector<std::string> placed;
        const char* guest;
        double weight;
    };
    // Base weights run 8, 4, 2, 1 from very common to very rare, and clover, with no rarity, gets
    // 4. Each favourite piece doubles the result, copies included: three vases give 4 * 2 * 2 * 2
    // = 32. Bunting is nobody's favourite and changes nothing.
    const std::vector<Case> cases = {
        {{}, "mochi", 8.0},
        {{}, "clover", 4.0},
        {{}, "bram", 2.0},
        {{}, "briar", 1.0},
        {{}, "nim", 4.0},       // an unknown rarity weighs as common
        {{}, "stranger", 4.0},  // so does an id the data does not hold
        {{"flower_vase"}, "clover", 8.0},
        {{"flower_vase", "flower_vase"}, "clover", 16.0},
        {{"flower_vase", "flower_vase", "flower_vase"}, "clover", 32.0},
        {{"flower_vase", "garden_arch"}, "clover", 16.0},
        {{"flower_vase", "bunting"}, "mochi", 8.0},
    };
    for (const Case& c : cases) {
        std::vector<PlacedDecor> placed;
        for (const std::string& id : c.placed) placed.push_back(PlacedDecor{.item_id = id});
        // The list is passed in directly and never stored in the state, so the weights must follow
        // the argument.
        roster().recalculate_weights(placed);
        EXPECT_DOUBLE_EQ(roster().get_weight(c.guest), c.weight) << c.guest;
    }
    // A rebuild starts again from nothing.
    roster().recalculate_weights({});
    EXPECT_DOUBLE_EQ(roster().get_weight("clover"), 4.0);
}

TEST_F(CharacterTest, PlacingThroughTheDecorationServiceBoostsWithoutAnExplicitRebuild) {
    // The service has to pass the new list on by itself. Clover's 4 doubles to 8 although the arch
    // stands on a terrace.
    services().decoration_system().place_decor("garden_arch", {10.0f, 10.0f}, false,
                                               "moonlit_terrace");
    EXPECT_DOUBLE_EQ(roster().get_weight("clover"), 8.0);
}

TEST_F(CharacterTest, RecordsSecretItemsAndGiftChancesComeFromTheData) {
    roster().load_roster(Record::parse(R"({"batches": [
        {"id": "a", "characters": [{"id": "fox", "species": "Fox",
            "secret_menu_items": [{"id": "fox_brew", "name": "Old"}]}]},
        {"id": "b", "characters": [{"id": "fox", "species": "Impostor"},
            {"id": "owl", "secret_menu_items": [{"id": "fox_brew", "name": "New"}]}]}]})"));
    // A guest listed twice keeps its first record; a later secret item replaces an earlier one.
    EXPECT_EQ(record_text(roster().get_character_data("fox"), "species"), "Fox");
    EXPECT_EQ(roster().get_all_character_ids(), (Ids{"fox", "owl"}));
    EXPECT_EQ(record_text(roster().get_secret_menu_item("fox_brew"), "name"), "New");
    EXPECT_TRUE(roster().get_secret_menu_item("nothing").empty());
    EXPECT_TRUE(roster().get_character_data("nobody").empty());
    // This data has no gift settings, and those of the roster loaded in SetUp must not linger.
    EXPECT_TRUE(roster().get_gift_config().empty());
    // Secret items can also be found through the state's menu look-up, with the same replacement
    // applied.
    EXPECT_EQ(record_text(state().get_menu_item_by_id("fox_brew"), "name"), "New");
}

TEST_F(CharacterTest, GiftsThatAreNeitherSeedNorIngredientAreReportedAtLoad) {
    // The capture has to exist before the load, since the message is written while loading.
    engine::LogCapture log;
    // Pond is a known catalogue id, but a piece of furniture, so being listed somewhere is not
    // enough. Milk is an ingredient and passes quietly.
    roster().load_roster(Record::parse(R"({"batches": [{"id": "a", "characters": [
        {"id": "fox", "conversation_gifts": [{"item_id": "milk"}, {"item_id": "pond"}]}]}]})"));
    EXPECT_TRUE(
        log.contains("CharacterManager: fox's conversation gift 'pond' is not a seed or "
                     "ingredient in seeds.json/ingredients.json"));
    EXPECT_FALSE(log.contains("'milk'"));
}

TEST_F(CharacterTest, DuoIsThePairGuestOnly) {
    EXPECT_TRUE(roster().is_duo("pip_dot"));
    EXPECT_FALSE(roster().is_duo("pip"));
    EXPECT_FALSE(roster().is_duo(""));
}

// Starts the services on a content folder of its own, so characters.json comes from disk and not
// from small_roster. Unlike CharacterTest it loads nothing in SetUp: each test writes its files
// first and then calls start_with.
class CharacterFileTest : public ServicesTest {
  protected:
    // A null pointer means no characters.json is written. The folder is created either way, and
    // doing so again on a later call is harmless.
    void start_with(const std::string* text) {
        std::filesystem::create_directories(content_dir_.path() / "data");
        // The stream is a temporary that closes at the end of the statement, so the text is on
        // disk before the content is opened.
        if (text != nullptr) std::ofstream(content_dir_.path() / "data/characters.json") << *text;
        content_ = std::make_unique<engine::Content>(content_dir_.path());
        start(content_.get());
    }
    engine::test::TempDir content_dir_;
    // Owns the content, while start() receives a plain pointer to it.
    std::unique_ptr<engine::Content> content_;
};

TEST_F(CharacterFileTest, AMissingOrBrokenFileLeavesNobodyToArrive) {
    // The missing file has to come first: the rounds share one folder, so a later round would find
    // the text left by an earlier one. The others are valid JSON of the wrong shape, broken JSON
    // and very deep nesting.
    const std::vector<std::optional<std::string>> texts = {
        std::nullopt, "[1, 2]", "{not json",
        engine::test::fixture_content().read_text("content/deep_nesting/characters.json").value()};
    for (const std::optional<std::string>& text : texts) {
        engine::LogCapture log;
        start_with(text ? &*text : nullptr);
        EXPECT_TRUE(services().character_manager().get_all_character_ids().empty());
        EXPECT_TRUE(services().character_manager().get_eligible_character_ids().empty());
        // The second message is matched up to "is not", so each kind of bad file can end it in its
        // own way.
        EXPECT_TRUE(log.contains(!text ? "CharacterManager: failed to open data/characters.json"
                                       : "CharacterManager: data/characters.json is not"));
    }
}

TEST_F(CharacterFileTest, DisplayPictureIsThePortraitElseAStillFrameElseNothing) {
    // Fox names no portrait but has a file under its own id, owl names one, eel has just animation
    // frames, and bat has nothing.
    const std::string data = R"({"batches": [{"id": "a", "characters": [
        {"id": "fox", "sprite_frames": "assets/fox.json"},
        {"id": "owl", "portrait": "assets/owl_face.png", "sprite_frames": "assets/owl.json"},
        {"id": "eel", "sprite_frames": "assets/eel.json"},
        {"id": "bat"}]}]})";
    std::filesystem::create_directories(content_dir_.path() / "assets/sprites/portraits");
    // The contents are not real images, so these look-ups can depend only on whether a file
    // exists.
    for (const char* file : {"assets/sprites/portraits/fox.png", "assets/owl_face.png",
                             "assets/owl_right.png", "assets/eel_walk.png"})
        std::ofstream(content_dir_.path() / file) << "png";
    // The walking frame is listed first and exists, yet an idle frame facing down is preferred.
    // The left one names a missing file, so the right one is taken.
    std::ofstream(content_dir_.path() / "assets/owl.json") << R"({"animations": {
        "walk-down": {"frames": ["assets/eel_walk.png"]},
        "idle-down-left": {"frames": ["assets/missing.png"]},
        "idle-down-right": {"frames": ["assets/owl_right.png"]}}})";
    // No idle frame is left here, and swim-up is empty too, so the search ends at the first frame
    // it can find, in wiggle.
    std::ofstream(content_dir_.path() / "assets/eel.json") << R"({"animations": {
        "swim-up": {"frames": []}, "wiggle": {"frames": ["assets/eel_walk.png"]},
        "idle-down-left": {"frames": []}}})";
    start_with(&data);
    CharacterManager& roster = services().character_manager();
    EXPECT_EQ(roster.get_portrait_path("fox"), "assets/sprites/portraits/fox.png");
    EXPECT_EQ(roster.get_display_texture("fox"), "assets/sprites/portraits/fox.png");
    EXPECT_EQ(roster.get_portrait_path("owl"), "assets/owl_face.png");
    // Remove the portrait and the facing frame that exists stands in.
    std::filesystem::remove(content_dir_.path() / "assets/owl_face.png");
    // The portrait vanished after start-up, so the look-up must notice that when it is called.
    EXPECT_EQ(roster.get_display_texture("owl"), "assets/owl_right.png");
    EXPECT_EQ(roster.get_display_texture("eel"), "assets/eel_walk.png");
    EXPECT_EQ(roster.get_display_texture("bat"), "");
    EXPECT_EQ(roster.get_display_texture("nobody"), "");
}

}  // namespace
}  // namespace game::test
