// Edit mode's rules over the placed list and the owned items, in a room without pictures:
// the pointer's gestures, the tray's taps, chaining through bundles, skins, fixtures, the
// drop clamp and the tray's contents.

#include "tests/game/boot/services_fixture.h"
#include "tests/game/cafe/edit_room_fake.h"

#include "game/cafe/room_edit_mode.h"
#include "game/save/save_system.h"

#include <cstdlib>
#include <filesystem>

namespace game::test {
namespace {

using engine::Vec2;

class RoomEditModeTest : public ServicesTest {
  protected:
    void SetUp() override {
        start(&content_);
        state().owned_items.clear();
        room_ = std::make_unique<FakeEditRoom>(services());
        edit_ = std::make_unique<RoomEditMode>(services(), *room_);
        edit_->attach_tray(&tray_);
    }
    DecorationSystem& decor() { return services().decoration_system(); }
    std::vector<PlacedDecor> placed() { return decor().get_placed_in(room_->area); }
    void tap(Vec2 at) {
        edit_->left_press(at);
        edit_->frame(0.05, at);
        edit_->left_release(at);
    }
    std::vector<std::string> ids(const std::vector<EditTrayEntry>& tiles) {
        std::vector<std::string> out;
        for (const EditTrayEntry& t : tiles)
            out.push_back(t.id + (t.placed ? " placed" : "") + " x" + std::to_string(t.count));
        return out;
    }

    engine::Content content_{std::getenv("BW_CONTENT_DIR")};
    std::unique_ptr<FakeEditRoom> room_;
    std::unique_ptr<RoomEditMode> edit_;
    FakeEditTray tray_;
};

TEST_F(RoomEditModeTest, ATapPicksUpAndTheNextTapSetsDown) {
    decor().place_decor("cafe_chair", {300, 400}, false, "main_room", 1);
    edit_->enter();
    tap({310, 405});
    ASSERT_TRUE(edit_->carried());
    EXPECT_EQ(edit_->carried()->item_id, "cafe_chair");
    EXPECT_EQ(edit_->carried()->variant, 1);
    EXPECT_TRUE(placed().empty());
    EXPECT_EQ(room_->log, (std::vector<std::string>{"lift cafe_chair"}));
    // The next tap, off the floor, sets it down clamped, as a new entry keeping its colour.
    edit_->frame(0.05, {1200, 500});
    tap({1200, 500});
    EXPECT_FALSE(edit_->carried());
    ASSERT_EQ(placed().size(), 1u);
    EXPECT_EQ(placed()[0].position(), (Vec2{1000, 500}));
    EXPECT_EQ(placed()[0].variant, 1);
    EXPECT_EQ(tray_.carrying, (std::vector<bool>{true, false}));
    EXPECT_EQ(room_->hints, (std::vector<std::string>{"cafe_chair", ""}));
}

TEST_F(RoomEditModeTest, PressDragAndReleaseMovesInOneGesture) {
    decor().place_decor("cafe_chair", {300, 400});
    edit_->enter();
    edit_->left_press({300, 400});
    edit_->frame(0.05, {340, 420});
    edit_->frame(0.05, {500, 600});
    edit_->left_release(Vec2{500, 600});
    EXPECT_FALSE(edit_->carried());
    ASSERT_EQ(placed().size(), 1u);
    EXPECT_EQ(placed()[0].position(), (Vec2{500, 600}));
}

TEST_F(RoomEditModeTest, AHoldStoresOnlyWhatThisPressPickedUp) {
    decor().place_decor("cafe_chair", {300, 400});
    edit_->enter();
    // On empty floor nothing is stored.
    edit_->left_press({800, 600});
    for (int i = 0; i < 10; ++i) edit_->frame(0.1, {800, 600});
    edit_->left_release(Vec2{800, 600});
    EXPECT_TRUE(state().owned_items.empty());
    // Held on the piece, it goes back to the tray.
    edit_->left_press({300, 400});
    edit_->frame(0.3, {305, 400});
    EXPECT_TRUE(edit_->carried());
    edit_->frame(0.3, {305, 400});
    EXPECT_FALSE(edit_->carried());
    edit_->left_release(Vec2{305, 400});
    EXPECT_EQ(state().owned_items, (std::vector<std::string>{"cafe_chair"}));
    EXPECT_TRUE(placed().empty());
    EXPECT_EQ(room_->log.back(), "discard");
    // Carried before the press, a hold only sets it down.
    edit_->item_selected("cafe_chair");
    ASSERT_TRUE(edit_->carried());
    edit_->left_press({600, 500});
    for (int i = 0; i < 10; ++i) edit_->frame(0.1, {600, 500});
    EXPECT_TRUE(edit_->carried());
    edit_->left_release(Vec2{600, 500});
    EXPECT_EQ(placed().size(), 1u);
}

TEST_F(RoomEditModeTest, ARightPressMirrorsWhatIsCarriedElseStoresTheTopmostPiece) {
    decor().place_decor("cafe_table", {300, 400});
    decor().place_decor("cafe_chair", {310, 400});
    edit_->enter();
    tap({310, 400});
    edit_->right_press({310, 400});
    EXPECT_TRUE(edit_->carried()->flipped);
    edit_->right_press({310, 400});
    EXPECT_FALSE(edit_->carried()->flipped);
    edit_->right_press({310, 400});
    tap({700, 500});
    EXPECT_TRUE(placed().back().flipped);
    // Nothing in hand: the topmost piece there goes back, once per press.
    const int rebuilds = room_->rebuilds;
    edit_->right_press({300, 400});
    EXPECT_EQ(state().owned_items, (std::vector<std::string>{"cafe_table"}));
    edit_->right_press({300, 400});
    EXPECT_EQ(state().owned_items.size(), 1u);
    EXPECT_EQ(room_->rebuilds, rebuilds + 1);
}

TEST_F(RoomEditModeTest, DroppingFromTheTrayChainsToTheNextCopyThenThroughTheBundle) {
    state().owned_items = {"cafe_chair", "cafe_table", "cafe_chair"};
    edit_->enter();
    edit_->item_selected("cafe_chair", true, 1);
    EXPECT_EQ(state().owned_items, (std::vector<std::string>{"cafe_table", "cafe_chair"}));
    edit_->frame(0.05, {300, 400});
    tap({300, 400});
    ASSERT_TRUE(edit_->carried());
    EXPECT_EQ(edit_->carried()->item_id, "cafe_chair");
    EXPECT_TRUE(edit_->carried()->flipped);
    EXPECT_EQ(edit_->carried()->variant, 1);
    tap({400, 400});
    // The chairs are gone: the bistro set's table comes next, in its first colour.
    ASSERT_TRUE(edit_->carried());
    EXPECT_EQ(edit_->carried()->item_id, "cafe_table");
    EXPECT_EQ(edit_->carried()->variant, 0);
    EXPECT_TRUE(edit_->carried()->flipped);
    tap({500, 400});
    EXPECT_FALSE(edit_->carried());
    EXPECT_TRUE(state().owned_items.empty());
    ASSERT_EQ(placed().size(), 3u);
    EXPECT_EQ(placed()[1].variant, 1);
}

TEST_F(RoomEditModeTest, ATrayTapSetsTheCarriedPieceDownWithoutChaining) {
    state().owned_items = {"cafe_chair", "cafe_chair", "side_table"};
    edit_->enter();
    edit_->item_selected("cafe_chair");
    edit_->frame(0.05, {300, 400});
    edit_->item_selected("side_table");
    ASSERT_EQ(placed().size(), 1u);
    EXPECT_EQ(placed()[0].position(), (Vec2{300, 400}));
    EXPECT_EQ(edit_->carried()->item_id, "side_table");
    EXPECT_EQ(state().owned_items, (std::vector<std::string>{"cafe_chair"}));
    // Neither a skin, a placed tile nor owned: nothing more happens.
    edit_->item_selected("piano");
    EXPECT_FALSE(edit_->carried());
    EXPECT_EQ(placed().size(), 2u);
}

TEST_F(RoomEditModeTest, APlacedTileTakesTheNewestCopyAndOneOfTwoAtOneSpotGoes) {
    decor().place_decor("cafe_chair", {300.2f, 400}, false, "main_room", 0);
    decor().place_decor("cafe_chair", {300.7f, 400}, false, "main_room", 1);
    decor().place_decor("cafe_chair", {600, 400}, false, "main_room", 0);
    decor().place_decor("cafe_chair", {600, 400}, false, "reading_nook", 1);
    edit_->enter();
    edit_->item_selected("placed:cafe_chair");
    EXPECT_EQ(edit_->carried()->at, (Vec2{600, 400}));
    // An empty tap sets it down where it stands, as the newest entry.
    edit_->item_selected("");
    ASSERT_EQ(placed().size(), 3u);
    EXPECT_EQ(placed()[2].position(), (Vec2{600, 400}));
    // Two copies at one whole-number spot: the first entry goes, the other stays.
    edit_->grab_at({300, 400});
    ASSERT_EQ(placed().size(), 2u);
    EXPECT_EQ(placed()[0].variant, 1);
    EXPECT_EQ(decor().get_placed_in("reading_nook").size(), 1u);
    edit_->left_release(std::nullopt);
    edit_->item_selected("");
    edit_->item_selected("placed:piano");
    EXPECT_FALSE(edit_->carried());
}

TEST_F(RoomEditModeTest, ASkinTapAppliesThenTheSameTapInTheSameColourRemoves) {
    edit_->enter();
    edit_->item_selected("wallpaper_ivy", false, 1);
    EXPECT_EQ(state().get_room_skin("main_room", "wall"), "wallpaper_ivy");
    EXPECT_EQ(state().get_room_skin_variant("main_room", "wall"), 1);
    edit_->item_selected("wallpaper_ivy", false, 0);
    EXPECT_EQ(state().get_room_skin_variant("main_room", "wall"), 0);
    edit_->item_selected("wallpaper_ivy", false, 0);
    EXPECT_EQ(state().get_room_skin("main_room", "wall"), "");
    const std::string name = state().get_item_display_name("wallpaper_ivy");
    EXPECT_EQ(room_->feedback,
              (std::vector<std::string>{name + " applied — click it again to remove",
                                        name + " applied — click it again to remove",
                                        name + " removed"}));
    EXPECT_EQ(room_->skin_redraws, 3);
    // A room without skins takes no skin tap.
    room_->skins = false;
    edit_->item_selected("wallpaper_ivy", false, 0);
    EXPECT_EQ(state().get_room_skin("main_room", "wall"), "");
}

TEST_F(RoomEditModeTest, TheDropClampKeepsWallPiecesOnTheWallAndSurfacePiecesOnTheirHost) {
    room_->wall = {{0, 0}, {1000, 0}, {1000, 700}, {0, 700}};
    struct Case {
        const char* item;
        Vec2 point;
        Vec2 spot;
    };
    const Case cases[] = {
        {"wall_clock", {500, 100}, {500, 100}},   // inside the wall zone: where it is
        {"wall_clock", {500, -50}, {500, 0}},     // above it: its nearest edge
        {"flower_vase", {450, 320}, {450, 320}},  // over the table: the raw point
        {"flower_vase", {450, 100}, {450, 200}},  // off any host: the floor's
        {"cafe_chair", {450, 320}, {450, 320}},   // a floor piece ignores hosts
        {"cafe_chair", {-20, 800}, {0, 700}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.item);
        EXPECT_EQ(edit_->clamp_drop(c.item, c.point), c.spot);
    }
    // Without a wall zone a wall piece keeps to the floor.
    room_->wall.clear();
    EXPECT_EQ(edit_->clamp_drop("wall_clock", {500, -50}), (Vec2{500, 200}));
}

TEST_F(RoomEditModeTest, TheTrayListsOwnedThenPlacedThenFixtures) {
    state().owned_items = {"cafe_chair", "wallpaper_ivy", "cafe_chair", "side_table"};
    decor().place_decor("cafe_table", {300, 400});
    decor().place_decor("cafe_table", {500, 400}, false, "main_room", 1);
    decor().place_decor("piano", {300, 400}, false, "reading_nook");
    room_->fixtures["plant"] = {true, true, {}, false, 0};
    EXPECT_EQ(ids(edit_->unplaced_items()),
              (std::vector<std::string>{"cafe_chair x2", "wallpaper_ivy x1", "side_table x1",
                                        "cafe_table placed x2", "fixture:plant x1"}));
    EXPECT_EQ(edit_->unplaced_items()[3].variant, 1);
    // The patio offers no skins and no fixtures.
    room_->area = "garden_patio";
    room_->fixtures.clear();
    room_->skins = false;
    EXPECT_EQ(ids(edit_->unplaced_items()), (std::vector<std::string>{"side_table x1"}));
}

TEST_F(RoomEditModeTest, LeavingSetsATrayGhostDownWhereItStandsAndSaves) {
    state().owned_items = {"side_table", "side_table"};
    const std::filesystem::path file = user_dir_.path() / "save_0.json";
    services().save_system().current_slot = 0;
    edit_->toggle();
    EXPECT_TRUE(state().edit_mode());
    EXPECT_TRUE(tray_.shown);
    edit_->item_selected("side_table");
    edit_->frame(0.05, {640, 500});
    edit_->toggle();
    EXPECT_FALSE(state().edit_mode());
    EXPECT_FALSE(tray_.shown);
    ASSERT_EQ(placed().size(), 1u);
    EXPECT_EQ(placed()[0].position(), (Vec2{640, 500}));
    EXPECT_EQ(state().owned_items.size(), 1u);  // no chaining on the way out
    EXPECT_TRUE(std::filesystem::exists(file));
}

TEST_F(RoomEditModeTest, TheShownRoomAloneActsAndARefusalChangesNothing) {
    room_->visible = false;
    edit_->toggle();
    EXPECT_FALSE(state().edit_mode());
    room_->visible = true;
    room_->refusal = "Wait until the café is empty before rearranging";
    edit_->toggle();
    EXPECT_FALSE(state().edit_mode());
    EXPECT_FALSE(tray_.shown);
    EXPECT_EQ(room_->toasts, (std::vector<std::string>{room_->refusal}));
    room_->refusal.clear();
    edit_->toggle();
    EXPECT_TRUE(state().edit_mode());
    // The tray's Done leaves; a hidden room's Done is not its own.
    room_->visible = false;
    tray_.closed.emit();
    EXPECT_TRUE(state().edit_mode());
    room_->visible = true;
    tray_.closed.emit();
    EXPECT_FALSE(state().edit_mode());
}

TEST_F(RoomEditModeTest, FixturesAreMovedStoredAndTakenOutThroughTheRoom) {
    room_->fixtures["counter"] = {false, false, {700, 300}, false, 0};
    room_->fixtures["plant"] = {false, true, {900, 400}, false, 0};
    edit_->enter();
    // A press near the counter carries it; it cannot be stored by a hold.
    edit_->left_press({720, 310});
    for (int i = 0; i < 8; ++i) edit_->frame(0.1, {720, 310});
    ASSERT_TRUE(edit_->carried());
    EXPECT_EQ(edit_->carried()->fixture, "counter");
    edit_->right_press({720, 310});
    edit_->left_release(Vec2{720, 310});
    tap({1200, 650});
    EXPECT_EQ(room_->fixtures["counter"].at, (Vec2{1000, 650}));
    EXPECT_TRUE(room_->fixtures["counter"].flipped);
    // A right press stores the plant but never the counter.
    edit_->right_press({1000, 650});
    EXPECT_FALSE(room_->fixtures["counter"].stored);
    edit_->right_press({900, 410});
    EXPECT_TRUE(room_->fixtures["plant"].stored);
    // Its tile takes it out at the pointer, mirrored as the toggle says.
    edit_->frame(0.05, {-30, 100});
    edit_->item_selected("fixture:plant", true, 1);
    EXPECT_FALSE(room_->fixtures["plant"].stored);
    ASSERT_TRUE(edit_->carried());
    EXPECT_EQ(edit_->carried()->at, (Vec2{0, 200}));
    EXPECT_TRUE(edit_->carried()->flipped);
    // A hold on the press that picked it up from the room stores it again.
    tap({300, 300});
    edit_->left_press({300, 300});
    edit_->frame(0.6, {300, 300});
    EXPECT_TRUE(room_->fixtures["plant"].stored);
    EXPECT_FALSE(edit_->carried());
    // A standing fixture's tile picks it up; a recolour reaches the room.
    edit_->item_selected("placed:fixture:counter");
    EXPECT_EQ(edit_->carried()->fixture, "counter");
    edit_->colour_changed("fixture:counter", 2);
    EXPECT_EQ(room_->fixtures["counter"].variant, 2);
}

TEST_F(RoomEditModeTest, RoomsWithoutFixturesIgnoreFixtureTiles) {
    room_->area = "reading_nook";
    edit_->enter();
    edit_->item_selected("fixture:plant");
    edit_->item_selected("placed:fixture:counter");
    EXPECT_FALSE(edit_->carried());
}

TEST_F(RoomEditModeTest, ARecolourActsOnTheNewestCopyOfTheArea) {
    decor().place_decor("cafe_chair", {300, 400});
    decor().place_decor("cafe_chair", {500, 400});
    edit_->enter();
    const int refreshes = tray_.refreshes;
    edit_->colour_changed("cafe_chair", 1);
    EXPECT_EQ(placed()[0].variant, 0);
    EXPECT_EQ(placed()[1].variant, 1);
    EXPECT_EQ(tray_.refreshes, refreshes + 1);
    edit_->colour_changed("piano", 1);
    EXPECT_EQ(tray_.refreshes, refreshes + 1);
}

}  // namespace
}  // namespace game::test
