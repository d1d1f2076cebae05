#include "tests/game/boot/services_fixture.h"

#include "engine/core/scene_tree.h"
#include "game/decor/decoration_system.h"
#include "game/state/toast_display.h"

#include <set>

namespace game::test {
namespace {

class FakeHud : public engine::Node, public ToastDisplay {
  public:
    FakeHud() : engine::Node("Hud") { add_to_group("hud"); }
    void flash_toast(const std::string& text) override { toasts.push_back(text); }
    std::vector<std::string> toasts;
};

TEST_F(ServicesTest, AreaHintsDecideWhereAnItemMayStand) {
    const std::set<std::string> art = {"art/fern.png", "scenes/hive.json"};
    ContentAccess content;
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
    EXPECT_EQ(heard, (std::vector<std::string>{"reading_nook"}));
    EXPECT_EQ(state().unlocked_areas,
              (std::vector<std::string>{"main_room", "garden_patio", "reading_nook"}));
}

// The toast needs the display, which only a tree holds.
class TerraceCrateTest : public ::testing::Test {
  protected:
    void SetUp() override {
        auto services = std::make_unique<ServiceRoot>(
            ServiceContext{clock_, rng_, nullptr, engine::UserDir(user_dir_.path())});
        services_ = services.get();
        tree_.root()->add_child(std::move(services));
        hud_ = tree_.root()->make_child<FakeHud>();
        services_->game_state().catalogue().load_merged(small_catalogue());
    }
    GameState& state() { return services_->game_state(); }
    DecorationSystem& decor() { return services_->decoration_system(); }

    engine::test::TempDir user_dir_;
    engine::TestClock clock_;
    engine::Rng rng_{7};
    engine::SceneTree tree_;
    Services* services_ = nullptr;
    FakeHud* hud_ = nullptr;
};

TEST_F(TerraceCrateTest, TheTerraceBringsItsCrateAndToastOncePerStory) {
    decor().unlock_area("moonlit_terrace");
    EXPECT_EQ(state().inventory.get("rum"), 10);
    EXPECT_EQ(state().inventory.get("gin"), 10);
    EXPECT_EQ(hud_->toasts, (std::vector<std::string>{BAR_CRATE_TOAST}));

    state().inventory.set("rum", 3);
    decor().unlock_area("moonlit_terrace");
    EXPECT_EQ(state().inventory.get("rum"), 3);
    EXPECT_EQ(hud_->toasts.size(), 1u);
}

TEST_F(TerraceCrateTest, AnUnlockedTerraceWithoutItsCrateStillGetsOne) {
    // A story whose terrace was opened before the crate existed.
    state().unlocked_areas.emplace_back("moonlit_terrace");
    int announced = 0;
    decor().area_unlocked.connect([&](const std::string&) { ++announced; });
    decor().unlock_area("moonlit_terrace");
    EXPECT_EQ(announced, 0);
    EXPECT_EQ(state().inventory.get("rum"), 10);
    EXPECT_EQ(hud_->toasts.size(), 1u);
}

TEST_F(TerraceCrateTest, AStoryThatHadTheCrateShowsNoToast) {
    state().tutorial_seen.emplace_back("bar_starter_stock");
    decor().unlock_area("moonlit_terrace");
    EXPECT_EQ(state().inventory.get("rum"), 0);
    EXPECT_TRUE(hud_->toasts.empty());
    EXPECT_EQ(state().unlocked_areas.back(), "moonlit_terrace");
}

TEST_F(ServicesTest, WithoutADisplayTheCrateIsStillGranted) {
    use_catalogue(small_catalogue());
    services().decoration_system().unlock_area("moonlit_terrace");
    EXPECT_EQ(state().inventory.get("rum"), 10);
}

}  // namespace
}  // namespace game::test
