// The rooms' layout side as the game builds them: their placed pieces as item pictures in
// the depth-sorted layer, surface pieces on their hosts, and the walkable region baked
// from the floor outline round the fixtures and pieces, on the map only while shown.

#include "tests/game/world/world_fixture.h"

#include "engine/nav/navigation_map.h"
#include "engine/nav/navigation_region_2d.h"
#include "engine/nav/polygon_ops.h"
#include "engine/render/shape_2d.h"
#include "game/cafe/area_room.h"
#include "game/state/cafe_areas.h"
#include "game/world/item_picture.h"
#include "game/world/nav_bake.h"
#include "game/world/player.h"

#include <string>
#include <vector>

namespace game::test {
namespace {

using engine::Vec2;

class RoomLayoutTest : public WorldTest {
  protected:
    engine::NavigationMap& map() const { return *engine::NavigationMap::of(*world_); }
    Vec2 nearest(Vec2 p) const { return map().closest_point(p); }
    Player& avatar(const std::string& name) const {
        return *room(name).objects()->get_node_as<Player>(CafeRoom::PLAYER_NODE);
    }
    std::vector<ItemPicture*> pictures(const CafeRoom& r) const {
        std::vector<ItemPicture*> out;
        for (const auto& child : r.placed_items()->children())
            if (auto* p = dynamic_cast<ItemPicture*>(child.get())) out.push_back(p);
        return out;
    }
};

TEST_F(RoomLayoutTest, OnlyTheShownRoomsRegionIsOnTheMap) {
    decor().unlock_area("reading_nook");
    World& world = open_world();
    for (const CafeArea& area : CAFE_AREAS) {
        SCOPED_TRACE(area.room_name);
        const CafeRoom& r = room(std::string(area.room_name));
        ASSERT_NE(r.nav_region(), nullptr);
        EXPECT_EQ(r.nav_region()->is_enabled(), area.room_name == std::string("MainRoom"));
        EXPECT_FALSE(r.nav_region()->navigation_polygon().empty());
    }
    world.go_to_area("reading_nook");
    EXPECT_TRUE(room("ReadingNook").nav_region()->is_enabled());
    EXPECT_FALSE(room("MainRoom").nav_region()->is_enabled());
    EXPECT_EQ(map().regions().size(), 1u);
    // A point outside the nook's floor comes onto it.
    EXPECT_TRUE(
        engine::is_point_in_polygon(nearest({640, 100}), room("ReadingNook").floor_outline()));
}

TEST_F(RoomLayoutTest, TheFloorFollowsItsArtAndTheFixturesStandInTheWay) {
    open_world();
    CafeRoom& cafe = room("MainRoom");
    const NavBake::Outline cut = {{640, 232}, {1184, 504}, {752, 720}, {528, 720}, {96, 504}};
    EXPECT_EQ(cafe.floor_outline(), cut);
    EXPECT_EQ(cafe.wall_zone(), NavBake::wall_zone(cut, 400));
    EXPECT_EQ(cafe.entrance(), (Vec2{640, 700}));
    // In front of the stove, the fridge and the sink, a walker stands clear of them.
    for (const char* fixture : {"Stove", "Fridge", "Sink", "Plant", "MenuBoard"}) {
        SCOPED_TRACE(fixture);
        auto* piece =
            cafe.objects()->get_node_as<engine::Node2D>(std::string("Furniture/") + fixture);
        ASSERT_NE(piece, nullptr);
        const Vec2 foot = piece->global_position();
        EXPECT_GT((nearest(foot + Vec2{0, -2}) - foot).length(), 10.0f);
        // Its approach is a place a walker reaches.
        auto* approach = piece->get_node_as<engine::Node2D>("Approach");
        ASSERT_NE(approach, nullptr);
        EXPECT_LT((nearest(approach->global_position()) - approach->global_position()).length(),
                  20.0f);
    }
    // Nobody walks along behind the counter.
    std::vector<Vec2> path = map().find_path({700, 330}, {880, 320});
    for (Vec2 p : path) EXPECT_GT(p.y, 310.0f) << p.x << "," << p.y;
}

TEST_F(RoomLayoutTest, PlacedPiecesArePicturesAndTheStandingOnesAreBakedIn) {
    decor().place_decor("cafe_table", {500, 520});
    decor().place_decor("teacup_stack", {500, 486});
    decor().place_decor("reading_lamp", {800, 560}, true);
    open_world();
    CafeRoom& cafe = room("MainRoom");
    std::vector<ItemPicture*> shown = pictures(cafe);
    ASSERT_EQ(shown.size(), 3u);
    EXPECT_EQ(shown[0]->item_id, "cafe_table");
    EXPECT_EQ(shown[0]->name(), "cafe_table");
    // The cup stands on the table: sorted just in front of it, lifted back by as much.
    EXPECT_EQ(shown[1]->position(), (Vec2{500, 521}));
    EXPECT_EQ(shown[1]->surface_dy, 35.0f);
    EXPECT_EQ(shown[2]->scale(), (Vec2{-1, 1}));
    // A table leaves its floor free; the lamp's solid box does not.
    EXPECT_LT((nearest({500, 522}) - Vec2{500, 522}).length(), 1.0f);
    EXPECT_GT((nearest({800, 563}) - Vec2{800, 563}).length(), 8.0f);

    // Taken away, it stands in nobody's way after the next rebuild.
    decor().remove_decor_at("reading_lamp", {800, 560});
    cafe.rebuild();
    EXPECT_EQ(pictures(cafe).size(), 2u);
    EXPECT_LT((nearest({800, 563}) - Vec2{800, 563}).length(), 1.0f);
}

TEST_F(RoomLayoutTest, ASideRoomsDoorApproachIsPulledOntoItsFloor) {
    decor().unlock_area("reading_nook");
    open_world();
    auto& nook = static_cast<AreaRoom&>(room("ReadingNook"));
    EXPECT_EQ(nook.door_approach(), (Vec2{300, 472}));
    EXPECT_EQ(nook.entrance(), (Vec2{300, 472}));
    EXPECT_EQ(room("GardenPatio").door_approach(), (Vec2{300, 472}));
    EXPECT_FALSE(room("MainRoom").door_approach());

    // A door at the floor's left corner: the side room pulls its approach in, the patio not.
    for (const char* name : {"ReadingNook", "GardenPatio"}) {
        auto* door = room(name).get_node_as<engine::Node2D>(CafeRoom::DOOR_NODE);
        ASSERT_NE(door, nullptr);
        door->set_position({96, 504});
    }
    Vec2 pulled = *nook.door_approach();
    EXPECT_TRUE(engine::is_point_in_polygon(pulled, nook.floor_outline()));
    EXPECT_NEAR((pulled - Vec2{96, 574}).length(), 70.0f * 0.894f, 1.0f);
    EXPECT_EQ(room("GardenPatio").door_approach(), (Vec2{96, 574}));
}

TEST_F(RoomLayoutTest, EachAvatarKeepsToItsRoomsLastBakeAndEntersByTheDoor) {
    decor().unlock_area("reading_nook");
    World& world = open_world();
    for (const CafeArea& area : CAFE_AREAS) {
        SCOPED_TRACE(area.room_name);
        const std::string name(area.room_name);
        ASSERT_NE(room(name).objects()->get_node_as<Player>(CafeRoom::PLAYER_NODE), nullptr);
        EXPECT_EQ(avatar(name).floor_polygon(), room(name).floor_outline());
        EXPECT_EQ(avatar(name).get_feet_offset(), (Vec2{0, 0}));
    }
    // A rebuild hands the outline over again.
    avatar("MainRoom").set_floor_polygon({});
    decor().place_decor("reading_lamp", {800, 560});
    EXPECT_EQ(avatar("MainRoom").floor_polygon(), room("MainRoom").floor_outline());

    avatar("MainRoom").teleport_to({700, 600});
    avatar("ReadingNook").teleport_to({640, 600});
    world.go_to_area("reading_nook");
    EXPECT_EQ(avatar("ReadingNook").position(), (Vec2{300, 472}));
    world.switch_to("MainRoom");
    EXPECT_EQ(avatar("MainRoom").position(), (Vec2{700, 600}));
}

TEST_F(RoomLayoutTest, TheFloorClampPullsAPointIntoTheDiamond) {
    open_world();
    const CafeRoom& cafe = room("MainRoom");
    EXPECT_EQ(cafe.clamp_to_floor({640, 400}), (Vec2{640, 400}));
    const Vec2 far = cafe.clamp_to_floor({640, 900});
    EXPECT_NEAR(far.x, 640.0f, 1e-3f);
    EXPECT_NEAR(far.y, 426.667f + 213.333f, 1e-2f);
}

}  // namespace
}  // namespace game::test
