/*
 * Runs the journal's shared helpers against real services, a three-guest roster, a tiny catalogue
 * and story files on disk. Tests record progress through the storybook and relationship systems
 * and then read back what the journal would show, so they cover the joins between systems more
 * than the text rules themselves. The later tests need no services: they build a bare control tree
 * to check what a page rebuild removes, and look up font choices directly.
 */
#include "game/ui/journal/journal_shared.h"

#include "engine/io/content.h"
#include "engine/ui/control.h"
#include "game/guests/character_manager.h"
#include "game/progress/relationship_system.h"
#include "game/progress/storybook_system.h"
#include "game/state/game_state.h"
#include "game/state/locale.h"
#include "tests/game/boot/services_fixture.h"

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

namespace game::test {
namespace {

// Services over a small content folder of story files and plant pictures, with three
// guests in the guest data's order.
class JournalSharedTest : public ServicesTest {
  protected:
    void SetUp() override {
        start(&content_);
        // Hazel has no name and no liked items here, and Rue's liked items are in a different
        // order from the ingredients of the bun, so the tests can tell which order a result
        // follows.
        services().character_manager().load_roster(Record::parse(R"({"batches": [{"id": "a",
            "characters": [{"id": "pip_dot", "name": "Pip Dot"}, {"id": "hazel"},
                           {"id": "rue", "liked_items": ["milk", "honey", "flour"]}]}]})"));
        use_catalogue(Record::parse(R"({
            "ingredients": [{"id": "milk", "name": "Milk"}, {"id": "honey", "name": "Honey"},
                            {"id": "flour", "name": "Flour"}],
            "drinks": [{"id": "honey_milk", "ingredients": ["honey", "milk"]}],
            "food": [{"id": "bun", "ingredients": ["flour", "honey"]}]})"));
    }

    std::string read(const char* story, const char* guest) {
        return JournalShared::read_story_bbcode(services(), story, guest);
    }

    // The content root comes from BW_CONTENT_DIR when it is set, otherwise from the working
    // directory, so without the variable the tests must be started from the folder that holds
    // "tests".
    static std::filesystem::path fixture_root() {
        const char* dir = std::getenv("BW_CONTENT_DIR");
        return (dir ? std::filesystem::path(dir) : std::filesystem::current_path()) /
               "tests/fixtures/content/journal";
    }

    engine::Content content_{fixture_root()};
};

TEST_F(JournalSharedTest, MetGuestsComeInTheGuestDataOrder) {
    // Progress is recorded for Rue before Hazel, yet Hazel comes first in the result because the
    // roster decides the order. Pip Dot has only a perfect serve, which does not count as meeting.
    services().storybook_system().record_perfect_serve("pip_dot");
    services().storybook_system().record_favourite_food("rue", "bun");
    services().relationship_system().add_points("hazel", 4);
    EXPECT_FALSE(JournalShared::is_met(services(), "pip_dot"));
    EXPECT_EQ(JournalShared::met_ids(services()), (std::vector<std::string>{"hazel", "rue"}));
}

// A liked item is found through the ingredients of the foods served, in the guest's order.
TEST_F(JournalSharedTest, LikedFoodsAreFoundThroughTheMenu) {
    auto shown = [this](const std::string& guest) {
        std::string text;
        for (const JournalShared::LikedFood& food : JournalShared::liked_foods(services(), guest))
            text += food.id + "=" + food.shown + (food.known ? " found; " : " hidden; ");
        return text;
    };
    EXPECT_EQ(shown("rue"), "milk=??? hidden; honey=??? hidden; flour=??? hidden; ");
    // The bun holds flour and honey, so both are revealed and milk stays hidden. The list keeps
    // Rue's own order, with honey before flour. The second food has no catalogue record and must
    // add nothing.
    services().storybook_system().record_favourite_food("rue", "bun");
    services().storybook_system().record_favourite_food("rue", "gone");
    EXPECT_EQ(shown("rue"), "milk=??? hidden; honey=Honey found; flour=Flour found; ");
    EXPECT_EQ(shown("hazel"), "");
}

TEST_F(JournalSharedTest, TheReaderShowsWrittenStoriesAndThePlaceholderForTheRest) {
    const std::string placeholder =
        "[color=#8c7561][i]This story hasn't been written down yet.[/i][/color]";
    // Four different causes lead to the same placeholder, and the streamed word tells which one
    // failed. The path with ".." must not reach hazel_10, which is a readable story when asked for
    // by its plain name.
    EXPECT_EQ(read("hazel_20", "hazel"), placeholder) << "marked [TODO";
    EXPECT_EQ(read("hazel_30", "hazel"), placeholder) << "blank";
    EXPECT_EQ(read("hazel_90", "hazel"), placeholder) << "missing";
    EXPECT_EQ(read("../hazel_10", "hazel"), placeholder) << "outside the folder";
    // The expected form of address is taken from the game state, so this test checks that the
    // story text is resolved for this guest without fixing the wording.
    const std::string address = state().resolve_dialogue("{player}", "pip_dot");
    EXPECT_EQ(read("pip_dot_40", "pip_dot"),
              "[color=#8c7561][Pip Dot sets down a cup: it is still steaming][/color]\n\n"
              "[b]Pip Dot:[/b] The train leaves at 9:30, " +
                  address +
                  ".\n\n"
                  "Narration with no speaker at all.\n\n"
                  ":A line that opens with a colon.");
}

TEST_F(JournalSharedTest, ChineseReadsItsCopyAndFallsBackToTheEnglishFile) {
    services().locale().set_language("zh", false);
    EXPECT_EQ(read("hazel_10", "hazel"), "[b]榛子:[/b] 春天。");
    // This story has no Chinese copy, so the English text is shown instead of the placeholder.
    // Switching back to English below shows that the language is looked up on each read.
    EXPECT_EQ(read("pip_dot_50", "pip_dot"), "[b]Pip Dot:[/b] Only in English.");
    services().locale().set_language("en", false);
    EXPECT_EQ(read("hazel_10", "hazel"), "[b]Hazel:[/b] Spring.");
}

TEST_F(JournalSharedTest, PlantStagesStopAtTheFirstMissingPicture) {
    EXPECT_EQ(JournalShared::plant_stage_count(&content_, "fern"), 3);
    EXPECT_EQ(JournalShared::plant_stage_count(&content_, "moss"), 0);
    // Without a content source no picture can be found, so the count is 0.
    EXPECT_EQ(JournalShared::plant_stage_count(nullptr, "fern"), 0);
}

// A page keeps what its scene placed across a rebuild and drops only what it built.
TEST(JournalClearTest, ARebuildKeepsTheScenesPartsAndTheirPlaces) {
    engine::Control page("Page");
    auto* left = page.make_child<engine::Control>("Left");
    auto* title = left->make_child<engine::Control>("Title");
    auto* right = page.make_child<engine::Control>("Right");
    right->set_position({700, 130});
    right->set_size({300, 400});
    // Marks what is in the tree at this moment, so it has to run before anything is built. Left,
    // Title and Right are kept; Card, Text and Built come later and are removed.
    JournalShared::keep_scene_parts(page);
    left->make_child<engine::Control>("Card");
    title->make_child<engine::Control>("Text");
    page.make_child<engine::Control>("Built");
    JournalShared::clear_runtime(page);
    EXPECT_EQ(page.child_count(), 2u);
    EXPECT_EQ(left->child_count(), 1u);
    EXPECT_EQ(left->get_child(0), title);
    // Text sat inside a kept control, so the clearing has to go down into kept parts as well as
    // over the page's direct children.
    EXPECT_EQ(title->child_count(), 0u);

    // Left was never given a size and receives the default rectangle; Right already has one.
    JournalShared::default_page_rects(left, right);
    EXPECT_EQ(left->position(), engine::Vec2(258, 128));
    EXPECT_EQ(left->size(), engine::Vec2(360, 458));
    EXPECT_EQ(right->position(), engine::Vec2(700, 130)) << "a sized half is left alone";
    // Unlike clear_runtime, this also removes the parts that were marked as kept.
    JournalShared::clear(page);
    EXPECT_EQ(page.child_count(), 0u);
}

TEST(JournalFontTest, SmallTextUsesThePixelFaceAtItsNativeSize) {
    // Sizes from 8 to 12 come out as the pixel face at 12, so 8 is raised instead of drawn
    // smaller. 13 is the first size past that limit and keeps its own value, and 0 stays 0.
    const std::pair<int, JournalShared::FontChoice> cases[] = {
        {0, {"", 0}}, {8, {"pixel", 12}}, {12, {"pixel", 12}}, {13, {"", 13}}};
    for (const auto& [size, font] : cases) {
        EXPECT_EQ(JournalShared::font_for(size).role, font.role) << size;
        EXPECT_EQ(JournalShared::font_for(size).size, font.size) << size;
    }
}

}  // namespace
}  // namespace game::test
