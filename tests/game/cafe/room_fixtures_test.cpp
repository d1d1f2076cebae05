// The main room's built-in fixtures and the rooms' skins, in the real rooms: storage and
// taking out, the saved layout and mirroring across a restart, colours on the wall
// fixtures, the default skins, the counter's cards travelling with it.

#include "tests/game/world/world_fixture.h"

#include "engine/render/sprite.h"
#include "game/cafe/main_room.h"
#include "game/cafe/main_room_fixtures.h"
#include "game/cafe/room_edit_mode.h"
#include "game/cafe/room_skins.h"

#include <algorithm>

namespace game::test {
namespace {

using engine::Vec2;

class RoomFixturesTest : public WorldTest {
  protected:
    MainRoom& main_room() { return static_cast<MainRoom&>(room("MainRoom")); }
    RoomEditMode& edit() { return *main_room().edit(); }
    engine::Node2D* piece(const char* path) {
        return main_room().get_node_as<engine::Node2D>(path);
    }
    std::string texture_of(const char* path) {
        auto* sprite = main_room().get_node_as<engine::Sprite>(path);
        return sprite ? sprite->texture_path() : "?";
    }
    void start() {
        open_world();
        tree_.frame(0.05);
        main_room().toggle_edit_mode();
    }
};

TEST_F(RoomFixturesTest, AStoredFixtureLeavesTheRoomOnceAndComesBackAtThePointer) {
    start();
    const std::vector<FixtureGroup> all = main_room().get_placed_fixtures();
    ASSERT_EQ(all.size(), 8u);
    EXPECT_EQ(all.front(), (FixtureGroup{"Counter", 1, "counter"}));
    EXPECT_EQ(all.back(), (FixtureGroup{"Cactus plant", 1, "plant"}));
    const Vec2 at = piece("Objects/Furniture/CashRegister")->position();
    // A right press near it stores it; again, nothing more is stored.
    edit().right_press(at + Vec2{10, 0});
    edit().right_press(at + Vec2{10, 0});
    EXPECT_EQ(piece("Objects/Furniture/CashRegister"), nullptr);
    EXPECT_EQ(state().unplaced_fixtures, (std::vector<std::string>{"cash_register"}));
    EXPECT_EQ(main_room().get_unplaced_fixtures(),
              (std::vector<FixtureGroup>{{"Cash register", 1, "cash_register"}}));
    // The counter may not be stored.
    edit().right_press(piece("Objects/Furniture/Counter")->position());
    EXPECT_NE(piece("Objects/Furniture/Counter"), nullptr);
    // Its tile takes it out at the pointer, pulled into the floor diamond.
    edit().frame(0.01, {-400, 360});
    edit().item_selected("fixture:cash_register", true, 1);
    ASSERT_NE(piece("Objects/Furniture/CashRegister"), nullptr);
    EXPECT_TRUE(state().unplaced_fixtures.empty());
    const Vec2 shown = piece("Objects/Furniture/CashRegister")->position();
    EXPECT_EQ(shown, main_room().clamp_to_floor({-400, 360}));
    EXPECT_LT(piece("Objects/Furniture/CashRegister")->scale().x, 0.0f);
    // It keeps its saved colour, not the tile's.
    EXPECT_EQ(state().fixture_variants.count("cash_register"), 0u);
}

TEST_F(RoomFixturesTest, AMirroredFixtureIsSavedAndStandsSoAfterARestart) {
    start();
    const Vec2 counter = piece("Objects/Furniture/Counter")->position();
    const Vec2 card = piece("Objects/Furniture/Counter/OrderCardAnchor")->global_position();
    edit().left_press(counter);
    edit().left_release(counter);
    ASSERT_TRUE(edit().carried());
    edit().right_press(counter);
    const Vec2 spot{700, 420};
    edit().frame(0.01, spot);
    edit().left_press(spot);
    edit().left_release(spot);
    const FixturePlacement saved = state().furniture_layout.at("counter");
    EXPECT_EQ(saved, (FixturePlacement{700, 420, true}));
    // The counter's cards hang from it, so they travel with it.
    const Vec2 moved_card = piece("Objects/Furniture/Counter/OrderCardAnchor")->global_position();
    EXPECT_NE(moved_card, card);
    EXPECT_FLOAT_EQ(moved_card.y - 420.0f, card.y - counter.y);
    main_room().toggle_edit_mode();
    close_world();
    open_world();
    tree_.frame(0.05);
    EXPECT_EQ(piece("Objects/Furniture/Counter")->position(), spot);
    EXPECT_LT(piece("Objects/Furniture/Counter")->scale().x, 0.0f);
}

TEST_F(RoomFixturesTest, TheDoorsColourReachesItsKnobAndTheWindowsBothWindows) {
    start();
    edit().colour_changed("fixture:window", 1);
    edit().colour_changed("fixture:door", 1);
    const std::string window = state().get_item_sprite("window", 1);
    EXPECT_EQ(texture_of("RoomSkins/WindowLeft"), window);
    EXPECT_EQ(texture_of("RoomSkins/WindowRight"), window);
    EXPECT_EQ(texture_of("GardenDoor/Knob"), state().get_item_sprite("door", 1));
    EXPECT_EQ(state().fixture_variants.at("window"), 1);
    edit().colour_changed("fixture:plant", 1);
    EXPECT_EQ(texture_of("Objects/Furniture/Plant/Sprite"), state().get_item_sprite("plant", 1));
    // The tray's tiles: standing fixtures are placed tiles, the windows count two.
    const std::vector<EditTrayEntry> tiles = edit().unplaced_items();
    const auto windows = std::find_if(tiles.begin(), tiles.end(), [](const EditTrayEntry& e) {
        return e.id == "fixture:window";
    });
    ASSERT_NE(windows, tiles.end());
    EXPECT_EQ(windows->count, 2);
    EXPECT_EQ(windows->variant, 1);
    EXPECT_TRUE(windows->placed && windows->recolour);
}

TEST_F(RoomFixturesTest, TheDefaultSkinComesBackAfterAnotherIsRemoved) {
    start();
    const char* wall = "RoomSkins/WallSkin/Picture";
    EXPECT_EQ(texture_of(wall), state().get_item_sprite("wallpaper", 0));
    EXPECT_EQ(texture_of("RoomSkins/FloorSkin/Picture"), state().get_item_sprite("floor", 0));
    edit().item_selected("wallpaper_starry", false, 1);
    EXPECT_EQ(texture_of(wall), state().get_item_sprite("wallpaper_starry", 1));
    edit().item_selected("wallpaper_starry", false, 1);
    EXPECT_EQ(texture_of(wall), state().get_item_sprite("wallpaper", 0));
    EXPECT_TRUE(main_room().get_node_as<engine::Sprite>(wall)->is_visible());
}

}  // namespace
}  // namespace game::test
