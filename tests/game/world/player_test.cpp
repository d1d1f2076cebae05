// The avatar in a room: its speeds, its walk along the room's region to a floor click,
// the arrow keys, the stall watch, footsteps, the floor it keeps to and the tray.

#include "game/world/player.h"
#include "engine/nav/polygon_ops.h"
#include "engine/physics/collision_shape_2d.h"
#include "engine/physics/static_body_2d.h"
#include "engine/render/animated_sprite.h"
#include "engine/render/sprite.h"
#include "engine/ui/button.h"
#include "game/world/footsteps.h"
#include "game/world/stall_watch.h"
#include "tests/game/world/walk_fixture.h"

#include <SDL_keycode.h>
#include <gtest/gtest.h>

#include <cmath>

namespace game::test {
namespace {

using engine::InputEvent;
using engine::Vec2;

class PlayerTest : public WalkTest {
  protected:
    void key(int code, bool down) { send(InputEvent::key(code, 0, down)); }
    void click(Vec2 at) {
        send(InputEvent::mouse_button(engine::MOUSE_LEFT, true, at));
        send(InputEvent::mouse_button(engine::MOUSE_LEFT, false, at));
    }
    // A wall the avatar cannot pass, across its way.
    void add_wall(Vec2 centre, Vec2 half) {
        auto* wall = room_->make_child<engine::StaticBody2D>("Wall");
        wall->set_position(centre);
        auto* shape = wall->make_child<engine::CollisionShape2D>("Shape");
        // The half size is measured from the centre, so the shape is twice it: half 10 at x 700
        // puts the near face at 690.
        shape->set_size(half * 2.0f);
    }
};

TEST_F(PlayerTest, WalksFasterWithUpgradesAndAtHalfSpeedWhenExhausted) {
    struct Case {
        bool upgraded;
        bool exhausted;
        float speed;
    };
    // The two upgrades add, 160 x (1 + 0.15 + 0.1) = 200; multiplied they would give 202.4,
    // outside the tolerance of 1. Exhaustion halves the result. State is shared by the cases, so
    // the one without upgrades must come first.
    const Case cases[] = {{false, false, 160}, {true, false, 200}, {true, true, 100}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.speed);
        if (c.upgraded) {
            // 0.15 and 0.1 of walking speed.
            state().grant_upgrade("comfy_slippers");
            // The third case grants both again: counted twice they would give 240, and half of
            // that is 120, not 100.
            state().grant_upgrade("light_feet");
        }
        state().stamina_exhausted = c.exhausted;
        Player& player = add_player({100, 360});
        player.move_to({1200, 360});
        frame();
        const float from = player.position().x;
        run(0.5);
        EXPECT_NEAR((player.position().x - from) / 0.5f, c.speed, 1.0f);
        layer_->remove_child(&player);
    }
}

TEST_F(PlayerTest, AFloorClickWalksItRoundATableToWithinSixPixels) {
    // The table covers x 580 to 700 and y 320 to 400, so the straight line to the click would
    // cross it.
    const std::vector<Vec2> table = box({640, 360}, {60, 40});
    bake(OPEN_FLOOR, {table});
    Player& player = add_player({480, 360});
    click({800, 362});
    EXPECT_TRUE(player.is_walking());
    // The six seconds are a bound, not a wait: the loop ends on arrival, and a walk still going by
    // then fails the check below.
    for (double t = 0; t < 6 && player.is_walking(); t += STEP) {
        frame();
        ASSERT_FALSE(engine::is_point_in_polygon(player.position(), table));
    }
    EXPECT_FALSE(player.is_walking());
    EXPECT_LE(player.position().distance_to({800, 362}), Player::ARRIVE_DISTANCE);
    EXPECT_EQ(player.automation_property("at_target"), "true");
    EXPECT_EQ(player.automation_property("walking"), "false");
}

TEST_F(PlayerTest, ItSteersRoundAGuestStandingInItsWay) {
    add_guest("mochi", {550, 360});
    Player& player = add_player({400, 360});
    player.move_to({700, 360});
    float nearest = 1e9f;
    for (double t = 0; t < 3 && player.is_walking(); t += STEP) {
        frame();
        nearest = std::min(nearest, player.position().distance_to({550, 360}));
    }
    // Its radius and the guest's obstacle's, 8 and 12, kept apart.
    EXPECT_GE(nearest, 19.0f);
    EXPECT_FALSE(player.is_walking());
    EXPECT_LE(player.position().distance_to({700, 360}), Player::ARRIVE_DISTANCE);
}

TEST_F(PlayerTest, ArrowKeysWalkAlongTheFloorsAxesUnlessAControlTakesThem) {
    Player& player = add_player({640, 360});
    key(SDLK_RIGHT, true);
    run(0.25);
    const Vec2 moved = player.position() - Vec2{640, 360};
    // y grows downward, so the right key walks right and down, one pixel down for two across.
    EXPECT_NEAR(moved.y / moved.x, 0.5, 0.01);
    key(SDLK_RIGHT, false);
    const Vec2 stood = player.position();
    run(0.25);
    EXPECT_EQ(player.position(), stood);
    EXPECT_FALSE(player.is_walking());

    key(SDLK_UP, true);
    run(0.25);
    key(SDLK_UP, false);
    const Vec2 up = player.position() - stood;
    EXPECT_NEAR(up.y / up.x, -0.5, 0.01);
    // The ratio alone would also fit a walk down and left, so the signs are checked too.
    EXPECT_LT(up.y, 0);
    EXPECT_GT(up.x, 0);

    // A focused button takes the arrows to move the focus; the avatar stays.
    auto* button = gui_->make_child<engine::Button>("Focused", "Tea");
    gui_->set_focus(button);
    const Vec2 before = player.position();
    key(SDLK_LEFT, true);
    run(0.25);
    key(SDLK_LEFT, false);
    EXPECT_EQ(player.position(), before);
}

TEST_F(PlayerTest, KeysWalkWhileAPanelIsOpenButNotInEditOrPhotoMode) {
    Player& player = add_player({640, 360});
    // An open panel stops the click, but the keys still move the avatar: 0.25 seconds at 160 gives
    // about 40 pixels, over the 30 asked for.
    state().interaction_active = true;
    click({900, 500});
    EXPECT_FALSE(player.is_walking());
    key(SDLK_DOWN, true);
    run(0.25);
    key(SDLK_DOWN, false);
    EXPECT_GT(player.position().distance_to({640, 360}), 30);
    state().interaction_active = false;

    for (bool edit : {true, false}) {
        state().set_edit_mode(edit);
        // One mode is on in each pass, edit first and then photo, so each is shown to block both
        // keys and clicks without the other.
        state().set_photo_mode(!edit);
        const Vec2 before = player.position();
        key(SDLK_DOWN, true);
        run(0.25);
        key(SDLK_DOWN, false);
        click({900, 500});
        run(0.25);
        EXPECT_EQ(player.position(), before);
        state().set_edit_mode(false);
        state().set_photo_mode(false);
    }
}

TEST_F(PlayerTest, AStallAsksForAPathThenSidestepsToEachSideInTurn) {
    StallWatch watch;
    const StallTuning tuning;
    using Action = StallWatch::Action;
    // Feeds the watch steps without headway and collects what it asks for. Rounding to whole steps
    // pins the times down: 0.69 is 41 steps and 0.01 one more, which makes the 42 steps of 0.7
    // seconds.
    auto stuck = [&](double seconds) {
        std::vector<Action> seen;
        for (int i = 0; i < static_cast<int>(std::lround(seconds * 60)); ++i)
            if (Action a = watch.step(0.0, 160, STEP, tuning); a != Action::NONE) seen.push_back(a);
        return seen;
    };
    EXPECT_EQ(stuck(0.69), std::vector<Action>{});
    EXPECT_EQ(stuck(0.01), std::vector<Action>{Action::REPATH});
    EXPECT_EQ(stuck(0.7), std::vector<Action>{Action::SIDESTEP});
    EXPECT_EQ(watch.sidestep_sign(), -1);
    // A sidestep is over within 0.45 seconds, 27 steps, and ends with a new path. The count then
    // starts over, so 1.4 seconds more bring a REPATH and a SIDESTEP again, to the other side.
    EXPECT_EQ(stuck(0.45), std::vector<Action>{Action::REPATH});
    EXPECT_FALSE(watch.sidestepping());
    EXPECT_EQ(stuck(1.4), (std::vector<Action>{Action::REPATH, Action::SIDESTEP}));
    EXPECT_EQ(watch.sidestep_sign(), 1);
    // Headway clears the count.
    watch.clear();
    stuck(0.5);
    watch.step(160 * STEP, 160, STEP, tuning);
    EXPECT_EQ(watch.stalled_seconds(), 0);
    EXPECT_EQ(watch.strikes(), 0);
}

TEST_F(PlayerTest, PinnedAgainstAWallItSidestepsAfterOnePointFourSeconds) {
    add_wall({700, 360}, {10, 200});
    // Its feet (radius 8) already touch the wall's face at x 690.
    Player& player = add_player({681.9f, 360});
    // Without the region it heads straight for the target and so into the wall.
    player.use_navmesh = false;
    player.move_to({900, 360});
    // A strike takes 0.7 seconds without headway: none at 0.68, one at 0.72, and the second, which
    // sidesteps, by 1.40.
    run(0.68);
    EXPECT_EQ(player.stall_watch().strikes(), 0);
    run(0.04);
    EXPECT_EQ(player.stall_watch().strikes(), 1);
    EXPECT_FALSE(player.stall_watch().sidestepping());
    run(0.68);
    EXPECT_TRUE(player.stall_watch().sidestepping());
    const Vec2 before_sidestep = player.position();
    // This is shorter than the 0.45 of a sidestep, so it is still under way: 0.4 x 160 = 64 pixels
    // at most, over the 50 asked for.
    run(0.4);
    // Across the way to the target, with the first side: (v.y, -v.x) times -1, down the wall.
    EXPECT_GT(player.position().y - before_sidestep.y, 50);
    EXPECT_NEAR(player.position().x, 681.9f, 2);
    EXPECT_EQ(player.stall_watch().sidestep_sign(), -1);
}

TEST_F(PlayerTest, ANewTargetCloseByKeepsTheStallCountingAndAFarOneStartsAfresh) {
    add_wall({700, 360}, {10, 200});
    Player& player = add_player({681.9f, 360});
    player.use_navmesh = false;
    player.move_to({900, 360});
    run(0.6);
    const double stalled = player.stall_watch().stalled_seconds();
    EXPECT_GT(stalled, 0.3);
    player.move_to({900, 365});
    EXPECT_EQ(player.stall_watch().stalled_seconds(), stalled);
    // The last move was 5 pixels and kept the count; this target is 20 from the latest and 25 from
    // the first, far enough to clear it.
    player.move_to({900, 385});
    EXPECT_EQ(player.stall_watch().stalled_seconds(), 0);
}

TEST_F(PlayerTest, AFootstepSoundsOnTheFirstStepAndThenEvery34Pixels) {
    Footsteps steps;
    EXPECT_TRUE(steps.step(2));
    int sounded = 0;
    for (int i = 0; i < 17; ++i) sounded += steps.step(2) ? 1 : 0;
    EXPECT_EQ(sounded, 1);  // at 34 pixels
    // So small a step counts as standing still: the next one sounds at once, as a first step does,
    // though 34 pixels are far off.
    EXPECT_FALSE(steps.step(0.05));
    EXPECT_TRUE(steps.step(1));

    Player& player = add_player({100, 360});
    player.move_to({1200, 360});
    frame();
    EXPECT_EQ(played("steps/").size(), 1u);
    // 160 px/s is 8/3 px a step: the next one 13 steps on (at 34.7 px).
    for (int i = 0; i < 12; ++i) frame();
    EXPECT_EQ(played("steps/").size(), 1u);
    frame();
    EXPECT_EQ(played("steps/").size(), 2u);
    for (const std::string& path : played("steps/"))
        EXPECT_TRUE(path.find("step_wood_") != std::string::npos) << path;
}

TEST_F(PlayerTest, KeepsToTheFloorOutlineOrElseTheDefaultDiamond) {
    Player& player = add_player({640, 400});
    player.teleport_to({0, 0});
    frame();
    // Onto the diamond's edge, toward its centre: (640, 426.667) less the offset over 2.
    const Vec2 centre = player.floor.center;
    const Vec2 offset = Vec2{0, 0} - centre;
    // The reach is 1 on the edge and grows evenly along a line from the centre, so dividing the
    // offset by it lands on the edge; at a reach of 2 that is halfway back.
    const float reach =
        std::fabs(offset.x) / player.floor.half_w + std::fabs(offset.y) / player.floor.half_h;
    EXPECT_NEAR(player.position().x, centre.x + offset.x / reach, 0.01);
    EXPECT_NEAR(player.position().y, centre.y + offset.y / reach, 0.01);

    player.set_floor_polygon({{200, 200}, {1000, 200}, {1000, 600}, {200, 600}});
    player.teleport_to({1100, 300});
    frame();
    // With an outline set the nearest edge point is taken, so just x changes; a pull toward the
    // centre would move y too.
    EXPECT_EQ(player.position(), Vec2(1000, 300));
    player.teleport_to({NAN, NAN});
    frame();
    // A position that is not a number has no nearest edge, and the avatar ends on the outline's
    // first point instead.
    EXPECT_EQ(player.position(), Vec2(200, 200));
    EXPECT_FALSE(player.is_walking());
}

TEST_F(PlayerTest, CarriesATrayWithItsIconBehindWhenFacingAway) {
    Player& player = add_player({640, 360});
    auto* sprite = player.get_node_as<engine::AnimatedSprite>("Sprite");
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(sprite->animation(), "idle-down-left");
    player.set_carrying(true);
    player.set_carried_icon(std::make_unique<engine::Sprite>("Cup"));
    EXPECT_EQ(sprite->animation(), "walk-tray-down-left");
    engine::Node2D* icon = player.carried_icon();
    ASSERT_NE(icon, nullptr);
    EXPECT_EQ(icon->position(), player.tray_icon_offset_down_left);
    // Siblings draw in index order, so a higher index puts the icon in front of the avatar and a
    // lower one, when it faces up, behind.
    EXPECT_GT(icon->get_index(), sprite->get_index());

    player.move_to({900, 100});
    run(0.2);
    EXPECT_EQ(sprite->animation(), "walk-tray-up-right");
    EXPECT_EQ(icon->position(), player.tray_icon_offset_up);
    EXPECT_LT(icon->get_index(), sprite->get_index());

    player.move_to({900, 700});
    run(0.2);
    EXPECT_EQ(icon->position(), player.tray_icon_offset_down_right);
    EXPECT_GT(icon->get_index(), sprite->get_index());

    player.set_carrying(false);
    player.clear_carried_icon();
    player.stop();
    run(0.1);
    EXPECT_EQ(player.carried_icon(), nullptr);
    // The facing outlasts the stop, so it idles toward the last target, down and right.
    EXPECT_EQ(sprite->animation(), "idle-down-right");
}

TEST_F(PlayerTest, ItsFeetAreItsOriginSoGuestsAndItWalkOneRegion) {
    Player& player = add_player({640, 360});
    EXPECT_EQ(player.get_feet_offset(), Vec2(0, 0));
    auto* feet = player.get_node_as<engine::CollisionShape2D>("Feet");
    ASSERT_NE(feet, nullptr);
    // The offset follows the Feet node, so moving the node shows in the next call without a frame
    // between.
    feet->set_position({0, 4});
    EXPECT_EQ(player.get_feet_offset(), Vec2(0, 4));
}

}  // namespace
}  // namespace game::test
