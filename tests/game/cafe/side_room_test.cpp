// The side rooms' frame over the real world: each room's guest host in its depth-sorted
// layer with its "Characters", the weather layer following the room, the host's entrance
// on the baked floor, guests seated by the day loop as bodies named by their ids, presses
// in their order (the door, a glass, a guest), and the terrace messy from its third
// standing glass while the nook never is.

#include "tests/game/world/world_fixture.h"

#include "engine/core/canvas_layer.h"
#include "engine/render/label_2d.h"
#include "game/cafe/area_room.h"
#include "game/cafe/customer_host.h"
#include "game/cafe/empty_glass.h"
#include "game/cafe/garden_patio.h"
#include "game/characters/character_base.h"
#include "game/day/day_loop.h"
#include "game/state/services.h"
#include "game/world/player.h"
#include "game/world/weather_overlay.h"

#include <string>

namespace game::test {
namespace {

using engine::Vec2;

// Opens the world with the three side areas unlocked and furnished and the day started. Its
// helpers reach a room's host, guest rules and avatar by node name, and they seat a guest by id.
class SideRoomTest : public WorldTest {
  protected:
    void SetUp() override {
        // Areas are unlocked before anything is placed in them, and both happen before the world
        // opens, so the rooms are built with their seats in place.
        for (const char* area : {"reading_nook", "moonlit_terrace", "garden_patio"})
            decor().unlock_area(area);
        decor().place_decor("sofa", {560, 520}, false, "moonlit_terrace");
        decor().place_decor("sofa", {820, 560}, false, "moonlit_terrace");
        decor().place_decor("sofa", {700, 620}, false, "moonlit_terrace");
        decor().place_decor("sofa", {700, 560}, false, "reading_nook");
        decor().place_decor("patio_chair_wood", {640, 560}, false, "garden_patio");
        // Stock for a cocktail, so that guests on the terrace have something they can order.
        for (const char* id : {"gin", "tonic_water"}) state().inventory.set(id, 9);
        world_ = &open_world();
        tree_.frame(0.05);
        services_->day_loop().start_day();
    }
    // The cast is unchecked, so the name has to be that of a side room.
    SideRoom& side(const std::string& name) const { return static_cast<SideRoom&>(room(name)); }
    LoungeHost& rules(const std::string& name) const { return side(name).host()->rules(); }
    Player& walker(const std::string& name) const {
        return *side(name).objects()->get_node_as<Player>(CafeRoom::PLAYER_NODE);
    }
    // Seats a chosen guest directly instead of waiting for the day loop's own draw, which keeps
    // the tests predictable.
    bool seat(const std::string& id, const char* area) {
        return services_->day_loop().seat_named(id, area);
    }
    // Borrowed from open_world and set during SetUp, so it is null until then.
    World* world_ = nullptr;
};

// The table states where the rooms differ: cocktails are ordered only on the terrace, and weather
// is seen only on the patio.
TEST_F(SideRoomTest, EachSideRoomHasItsHostWeatherAndEntranceOnTheFloor) {
    struct Case {
        const char* room;
        bool cocktails;
        bool weather;
    };
    for (const Case& c : {Case{"ReadingNook", false, false}, Case{"MoonlitTerrace", true, false},
                          Case{"GardenPatio", false, true}}) {
        SCOPED_TRACE(c.room);
        SideRoom& r = side(c.room);
        CustomerHost* host = r.host();
        ASSERT_TRUE(host);
        EXPECT_EQ(host->get_parent(), r.objects());
        // The lookup by node name must lead to the same host as the accessor, because other code
        // may use either route.
        EXPECT_EQ(r.objects()->get_node_as<CustomerHost>(CustomerHost::NODE_NAME), host);
        ASSERT_TRUE(host->characters());
        EXPECT_EQ(host->rules().area_id, r.customer_area_id());
        EXPECT_EQ(host->rules().cocktail_orders, c.cocktails);
        EXPECT_EQ(r.customer_seat_count(), host->rules().seat_count());
        // Baked: the door approach, pulled onto the floor in the indoor rooms.
        ASSERT_TRUE(host->rules().entrance);
        EXPECT_EQ(*host->rules().entrance, *r.door_approach());
        if (dynamic_cast<AreaRoom*>(&r)) {
            // Clamping a point that is already on the floor returns it unchanged, so equality
            // proves that the entrance lies inside the outline.
            EXPECT_EQ(NavBake::clamp_to_outline(*host->rules().entrance, r.floor_outline()),
                      *host->rules().entrance);
        }
        // For the indoor rooms both the layer node and the overlay must be absent, not merely
        // hidden.
        auto* layer = r.get_node_as<engine::CanvasLayer>(SideRoom::WEATHER_LAYER_NODE);
        EXPECT_EQ(layer != nullptr, c.weather);
        EXPECT_EQ(r.weather() != nullptr, c.weather);
        if (!c.weather) continue;
        EXPECT_EQ(layer->layer(), SideRoom::WEATHER_LAYER);
        EXPECT_FALSE(r.weather()->is_visible());
        // The overlay starts hidden, appears when its room is entered and goes when the room is
        // left. It must not stay over the main room.
        world_->go_to_area(r.customer_area_id());
        EXPECT_TRUE(r.weather()->is_visible());
        world_->go_to_area("main_room");
        EXPECT_FALSE(r.weather()->is_visible());
    }
}

TEST_F(SideRoomTest, SeatedGuestsAreBodiesInTheCharactersLayerAndAPressWalksToThem) {
    ASSERT_TRUE(seat("mochi", "reading_nook")) << "seated with no wait for the draw";
    // The book the visit leaves could hide under the chair and take the press.
    state().nook_mess = 0;
    CustomerHost& host = *side("ReadingNook").host();
    CharacterBase* body = host.body("mochi");
    ASSERT_TRUE(body);
    EXPECT_EQ(body->get_parent(), host.characters());
    EXPECT_EQ(body->name(), "mochi");
    // A guest seated in a hidden room is put straight onto the seat, since nobody could watch it
    // walk in.
    EXPECT_EQ(body->position(), rules("ReadingNook").seats()[0].position) << "hidden: no walk-in";
    ASSERT_TRUE(world_->go_to_area("reading_nook"));
    tree_.frame(0.05);
    // The pointer is fetched again because showing the room seats its guests anew, and the earlier
    // body may no longer exist.
    body = host.body("mochi");
    ASSERT_TRUE(body) << "shown again, seated again";
    // Pressed 30 units above the body's origin, on the figure rather than at its base.
    press(body->global_position() + Vec2{0, -30});
    EXPECT_EQ(rules("ReadingNook").pending_guest(), "mochi");
    // The avatar heads for the guest's own position, not for the pressed point. That position is
    // local to the characters layer and has to be converted first.
    EXPECT_EQ(walker("ReadingNook").target(), host.characters()->to_global(body->position()));
}

TEST_F(SideRoomTest, AGuestWalkingOutIsFreedFiveSecondsLaterEvenInAHiddenRoom) {
    ASSERT_TRUE(world_->go_to_area("reading_nook"));
    tree_.frame(0.05);
    ASSERT_TRUE(seat("mochi", "reading_nook"));
    CustomerHost& host = *side("ReadingNook").host();
    services_->day_loop().despawn_character("mochi");
    EXPECT_FALSE(host.body("mochi")) << "walking out, it answers to its id no more";
    // The body is still a child of the layer while it walks out, although its id no longer finds
    // it.
    ASSERT_EQ(host.characters()->child_count(), 1u);
    // The same guest is refused until the old body is freed, which avoids two bodies for one id.
    EXPECT_FALSE(seat("mochi", "reading_nook")) << "still walking out";
    ASSERT_TRUE(world_->go_to_area("main_room"));
    // 52 frames of 0.1 make 5.2 seconds, just past the five the body gets. They run with the room
    // hidden, so the countdown must not depend on its being shown.
    for (int i = 0; i < 52; ++i) tree_.frame(0.1);
    EXPECT_EQ(host.characters()->child_count(), 0u);
    EXPECT_TRUE(seat("mochi", "reading_nook"));
}

TEST_F(SideRoomTest, TheAvatarsHandsShowTheDrinksOnTheTrayUntilTheTerraceIsLeft) {
    // The tray upgrade lets the avatar carry the second drink along with the first.
    state().purchased_upgrades = {"cocktail_tray"};
    ASSERT_TRUE(seat("mochi", "moonlit_terrace") && seat("pip", "moonlit_terrace"));
    ASSERT_TRUE(world_->go_to_area("moonlit_terrace"));
    tree_.frame(0.05);
    LoungeHost& bar = rules("MoonlitTerrace");
    Player& avatar = walker("MoonlitTerrace");
    // Looks the icon up afresh on each call, since a new delivery may replace it. It gives null
    // when the hands are empty or hold something other than a label.
    const auto label = [&] { return dynamic_cast<engine::Label2D*>(avatar.carried_icon()); };
    // Starts the delivery directly, without mixing the drink first. The final arguments, 18 here
    // and 14 for pip, are the gold that is settled later.
    bar.begin_delivery("mochi", bar.order_of("mochi")->cocktail, 3, 18);
    ASSERT_TRUE(label());
    EXPECT_TRUE(avatar.is_carrying());
    EXPECT_EQ(label()->text(), "🍸");
    EXPECT_EQ(label()->offset(), CustomerHost::CARRIED_ONE);
    EXPECT_EQ(label()->style().size, CustomerHost::CARRIED_FONT_SIZE);
    bar.begin_delivery("pip", bar.order_of("pip")->cocktail, 2, 14);
    ASSERT_TRUE(label());
    EXPECT_EQ(label()->text(), "🍸×2");
    // The wider text of a counted load needs its own offset.
    EXPECT_EQ(label()->offset(), CustomerHost::CARRIED_MORE);
    const int64_t gold = state().gold;
    // Leaving the terrace settles both deliveries without walking to the guests: 18 and 14 make
    // the 32 gold checked below.
    ASSERT_TRUE(world_->go_to_area("main_room"));
    EXPECT_EQ(state().gold, gold + 32) << "both drinks settled on the way out";
    EXPECT_FALSE(avatar.is_carrying());
    EXPECT_FALSE(avatar.carried_icon());
}

TEST_F(SideRoomTest, TheTerraceIsMessyFromItsThirdGlassAndTheNookNever) {
    for (const char* id : {"mochi", "pip", "hazel"}) {
        ASSERT_TRUE(seat(id, "moonlit_terrace")) << id;
        ASSERT_TRUE(rules("MoonlitTerrace").order_of(id)) << id;
        // Marked as served without a delivery, because only a guest who has had a drink leaves a
        // glass behind.
        rules("MoonlitTerrace").mark_drink_served(id, 1);
    }
    AreaRoom& terrace = static_cast<AreaRoom&>(room("MoonlitTerrace"));
    AreaRoom& nook = static_cast<AreaRoom&>(room("ReadingNook"));
    // Three served guests are still seated. Glasses start to count when their guests leave, not
    // when the drinks arrive.
    EXPECT_EQ(terrace.customer_room_messy(), false);
    services_->day_loop().despawn_character("mochi");
    services_->day_loop().despawn_character("pip");
    // Two glasses are below the limit, and the third, left by hazel, tips the room over.
    EXPECT_EQ(terrace.customer_room_messy(), false);
    services_->day_loop().despawn_character("hazel");
    EXPECT_EQ(terrace.customer_room_messy(), true);
    EXPECT_EQ(nook.customer_room_messy(), false);
    // The glasses stand in the hidden terrace, drawn without their picture here.
    CustomerHost& host = *terrace.host();
    const std::vector<int>& glasses = rules("MoonlitTerrace").standing_glasses();
    ASSERT_EQ(glasses.size(), 3u);
    EXPECT_EQ(host.glass(glasses[0])->get_parent(), host.characters());
    // A press on a glass in the shown terrace walks the avatar to pick it up, though a
    // guest sits on the glass's seat: glasses come before guests.
    ASSERT_TRUE(seat("rue", "moonlit_terrace"));
    ASSERT_TRUE(world_->go_to_area("moonlit_terrace"));
    tree_.frame(0.05);
    // The glass position is local to the characters layer, while a press and the avatar's target
    // use global coordinates.
    const Vec2 at = host.characters()->to_global(host.glass_position(glasses[0]));
    // Makes sure that the press falls within reach of the guest too. Without this the test could
    // pass merely because rue sat too far away.
    ASSERT_LT(host.body("rue")->global_position().distance_to(at), LoungeHost::CLICK_RADIUS);
    press(at);
    EXPECT_EQ(rules("MoonlitTerrace").pending_glass(), glasses[0]);
    // The press is used up by the glass, so no visit to the guest may be pending beside it.
    EXPECT_EQ(rules("MoonlitTerrace").pending_guest(), "");
    EXPECT_EQ(walker("MoonlitTerrace").target(), at);
    // The day's end clears them all.
    services_->day_loop().close_day();
    EXPECT_EQ(terrace.customer_room_messy(), false);
    EXPECT_FALSE(host.glass(glasses[0]));
}

}  // namespace
}  // namespace game::test
