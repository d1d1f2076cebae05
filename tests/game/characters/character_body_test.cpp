// The guest's body in a room: what it takes from its record, how it walks the room's
// walkable region (and a room without one), which animation it shows, how it glows,
// and that a press on it stays the floor's.

#include "engine/nav/navigation_obstacle_2d.h"
#include "engine/nav/polygon_ops.h"
#include "engine/physics/collision_shape_2d.h"
#include "engine/render/animated_sprite.h"
#include "engine/render/shape_2d.h"
#include "engine/ui/label.h"
#include "game/characters/character_base.h"
#include "game/characters/species_colors.h"
#include "tests/game/world/walk_fixture.h"

#include <gtest/gtest.h>

#include <cmath>

namespace game::test {
namespace {

using engine::Vec2;

// Adds two helpers to the walking fixture. Time advances through frame(), one STEP at a time, so
// walks do not depend on the speed of the machine.
class CharacterBody : public WalkTest {
  protected:
    // Walks until the walk ends (or `limit` seconds); the number of signals it sent.
    int walk_until_done(CharacterBase& body, double limit = 30.0) {
        // Arrivals and exits share one counter, so a result of 1 means that exactly one of the two
        // signals was sent, once.
        int ended = 0;
        auto count = [&ended](const std::string&) { ++ended; };
        // The handlers refer to the local counter, so both connections are scoped to this call and
        // must not outlive it.
        engine::ScopedConnection a = body.arrived_at_seat.connect(count);
        engine::ScopedConnection b = body.reached_exit.connect(count);
        // The limit keeps a walk that never ends from hanging the test; the caller then sees a
        // count of 0.
        for (double t = 0; t < limit && body.is_walking(); t += STEP) frame();
        return ended;
    }
    Record record(const char* json) const { return Record::parse(json); }
};

TEST_F(CharacterBody, TakesItsVisitFromTheRecordAndStandsOnItsFeet) {
    // Granted before the guest is added, because the body's patience is expected to include the
    // bonus already.
    state().grant_upgrade("cushioned_seats");  // patience bonus 0.2
    CharacterBase& mochi = add_guest("mochi", {400, 400});
    EXPECT_EQ(mochi.character_id, "mochi");
    EXPECT_EQ(mochi.display_name, "Mochi");
    EXPECT_EQ(mochi.species, "Squirrel");
    EXPECT_EQ(mochi.rarity, "very_common");
    EXPECT_TRUE(mochi.is_in_group(CharacterBase::PHOTO_GROUP));
    EXPECT_TRUE(mochi.is_in_group(CharacterBase::BODY_GROUP));
    EXPECT_EQ(mochi.brew, (BrewProfile{40, 60, 28}));
    // Level 3, 40 to 60 s, stretched by the cushions.
    EXPECT_GE(mochi.patience, 40 * 1.2);
    // The range is 48 up to, but not including, 72 seconds.
    EXPECT_LT(mochi.patience, 60 * 1.2);

    ASSERT_TRUE(mochi.uses_art());
    EXPECT_EQ(mochi.animation(), "idle-down-right");
    auto* sprite = mochi.get_node_as<engine::AnimatedSprite>("Sprite");
    ASSERT_NE(sprite, nullptr);
    EXPECT_TRUE(sprite->is_visible());
    // A 52-pixel frame whose lowest opaque row ends at 50: lifted by 24.
    EXPECT_EQ(sprite->offset(), Vec2(0, -24));
    // The feet are at y 0 and the frame is 52 high, so the label sits 12 above the frame's top, at
    // -64.
    EXPECT_EQ(mochi.get_node_as<engine::Label>("NameLabel")->position().y, -52 - 12);
    EXPECT_EQ(mochi.get_node_as<engine::Label>("NameLabel")->text(), "Mochi");
    // Half of the 52-pixel frame: the hit shape is centred on the picture, not on the feet.
    EXPECT_EQ(mochi.get_node_as<engine::CollisionShape2D>("InteractArea/Hit")->position().y, -26);
    EXPECT_FALSE(mochi.get_node_as<engine::Shape2D>("Body")->is_visible());
    EXPECT_EQ(mochi.light_mask(), 2u);
    EXPECT_EQ(sprite->light_mask(), 2u);
}

TEST_F(CharacterBody, AGuestWithoutArtIsAFigureInItsSpeciesColour) {
    // The record has no sprite_frames, which is what makes the body show its drawn shapes instead
    // of a sprite.
    CharacterBase& fox = add_body(record(R"({"id": "rue", "name": "Rue", "species": "Red Fox",
                                              "walk_speed": 55, "sprite_foot_offset": 3})"),
                                  {300, 300});
    EXPECT_FALSE(fox.uses_art());
    EXPECT_EQ(fox.animation(), "");
    EXPECT_EQ(fox.walk_speed, 55);
    auto* body = fox.get_node_as<engine::Shape2D>("Body");
    auto* head = fox.get_node_as<engine::Shape2D>("Head");
    EXPECT_TRUE(body->is_visible());
    EXPECT_EQ(body->color, species_color("Red Fox"));
    // The head is the body colour moved 15% of the way to white: red goes from 0.85 to 0.8725, and
    // blue from 0.25 to 0.3625.
    EXPECT_NEAR(head->color.r, 0.85f + 0.15f * 0.15f, 1e-6);
    EXPECT_NEAR(head->color.b, 0.25f + 0.75f * 0.15f, 1e-6);
    // A species without a colour of its own gets the shared fallback.
    EXPECT_EQ(species_color("Dragon"), OTHER_SPECIES_COLOR);
}

TEST_F(CharacterBody, WalksRoundAnObstacleAndSaysOnceThatItArrived) {
    // The box is given by its centre and half sizes, so it covers x 580 to 700 and y 300 to 420,
    // right across the straight line from start to target.
    const std::vector<Vec2> table = box({640, 360}, {60, 60});
    bake(OPEN_FLOOR, {table});
    CharacterBase& guest = add_guest("mochi", {440, 360});
    guest.walk_speed = 200;
    guest.walk_to({840, 362});
    EXPECT_TRUE(guest.is_walking());
    int ended = 0;
    guest.arrived_at_seat.connect([&ended](const std::string& id) {
        EXPECT_EQ(id, "mochi");
        ++ended;
    });
    bool walked = false;
    for (double t = 0; t < 10 && guest.is_walking(); t += STEP) {
        frame();
        // Checked after every frame, since a guest that cut through the table could still arrive
        // at the right place.
        EXPECT_FALSE(engine::is_point_in_polygon(guest.position(), table)) << guest.position().x;
        walked = walked || guest.animation().starts_with("walk-");
    }
    EXPECT_TRUE(walked);
    EXPECT_EQ(ended, 1);
    // Compared exactly: the walk has to end on the target itself, not merely within a step of it.
    EXPECT_EQ(guest.position(), Vec2(840, 362));
    EXPECT_TRUE(guest.animation().starts_with("idle-"));
    // Further frames after the arrival must not send the signal again.
    run(0.5);
    EXPECT_EQ(ended, 1);
}

// Without a walkable region (or a map at all) a guest walks straight to its seat
// instead of standing at the door for good.
TEST_F(CharacterBody, WithoutAWalkableRegionWalksStraightToItsTarget) {
    // The order matters: the second pass takes the map out of the tree and nothing puts it back.
    for (bool map_present : {true, false}) {
        SCOPED_TRACE(map_present ? "a map without regions" : "no map");
        if (!map_present) tree_.root()->remove_child(map_);
        CharacterBase& guest = add_guest("mochi", {200, 500});
        guest.walk_speed = 200;
        guest.walk_to({700, 500});
        // The way is 500 pixels at 200 a second, about 2.5 seconds, far below the helper's limit
        // of 30.
        EXPECT_EQ(walk_until_done(guest), 1);
        EXPECT_EQ(guest.position(), Vec2(700, 500));
        // Taken out so that the next pass starts without a second guest in the layer.
        layer_->remove_child(&guest);
    }
}

TEST_F(CharacterBody, AnUnreachableTargetEndsTheWalkAtTheNearestReachablePoint) {
    bake(OPEN_FLOOR, {box({640, 360}, {80, 80})});
    CharacterBase& guest = add_guest("mochi", {300, 360});
    guest.walk_speed = 200;
    // The target is the centre of the obstacle, which no path can reach.
    guest.walk_to({640, 360});
    // The walk still ends with one signal, so whoever waits for the guest is not left waiting.
    // Coming from the left, it should stop near x 550: the edge at 560 less the radius of 10.
    EXPECT_EQ(walk_until_done(guest), 1);
    // Stopped at the obstacle's edge grown by the agent's radius, not put onto the target.
    EXPECT_NEAR(guest.position().distance_to({640, 360}), 80 + 10, 6);
}

TEST_F(CharacterBody, SitsInTheNearestFacingItsArtHasAndStandsWithoutASitPicture) {
    // Each row names the art, the facing asked for and the animation expected. The two-way art has
    // no plain "down" or "left", so these settle on down-right and down-left; art without any
    // sitting picture keeps the guest in its idle one.
    struct Case {
        const char* frames;
        const char* facing;
        const char* shown;
    };
    const Case cases[] = {
        {"assets/sprites/guests/mochi/mochi.json", "down", "sit-down"},
        {"tests/fixtures/sprites/two_way_sit.json", "down", "sit-to-down-right"},
        {"tests/fixtures/sprites/two_way_sit.json", "left", "sit-to-down-left"},
        {"tests/fixtures/sprites/idle_only.json", "down-left", "idle-down-left"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.frames) + " " + c.facing);
        Record art = record(R"({"id": "nim", "species": "Otter"})");
        // Only the frames differ between the rows, so a different animation can come from nothing
        // else in the record.
        art["sprite_frames"] = c.frames;
        CharacterBase& guest = add_body(art, {500, 500});
        guest.set_facing(c.facing);
        guest.set_sitting(true);
        EXPECT_EQ(guest.animation(), c.shown);
        guest.set_sitting(false);
        // Standing up has to leave the sitting picture again.
        EXPECT_TRUE(guest.animation().starts_with("idle-"));
        layer_->remove_child(&guest);
    }
}

// The resting picture keeps the left or right part of the last walk and always faces down. A walk
// straight up has no such part and rests down-right.
TEST_F(CharacterBody, StandsFacingDownTheWayItLastWalked) {
    struct Case {
        Vec2 to;
        const char* walking;
        const char* resting;
    };
    const Case cases[] = {
        {{300, 500}, "walk-left", "idle-down-left"},
        {{300, 300}, "walk-up-left", "idle-down-left"},
        {{700, 500}, "walk-right", "idle-down-right"},
        {{500, 300}, "walk-up", "idle-down-right"},
    };
    for (const Case& c : cases) {
        CharacterBase& guest = add_guest("mochi", {500, 500});
        guest.walk_speed = 200;
        guest.walk_to(c.to);
        // At 200 pixels a second this covers 40 pixels, and each target is at least 200 away, so
        // the guest is still walking when its animation is read.
        run(0.2);
        EXPECT_EQ(guest.animation(), c.walking);
        walk_until_done(guest);
        // Clears the facing, so that the resting picture is chosen from the last walk alone.
        guest.set_facing("");
        EXPECT_EQ(guest.animation(), c.resting) << c.walking;
        layer_->remove_child(&guest);
    }
}

TEST_F(CharacterBody, ANewWalkForgetsLeavingAndEndsAsAnArrival) {
    CharacterBase& guest = add_guest("mochi", {500, 500});
    guest.walk_speed = 200;
    int arrived = 0, left = 0;
    guest.arrived_at_seat.connect([&arrived](const std::string&) { ++arrived; });
    guest.reached_exit.connect([&left](const std::string&) { ++left; });
    guest.walk_to_exit({100, 500});
    EXPECT_TRUE(guest.is_leaving());
    // Some 60 pixels towards the exit, so the new walk interrupts one that is really under way.
    run(0.3);
    guest.walk_to({600, 500});
    // The flag must fall at once, not on arrival, because it decides which signal the walk ends
    // with.
    EXPECT_FALSE(guest.is_leaving());
    walk_until_done(guest);
    EXPECT_EQ(arrived, 1);
    EXPECT_EQ(left, 0);
}

TEST_F(CharacterBody, WalkersEdgeAroundAStandingGuestButTwoOnOnePointDoNotPush) {
    CharacterBase& walker = add_guest("mochi", {400, 360});
    // The standing guest is 4 pixels off the walker's line, which gives the push a sideways
    // direction.
    add_guest("nim", {500, 356});
    walker.walk_speed = 100;
    walker.walk_to({600, 360});
    float widest = 0;
    for (double t = 0; t < 4 && walker.is_walking(); t += STEP) {
        frame();
        // Keeps the largest sidestep, since the walker is free to return to its line after
        // passing.
        widest = std::max(widest, std::fabs(walker.position().y - 360));
    }
    EXPECT_GT(widest, 2.0f);

    // Two bodies on the same point have no direction between them to push along. Both must stay on
    // their line instead of drifting or getting an invalid position.
    CharacterBase& a = add_guest("rue", {400, 600});
    CharacterBase& b = add_guest("bram", {400, 600});
    a.walk_to({600, 600});
    b.walk_to({600, 600});
    run(1.0);
    EXPECT_FLOAT_EQ(a.position().y, 600);
    EXPECT_FLOAT_EQ(b.position().y, 600);
}

TEST_F(CharacterBody, GuestsOfAHiddenRoomDoNotPush) {
    auto* hidden_room = room_->make_child<engine::Node2D>("HiddenRoom");
    CharacterBase& walker = add_guest("mochi", {400, 360});
    CharacterBase& other = add_guest("nim", {500, 356});
    // What remove_child returns goes straight into add_child, so the same guest changes parent and
    // keeps its position of (500, 356).
    hidden_room->add_child(layer_->remove_child(&other));
    // Disabled processing is what marks the room as hidden here. The positions and speed are those
    // of the test above, where the push did happen.
    hidden_room->set_process_mode(engine::ProcessMode::DISABLED);
    walker.walk_speed = 100;
    walker.walk_to({600, 360});
    // The walk of 200 pixels takes 2 seconds, so the walker has passed the other guest by now.
    run(2.5);
    EXPECT_FLOAT_EQ(walker.position().y, 360);
}

TEST_F(CharacterBody, GlowsInALoopFromThePresentTintAndOffIsWhite) {
    CharacterBase& guest = add_guest("mochi", {500, 500});
    guest.set_glow(true);
    // One GLOW_SECONDS leads from white to the full tint and the next one back, so a whole loop
    // lasts twice that.
    run(CharacterBase::GLOW_SECONDS);
    EXPECT_NEAR(guest.modulate().r, CharacterBase::AURA_GLOW.r, 0.02);
    EXPECT_NEAR(guest.modulate().b, CharacterBase::AURA_GLOW.b, 0.02);
    run(CharacterBase::GLOW_SECONDS);
    EXPECT_NEAR(guest.modulate().r, 1.0, 0.02);
    run(CharacterBase::GLOW_SECONDS * 0.5);
    const engine::Color midway = guest.modulate();
    EXPECT_GT(midway.r, 1.1f);
    // Starting the glow again while it runs must go on from the tint on show; a restart from white
    // would be seen as a jump.
    guest.set_glow(true);
    frame();
    EXPECT_NEAR(guest.modulate().r, midway.r, 0.02);
    // Ends partway through a fade, so the white below has to come from switching off and not from
    // the loop passing through it.
    run(CharacterBase::GLOW_SECONDS * 3.3);
    guest.set_glow(false);
    EXPECT_EQ(guest.modulate(), engine::Color(1, 1, 1, 1));
    // Would show a loop that kept running and tinted the guest again.
    run(1.0);
    EXPECT_EQ(guest.modulate(), engine::Color(1, 1, 1, 1));
}

// The floor behind the guest: the world's last listener.
class FloorListener : public engine::Node {
  public:
    // Without this switch the node would not be given unhandled input.
    FloorListener() : engine::Node("Floor") { set_process_unhandled_input(true); }
    void unhandled_input(const engine::InputEvent& event) override {
        if (event.is_button_press()) ++presses;
    }
    int presses = 0;
};

TEST_F(CharacterBody, APressOnTheBodyIsHeardAndLeftForTheFloor) {
    auto* floor = tree_.root()->make_child<FloorListener>();
    // As the root's first child it is reached after the guest, so it counts a press only if the
    // guest left it unhandled.
    tree_.root()->move_child(floor, 0);
    CharacterBase& guest = add_guest("mochi", {500, 500});
    std::vector<std::string> heard;
    guest.interacted.connect([&heard](const std::string& id) { heard.push_back(id); });
    // 20 pixels above the feet, inside the hit shape; the second press is 200 pixels to the right
    // and misses the body.
    send(engine::InputEvent::mouse_button(engine::MOUSE_LEFT, true, {500, 480}));
    send(engine::InputEvent::mouse_button(engine::MOUSE_LEFT, true, {700, 480}));
    EXPECT_EQ(heard, std::vector<std::string>{"mochi"});
    // Both presses arrive, including the one the guest heard.
    EXPECT_EQ(floor->presses, 2);
}

TEST_F(CharacterBody, ItsObstacleMovesWithItSoTheAvatarSeesItWalking) {
    CharacterBase& guest = add_guest("mochi", {300, 500});
    auto* obstacle = guest.get_node_as<engine::NavigationObstacle2D>("NavObstacle");
    ASSERT_NE(obstacle, nullptr);
    guest.walk_to({700, 500});
    run(0.5);
    // The obstacle must report the body's real speed, because others steer by where it is heading.
    EXPECT_NEAR(obstacle->velocity().x, guest.walk_speed, 1.0);
    walk_until_done(guest);
    // A few more frames let the obstacle take over the standstill; a velocity left behind would
    // make a seated guest look as if it were moving.
    run(0.1);
    EXPECT_EQ(obstacle->velocity(), Vec2(0, 0));
}

}  // namespace
}  // namespace game::test
