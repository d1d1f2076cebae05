// Props standing in a room take their presses before the room and the avatar: the first
// registered that covers a press keeps it, every other hears that a press went elsewhere,
// and they are asked only for the presses the room's own clicks would read.

#include "tests/game/world/world_fixture.h"

#include "engine/core/node_2d.h"
#include "game/cafe/room_prop.h"
#include "game/world/player.h"

#include <memory>
#include <string>

namespace game::test {
namespace {

using engine::Vec2;

// A square prop that joins the room it is added under.
class SquareProp : public engine::Node2D, public RoomProp {
  public:
    SquareProp(std::string name, engine::Rect2 area) : Node2D(std::move(name)), area_(area) {}
    bool covers_press(Vec2 world_point) const override { return area_.has_point(world_point); }
    void take_press(Vec2 world_point) override {
        ++taken;
        last = world_point;
    }
    void press_elsewhere() override { ++elsewhere; }
    int taken = 0;
    int elsewhere = 0;
    Vec2 last;

  protected:
    void enter_tree() override {
        if (RoomProps* props = RoomProps::above(*this)) props->add(*this);
    }
    void exit_tree() override {
        if (RoomProps* props = RoomProps::above(*this)) props->remove(*this);
        Node2D::exit_tree();
    }

  private:
    engine::Rect2 area_;
};

class RoomPropTest : public WorldTest {
  protected:
    void SetUp() override {
        decor().unlock_area("reading_nook");
        World& world = open_world();
        ASSERT_TRUE(world.go_to_area("reading_nook"));
        tree_.frame(0.05);
    }
    CafeRoom& nook() const { return room("ReadingNook"); }
    SquareProp& add_prop(const std::string& name, engine::Rect2 area) {
        return *static_cast<SquareProp*>(
            nook().objects()->add_child(std::make_unique<SquareProp>(name, area)));
    }
    Player& avatar() const { return *nook().objects()->get_node_as<Player>(CafeRoom::PLAYER_NODE); }
};

TEST_F(RoomPropTest, TheFirstPropOverAPressKeepsItFromTheDoorAndTheAvatar) {
    auto* door = nook().get_node_as<engine::Node2D>(CafeRoom::DOOR_NODE);
    ASSERT_TRUE(door);
    const Vec2 at = door->global_position();
    // The nook's own bookshelf stands among them.
    const size_t own = nook().props().size();
    SquareProp& first = add_prop("First", {at - Vec2{20, 20}, {40, 40}});
    SquareProp& second = add_prop("Second", {at - Vec2{40, 40}, {80, 80}});
    EXPECT_EQ(nook().props().size(), own + 2);
    const Vec2 stand = avatar().global_position();
    press(at);
    EXPECT_EQ(first.taken, 1);
    EXPECT_EQ(first.last, at);
    EXPECT_EQ(second.taken, 0);
    EXPECT_EQ(second.elsewhere, 1);
    EXPECT_TRUE(shown("ReadingNook")) << "the door never heard it";
    EXPECT_FALSE(avatar().is_walking()) << "the avatar did not walk to the pointer";
    EXPECT_EQ(avatar().target(), stand);
    // Past the first, the second covers it.
    press(at + Vec2{30, 30});
    EXPECT_EQ(second.taken, 1);
    EXPECT_EQ(first.elsewhere, 1);
}

TEST_F(RoomPropTest, PressesOffThePropsGoOnAndTellThem) {
    SquareProp& prop = add_prop("Bar", {{800, 500}, {60, 60}});
    struct Case {
        const char* label;
        Vec2 point;
        int button;
        bool panel_open;
        bool edit_mode;
        int taken, elsewhere;
    };
    const Case cases[] = {
        {"on the prop", {820, 520}, engine::MOUSE_LEFT, false, false, 1, 0},
        {"on the floor", {600, 600}, engine::MOUSE_LEFT, false, false, 0, 1},
        {"with the right button", {820, 520}, engine::MOUSE_RIGHT, false, false, 0, 0},
        {"while a panel is open", {820, 520}, engine::MOUSE_LEFT, true, false, 0, 0},
        {"in edit mode", {820, 520}, engine::MOUSE_LEFT, false, true, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        prop.taken = prop.elsewhere = 0;
        state().interaction_active = c.panel_open;
        if (c.edit_mode) nook().toggle_edit_mode();
        press(c.point, c.button);
        if (c.edit_mode) nook().toggle_edit_mode();
        state().interaction_active = false;
        EXPECT_EQ(prop.taken, c.taken);
        EXPECT_EQ(prop.elsewhere, c.elsewhere);
    }
    // The floor press still walked the avatar there.
    press({600, 600});
    EXPECT_EQ(avatar().target(), (Vec2{600, 600}));
}

TEST_F(RoomPropTest, APropLeavesTheRegistryWithItsNode) {
    const size_t own = nook().props().size();
    SquareProp& gone = add_prop("Gone", {{800, 500}, {60, 60}});
    SquareProp& kept = add_prop("Kept", {{800, 500}, {60, 60}});
    nook().objects()->remove_child(&gone);
    EXPECT_EQ(nook().props().size(), own + 1);
    press({820, 520});
    EXPECT_EQ(kept.taken, 1);
    // Outside any room a prop finds no registry.
    SquareProp loose("Loose", {});
    EXPECT_EQ(RoomProps::above(loose), nullptr);
}

}  // namespace
}  // namespace game::test
