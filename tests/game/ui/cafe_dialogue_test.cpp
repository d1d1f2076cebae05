// The café's own dialogue controls on the runner's bases: the choice grid's place on wide and
// narrow screens, the placeholder portrait's colours, initial and covered square, and the character
// entries made from the guest data.

#include "engine/core/log.h"
#include "engine/io/content.h"
#include "engine/ui/button.h"
#include "engine/ui/grid_container.h"
#include "game/ui/cafe_choice_layer.h"
#include "game/ui/character_entries.h"
#include "game/ui/placeholder_portrait.h"
#include "tests/support/temp_dir.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>

namespace game::test {
namespace {

// One screen size and the grid rectangle expected on it; the name becomes the last part of the
// test's name.
struct GridCase {
    const char* name;
    engine::Vec2 screen;
    engine::Rect2 expected;
};

class ChoiceGrid : public ::testing::TestWithParam<GridCase> {};

TEST_P(ChoiceGrid, IsCentredAtMostNineHundredWideAndClearOfTheEdges) {
    CafeChoiceLayer layer;
    // The grid is as wide as the screen less 20 on each side, but at most 900. On 1280 it is 900
    // wide and starts at (1280 - 900) / 2 = 190; on 720 it shrinks to 680; at 940 both rules give
    // 900. In the three cases its top lies 295 above the screen's lower edge.
    EXPECT_EQ(layer.grid_rect(GetParam().screen, 100.0f), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Screens, ChoiceGrid,
    ::testing::Values(GridCase{"Landscape", {1280, 720}, {{190, 425}, {900, 100}}},
                      // 900 would stand 90 past each side of a 720 canvas.
                      GridCase{"Portrait", {720, 1280}, {{20, 985}, {680, 100}}},
                      GridCase{"JustWideEnough", {940, 600}, {{20, 305}, {900, 100}}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(CafeChoiceLayerTest, MakesItsTenWrappingButtonsInTwoColumnsAndTicksOnHover) {
    CafeChoiceLayer layer;
    int ticks = 0;
    layer.set_hover_sound([&ticks] { ++ticks; });
    layer.apply_settings();
    EXPECT_EQ(layer.grid()->columns(), 2);
    EXPECT_FLOAT_EQ(layer.grid()->h_separation(), 10.0f);
    EXPECT_FLOAT_EQ(layer.grid()->v_separation(), 8.0f);
    ASSERT_EQ(layer.grid()->children().size(), 10u);
    // present() returns how many choices it shows. The ten buttons are made once and reused, so
    // twelve choices below are cut to ten.
    EXPECT_EQ(layer.present({"a", "b", "c"}), 3u);
    auto* first = static_cast<engine::Button*>(layer.grid()->children()[0].get());
    EXPECT_TRUE(first->autowrap());
    first->mouse_entered.emit();
    first->focus_entered.emit();
    // Mouse and keyboard focus each tick once, so a player choosing by keys hears the same sound.
    EXPECT_EQ(ticks, 2);
    std::vector<std::string> many(12, "x");
    EXPECT_EQ(layer.present(many), 10u);
}

TEST(PlaceholderPortraitTest, TakesTheEntrysColourAndInitialOrStandsGreyWithAQuestionMark) {
    PlaceholderPortrait portrait;
    portrait.update_portrait(nullptr, {});
    EXPECT_EQ(portrait.initial(), "?");
    EXPECT_EQ(portrait.color(), PlaceholderPortrait::NO_ENTRY_GREY);
    // Grey is light: a black initial. A dark coat gets a white one.
    EXPECT_EQ(portrait.initial_color(), engine::Color(0, 0, 0, 1));
    engine::CharacterEntry cat;
    cat.display_name = "sable";
    cat.color = {0.2f, 0.2f, 0.22f, 1.0f};
    portrait.update_portrait(&cat, "default");
    // The initial is put in upper case, though the name is stored in lower case.
    EXPECT_EQ(portrait.initial(), "S");
    EXPECT_EQ(portrait.initial_color(), engine::Color(1, 1, 1, 1));
    engine::CharacterEntry chinese;
    chinese.display_name = "麻糬";
    chinese.color = {0.7f, 0.45f, 0.25f, 1.0f};
    portrait.update_portrait(&chinese, "default");
    // The initial is the first whole character, not the first byte: this one takes three bytes in
    // UTF-8, and cutting it would leave broken text.
    EXPECT_EQ(portrait.initial(), "麻");
    // The square is 260 wide round (0, -150), the same centre as the disc's.
    EXPECT_EQ(portrait.covered_rect(), (engine::Rect2{{-130, -280}, {260, 260}}));
}

TEST(PlaceholderPortraitTest, DrawsItsDiscOfFortyFourPointsRoundItsCentre) {
    const std::vector<engine::Vec2> disc = PlaceholderPortrait::disc(120.0f);
    ASSERT_EQ(disc.size(), 44u);
    EXPECT_NEAR(disc[0].x, 120.0f, 1e-4);
    EXPECT_NEAR(disc[0].y, -150.0f, 1e-4);
    // Point 11 of 44 is a quarter turn on: from the right of the centre (0, -150) to 120 below it,
    // at y -30.
    EXPECT_NEAR(disc[11].x, 0.0f, 1e-3);
    EXPECT_NEAR(disc[11].y, -30.0f, 1e-3);
}

class CharacterEntriesTest : public ::testing::Test {
  protected:
    // Writes the guest data below the temporary root that content_ reads from. The stream is a
    // temporary, so the file is closed and complete when the statement ends.
    void write(const std::string& text) {
        std::filesystem::create_directories(dir_.path() / "data");
        std::ofstream(dir_.path() / "data/characters.json") << text;
    }
    // Declared before content_, which is built from its path and must be destroyed first.
    engine::test::TempDir dir_;
    engine::Content content_{dir_.path()};
};

TEST_F(CharacterEntriesTest, OnePerGuestNamedShownColouredAndWithItsPortrait) {
    write(R"({"batches": [{"characters": [
        {"id": "mochi", "name": "Mochi", "species": "Squirrel"},
        {"id": "nim", "name": "Nim", "species": "Dormouse"},
        {"id": "pip_dot", "name": "Pip & Dot", "species": "Guinea Pigs"}]},
        {"characters": [{"id": "anon"}]}]})");
    // The portrait is looked up by the guest's id, while the entry is named by the shown name:
    // "pip_dot" becomes "Pip & Dot".
    const auto entries = build_character_entries(&content_, [](std::string_view id) {
        return id == "mochi" ? std::string("assets/sprites/portraits/mochi.png") : std::string();
    });
    // The guests of both batches end up in one list, in the order of the file.
    ASSERT_EQ(entries.size(), 4u);
    EXPECT_EQ(entries[0].name, "Mochi");
    EXPECT_EQ(entries[0].display_name, "Mochi");
    EXPECT_EQ(entries[0].color, engine::Color(0.7f, 0.45f, 0.25f));
    EXPECT_EQ(entries[0].find_portrait()->picture, "assets/sprites/portraits/mochi.png");
    EXPECT_EQ(entries[1].color, UNKNOWN_SPECIES_GREY) << "the table has no dormouse";
    EXPECT_EQ(entries[1].find_portrait()->picture, "");
    EXPECT_EQ(entries[2].name, "Pip & Dot");
    // Without a name in the data the id stands in for it.
    EXPECT_EQ(entries[3].name, "anon");
}

TEST_F(CharacterEntriesTest, LogsWhenTheGuestDataCannotBeRead) {
    engine::LogCapture log;
    // Nothing has been written yet, so this is the missing file; the second call meets a file that
    // is there but broken. Either way the caller gets an empty list and the log one line.
    EXPECT_TRUE(build_character_entries(&content_, {}).empty());
    write("{ not json");
    EXPECT_TRUE(build_character_entries(&content_, {}).empty());
    ASSERT_EQ(log.lines().size(), 2u);
    EXPECT_EQ(log.lines()[0].text, "CharacterEntries: could not open data/characters.json");
    EXPECT_EQ(log.lines()[1].text, "CharacterEntries: characters.json did not parse");
}

}  // namespace
}  // namespace game::test
