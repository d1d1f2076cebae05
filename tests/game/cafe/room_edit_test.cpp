// Edit mode in the real rooms: the main room refuses while any guest is in, a side room
// opens with its guests seated; the pointer's presses reach the shown room's edit mode;
// a side room's skin line waits for edit mode to end before its 2.5 s run down.

#include "tests/game/world/world_fixture.h"

#include "game/cafe/area_room.h"
#include "game/cafe/main_room.h"
#include "game/cafe/room_edit_mode.h"
#include "game/day/day_loop.h"
#include "game/state/services.h"

namespace game::test {
namespace {

using engine::Vec2;

// The fixture adds pointer presses that go through the scene tree's input dispatch, and a reader
// for a room's automation properties.
class RoomEditTest : public WorldTest {
  protected:
    // A frame follows the press and another the release, so anything that reacts on the next frame
    // has acted before the caller checks. One call advances the tree by 0.1 s.
    void press_at(Vec2 at, int button = engine::MOUSE_LEFT) {
        engine::InputEvent down = engine::InputEvent::mouse_button(button, true, at);
        tree_.dispatch_input(down);
        tree_.frame(0.05);
        engine::InputEvent up = engine::InputEvent::mouse_button(button, false, at);
        tree_.dispatch_input(up);
        tree_.frame(0.05);
    }
    // A missing property reads as "?", which keeps it apart from the empty string that "carrying"
    // gives when nothing is held.
    std::string prop(const std::string& room_name, std::string_view name) {
        return room(room_name).automation_property(name).value_or("?");
    }
};

TEST_F(RoomEditTest, TheMainRoomRefusesWhileAGuestSitsInTheNookWhichStillOpens) {
    decor().unlock_area("reading_nook");
    decor().place_decor("cafe_chair", {500, 500});
    decor().place_decor("sofa", {300, 480}, false, "reading_nook");
    World& world = open_world();
    tree_.frame(0.05);
    ASSERT_TRUE(services_->day_loop().seat_named("mochi", "reading_nook"));
    // This is a copy of the list, so it still holds the old pieces if the press below changes the
    // room.
    const std::vector<PlacedDecor> before = decor().get_placed();
    // The call reports true although the mode stays off; the refusal shows only in the state's
    // flag.
    EXPECT_TRUE(room("MainRoom").automation_call("toggle_edit_mode", ""));
    EXPECT_FALSE(state().edit_mode());
    press_at({500, 480});
    EXPECT_EQ(decor().get_placed(), before);
    // The hidden nook does not act; shown, it opens with its guest seated.
    room("ReadingNook").toggle_edit_mode();
    EXPECT_FALSE(state().edit_mode());
    world.go_to_area("reading_nook");
    tree_.frame(0.05);
    room("ReadingNook").toggle_edit_mode();
    EXPECT_TRUE(state().edit_mode());
    EXPECT_TRUE(services_->day_loop().active_guest("mochi"));
}

TEST_F(RoomEditTest, PressesInTheShownRoomPickUpAndSetDown) {
    decor().place_decor("cafe_chair", {500, 500});
    open_world();
    tree_.frame(0.05);
    room("MainRoom").toggle_edit_mode();
    ASSERT_TRUE(state().edit_mode());
    // The press lands 10 above the chair's own point at {500, 500} and still picks it up.
    press_at({500, 490});
    EXPECT_EQ(prop("MainRoom", "carrying"), "cafe_chair");
    // A carried piece is out of the placed list until it is set down.
    EXPECT_TRUE(decor().get_placed().empty());
    engine::InputEvent move = engine::InputEvent::mouse_motion({620, 560}, {120, 70});
    tree_.dispatch_input(move);
    tree_.frame(0.05);
    press_at({620, 560});
    EXPECT_EQ(prop("MainRoom", "carrying"), "");
    ASSERT_EQ(decor().get_placed().size(), 1u);
    // The piece lands on the pointer itself; the 10 between press and chair at pick-up is not
    // kept.
    EXPECT_EQ(decor().get_placed()[0].position(), (Vec2{620, 560}));
    EXPECT_EQ(room("MainRoom").customer_seat_count(), 1);
    room("MainRoom").toggle_edit_mode();
    EXPECT_FALSE(state().edit_mode());
}

TEST_F(RoomEditTest, TheEveningsRestLeavesEditModeSettingTheCarriedPieceDown) {
    state().owned_items = {"side_table", "side_table"};
    open_world();
    tree_.frame(0.05);
    CafeRoom& cafe = room("MainRoom");
    cafe.toggle_edit_mode();
    cafe.edit()->item_selected("side_table");
    // The pointer's place is handed straight to the edit mode, and that is where the rest sets the
    // table down.
    cafe.edit()->frame(0.05, {640, 500});
    state().current_hour = 21.5;
    static_cast<MainRoom&>(cafe).rest();
    EXPECT_FALSE(state().edit_mode());
    ASSERT_EQ(decor().get_placed().size(), 1u);
    EXPECT_EQ(decor().get_placed()[0].position(), (Vec2{640, 500}));
    // Two tables were owned and one now stands in the room, so one is left.
    EXPECT_EQ(state().owned_items.size(), 1u);
}

TEST_F(RoomEditTest, TheNooksSkinLineStaysUntilAfterEditModeEnds) {
    decor().unlock_area("reading_nook");
    state().owned_items = {"wallpaper_ivy"};
    World& world = open_world();
    world.go_to_area("reading_nook");
    tree_.frame(0.05);
    auto& nook = static_cast<AreaRoom&>(room("ReadingNook"));
    nook.toggle_edit_mode();
    nook.edit()->item_selected("wallpaper_ivy", false, 1);
    EXPECT_EQ(state().get_room_skin("reading_nook", "wall"), "wallpaper_ivy");
    // A copy of the text, taken to compare with after the frames below.
    const std::string line = nook.feedback();
    EXPECT_NE(line.find("applied"), std::string::npos);
    // 40 frames of 0.1 s make 4 s, past the line's 2.5 s, yet it stays while edit mode is on.
    for (int i = 0; i < 40; ++i) tree_.frame(0.1);
    EXPECT_EQ(nook.feedback(), line);
    nook.toggle_edit_mode();
    // 2.0 s after edit mode ends the line still shows; six more frames make 2.6 s and it is gone.
    for (int i = 0; i < 20; ++i) tree_.frame(0.1);
    EXPECT_EQ(nook.feedback(), line);
    for (int i = 0; i < 6; ++i) tree_.frame(0.1);
    EXPECT_EQ(nook.feedback(), "");
}

}  // namespace
}  // namespace game::test
