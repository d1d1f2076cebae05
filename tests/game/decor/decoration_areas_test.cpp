/*
 * Checks in which areas an item may stand and what happens when an area is unlocked. The first
 * test loads a catalogue of its own and asks the decoration system about pairs of item and area.
 * The others call unlock_area and look at the story state and the signals. Opening the terrace
 * also grants a crate of bar stock, which is remembered apart from the list of unlocked areas, so
 * the two can be out of step in a story and are tested separately.
 */
#include "tests/game/boot/services_fixture.h"

#include "game/decor/decoration_system.h"

#include <set>

namespace game::test {
namespace {

TEST_F(ServicesTest, AreaHintsDecideWhereAnItemMayStand) {
    const std::set<std::string> art = {"art/fern.png", "scenes/hive.json"};
    ContentAccess content;
    // Stands in for a look at the disk: only the two paths in the set count as present, which
    // makes the sprite of ghost_lamp a missing one.
    content.exists = [art](const std::string& path) { return art.count(path) > 0; };
    const Record items = Record::parse(R"({
        "decorations": [
            {"id": "fern", "sprite": "art/fern.png"},
            {"id": "ghost_lamp", "sprite": "art/missing.png"},
            {"id": "patio_fern", "sprite": "art/fern.png", "area_hint": ["garden_patio"]},
            {"id": "roof_fern", "sprite": "art/fern.png", "area_hint": ["rooftop", "attic"]},
            {"id": "nook_fern", "sprite": "art/fern.png", "area_hint": ["rooftop", "reading_nook"]},
            {"id": "terrace_fern", "sprite": "art/fern.png", "area_hint": "moonlit_terrace"}
        ],
        "furniture": [{"id": "beehive", "scene": "scenes/hive.json", "area_hint": ["garden_patio"]}],
        "ingredients": [{"id": "honey"}]
    })");
    state().catalogue().load_merged(items, content);
    struct Case {
        const char* item;
        const char* area;
        bool allowed;
    };
    // Without a hint an item may stand anywhere, but one whose art is missing may not be placed. A
    // hint naming only rooftop and attic does not bind, so roof_fern goes anywhere; adding
    // reading_nook makes it bind and keeps nook_fern out of main_room. A plain string works like a
    // list of one. Honey is neither decoration nor furniture and is not held back.
    const Case cases[] = {
        {"fern", "main_room", true},
        {"fern", "moonlit_terrace", true},
        {"ghost_lamp", "main_room", false},
        {"patio_fern", "garden_patio", true},
        {"patio_fern", "main_room", false},
        {"roof_fern", "reading_nook", true},
        {"roof_fern", "rooftop", true},
        {"nook_fern", "reading_nook", true},
        {"nook_fern", "main_room", false},
        {"terrace_fern", "moonlit_terrace", true},
        {"terrace_fern", "garden_patio", false},
        {"beehive", "garden_patio", true},
        {"beehive", "main_room", false},
        {"honey", "main_room", true},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(services().decoration_system().allowed_in_area(c.item, c.area), c.allowed)
            << c.item << " in " << c.area;
    }
}

TEST_F(ServicesTest, UnlockingAnAreaAnnouncesItOnce) {
    DecorationSystem& decor = services().decoration_system();
    std::vector<std::string> heard;
    decor.area_unlocked.connect([&](const std::string& area) { heard.push_back(area); });
    decor.unlock_area("reading_nook");
    decor.unlock_area("reading_nook");
    decor.unlock_area("garden_patio");
    decor.unlock_area("");
    // The repeated call, the patio that is already open in this story and the empty name are all
    // silent, and the list below gains just the one new area.
    EXPECT_EQ(heard, (std::vector<std::string>{"reading_nook"}));
    EXPECT_EQ(state().unlocked_areas,
              (std::vector<std::string>{"main_room", "garden_patio", "reading_nook"}));
}

class TerraceCrateTest : public ServicesTest {
  protected:
    void SetUp() override {
        // The base set-up comes first because the lines after it use the state and services it
        // prepares.
        ServicesTest::SetUp();
        use_catalogue(small_catalogue());
        decor().toast_requested.connect(
            [this](const std::string& text) { toasts.push_back(text); });
    }
    DecorationSystem& decor() { return services().decoration_system(); }

    std::vector<std::string> toasts;
};

TEST_F(TerraceCrateTest, TheTerraceBringsItsCrateAndToastOncePerStory) {
    decor().unlock_area("moonlit_terrace");
    EXPECT_EQ(state().inventory.get("rum"), 10);
    EXPECT_EQ(state().inventory.get("gin"), 10);
    EXPECT_EQ(toasts, (std::vector<std::string>{BAR_CRATE_TOAST}));

    // Lowered from 10 so that a second grant would show, whether it added to the stock or reset
    // it.
    state().inventory.set("rum", 3);
    decor().unlock_area("moonlit_terrace");
    EXPECT_EQ(state().inventory.get("rum"), 3);
    EXPECT_EQ(toasts.size(), 1u);
}

TEST_F(TerraceCrateTest, AnUnlockedTerraceWithoutItsCrateStillGetsOne) {
    // A story whose terrace was opened before the crate existed.
    state().unlocked_areas.emplace_back("moonlit_terrace");
    int announced = 0;
    decor().area_unlocked.connect([&](const std::string&) { ++announced; });
    decor().unlock_area("moonlit_terrace");
    // The area was already open, so it is not announced again, yet the crate still arrives.
    // Granting it must not depend on the area being newly unlocked.
    EXPECT_EQ(announced, 0);
    EXPECT_EQ(state().inventory.get("rum"), 10);
    EXPECT_EQ(toasts.size(), 1u);
}

TEST_F(TerraceCrateTest, AStoryThatHadTheCrateShowsNoToast) {
    // This mark in tutorial_seen records that the crate was given. With it present the terrace
    // opens but brings neither stock nor toast.
    state().tutorial_seen.emplace_back("bar_starter_stock");
    decor().unlock_area("moonlit_terrace");
    EXPECT_EQ(state().inventory.get("rum"), 0);
    EXPECT_TRUE(toasts.empty());
    EXPECT_EQ(state().unlocked_areas.back(), "moonlit_terrace");
}

// Uses the plain fixture, since the one above connects a toast listener in its set-up.
TEST_F(ServicesTest, WithNobodyShowingToastsTheCrateIsStillGranted) {
    use_catalogue(small_catalogue());
    services().decoration_system().unlock_area("moonlit_terrace");
    EXPECT_EQ(state().inventory.get("rum"), 10);
}

}  // namespace
}  // namespace game::test
