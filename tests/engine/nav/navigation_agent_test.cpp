/*
 * Walks bodies through baked rooms in fixed time steps, without a running main loop. An agent gets
 * a target, works out its path when first questioned, and hands out the next point; the test then
 * moves the body itself. With avoidance on, the wanted velocity first goes through safe_velocity,
 * which bends it around other agents and obstacles. Checks look at where the body ended and how
 * close its trail came to solid pieces.
 */
#include <gtest/gtest.h>

#include "engine/nav/navigation_agent_2d.h"
#include "engine/nav/navigation_obstacle_2d.h"
#include "tests/engine/nav/nav_world.h"

namespace engine {
namespace {

using test::box;
using test::Outline;
using test::rect;

// Baked edges can be off by a little, so positions are compared with two cells of slack.
constexpr float TOLERANCE = 2 * NavigationPolygon::CELL_SIZE;
constexpr float SPEED = 100;
constexpr double STEP = 1.0 / 60.0;

const Outline FLOOR = rect(0, 0, 400, 300);
const Outline TABLE = box({200, 150}, {40, 60});

class NavigationAgentTest : public test::NavWorld {
  protected:
    // The agent steers its parent node, so each walker is a plain Node2D with the agent as its
    // child.
    NavigationAgent2D* add_walker(const std::string& name, Vec2 at, Node* parent = nullptr) {
        auto* body = (parent ? parent : tree.root())->make_child<Node2D>(name);
        body->set_position(at);
        auto* agent = body->make_child<NavigationAgent2D>();
        agent->set_max_speed(SPEED);
        return agent;
    }

    // One step of a body toward its agent's next point, as a guest walks.
    static void step_toward_next(NavigationAgent2D& agent) {
        Node2D* body = agent.body();
        Vec2 to = agent.get_next_path_position() - body->global_position();
        // At most 100 / 60, about 1.67 pixels, per step. Capping at the remaining distance keeps
        // the body from overshooting the point and swinging back and forth.
        float step = std::min(SPEED * float(STEP), to.length());
        body->translate(to.normalized() * step);
    }

    // Walks until the agent finishes (or the time runs out); the positions passed.
    static std::vector<Vec2> walk(NavigationAgent2D& agent, double seconds = 20) {
        // The trail includes the start, so back() is valid even when the agent is already
        // finished.
        std::vector<Vec2> trail{agent.body()->global_position()};
        // The limit counts simulated time: 20 seconds is about 1200 steps, or 2000 pixels at most.
        // Callers still check is_navigation_finished, because running out of time ends the loop
        // too.
        for (double t = 0; t < seconds && !agent.is_navigation_finished(); t += STEP) {
            step_toward_next(agent);
            trail.push_back(agent.body()->global_position());
        }
        return trail;
    }
};

TEST_F(NavigationAgentTest, WalksRoundAnObstacleToItsTarget) {
    add_room("Room", FLOOR, {TABLE});
    auto* agent = add_walker("Guest", {100, 150});
    // Without a target an agent counts as finished, and its next point is where the body stands.
    EXPECT_TRUE(agent->is_navigation_finished());
    EXPECT_EQ(agent->get_next_path_position(), (Vec2{100, 150}));

    agent->set_target_position({300, 160});
    EXPECT_TRUE(agent->path().empty());  // asked for on the first question
    // This question triggers the path search, so the corners can be counted straight afterwards.
    EXPECT_FALSE(agent->is_navigation_finished());
    // The table blocks the straight line, so there is at least one corner between start and end.
    EXPECT_GE(agent->path().size(), 3u);
    auto trail = walk(*agent);
    ASSERT_TRUE(agent->is_navigation_finished());
    EXPECT_LE((trail.back() - Vec2{300, 160}).length(), agent->target_desired_distance());
    EXPECT_GT(test::path_clearance(agent->path(), TABLE), RADIUS - TOLERANCE);
    // Turning early at each corner (within the path distance) still keeps off the table.
    EXPECT_GT(test::path_clearance(trail, TABLE), 0);
    // Once finished, the next point is the body's own position, not the exact target, so a body
    // that keeps following it stays put.
    EXPECT_EQ(agent->get_next_path_position(), trail.back());
}

TEST_F(NavigationAgentTest, AnUnreachableTargetStillFinishesAtTheNearestPoint) {
    // Four bars close off a pen from (150, 100) to (250, 200). The target in its middle is
    // walkable ground that cannot be reached from outside.
    add_room("Room", FLOOR,
             {rect(150, 100, 250, 110), rect(150, 190, 250, 200), rect(150, 100, 160, 200),
              rect(240, 100, 250, 200)});
    auto* agent = add_walker("Guest", {50, 150});
    agent->set_target_position({200, 150});
    auto trail = walk(*agent);
    ASSERT_TRUE(agent->is_navigation_finished());
    // The path ends RADIUS left of the pen, at x = 140, and the body may stop the desired distance
    // short of that, hence the wider margin in x than in y.
    EXPECT_NEAR(trail.back().x, 150 - RADIUS, agent->target_desired_distance() + TOLERANCE);
    EXPECT_NEAR(trail.back().y, 150, TOLERANCE);
}

TEST_F(NavigationAgentTest, FindsTheWayAgainWhenTheRoomIsRebaked) {
    NavigationRegion2D* region = add_room("Room", FLOOR, {});
    auto* agent = add_walker("Guest", {50, 150});
    agent->set_target_position({350, 150});
    // Half a second of walking covers 50 pixels, so the body is near x = 100, still left of the
    // table that starts at x = 160.
    for (int i = 0; i < 30; ++i) step_toward_next(*agent);
    EXPECT_EQ(agent->path().size(), 2u);  // straight across the empty room

    // A piece is placed across the way.
    region->set_navigation_polygon(NavigationPolygon::bake(FLOOR, {TABLE}, RADIUS));
    // The target is not set again: the agent has to notice the new bake by itself and replace its
    // two-point path.
    auto trail = walk(*agent);
    ASSERT_TRUE(agent->is_navigation_finished());
    EXPECT_LE((trail.back() - Vec2{350, 150}).length(), agent->target_desired_distance());
    EXPECT_GT(agent->path().size(), 2u);
    EXPECT_GT(test::path_clearance(trail, TABLE), 0);
}

TEST_F(NavigationAgentTest, WithoutAWalkableRegionTheTargetIsStraightAhead) {
    auto* agent = add_walker("Guest", {50, 150});
    agent->set_target_position({350, 40});
    // With no region to search, the path is the straight line, so the target itself is the next
    // point.
    EXPECT_EQ(agent->get_next_path_position(), (Vec2{350, 40}));
    walk(*agent);
    EXPECT_TRUE(agent->is_navigation_finished());

    // Outside any tree, too.
    Node2D loose;
    // The loose node belongs to no tree, so there is no map to find; the agent must cope with that
    // as well.
    auto* alone = loose.make_child<NavigationAgent2D>();
    alone->set_target_position({50, 0});
    EXPECT_EQ(alone->get_next_path_position(), (Vec2{50, 0}));
}

TEST_F(NavigationAgentTest, TheSameTargetAgainAsksForAFreshPath) {
    add_room("Room", FLOOR, {TABLE});
    auto* agent = add_walker("Guest", {100, 150});
    agent->set_target_position({300, 150});
    agent->get_next_path_position();
    const size_t corners = agent->path().size();
    // From (300, 40) the way down to the target runs clear of the table, whose right side with the
    // radius added is at x = 250.
    agent->body()->set_position({300, 40});
    agent->set_target_position({300, 150});
    // Setting an equal target still drops the old path, which started from a place the body has
    // left.
    EXPECT_TRUE(agent->path().empty());
    agent->get_next_path_position();
    EXPECT_LT(agent->path().size(), corners);  // now straight down
}

TEST_F(NavigationAgentTest, TwoAvoidingAgentsPassEachOther) {
    add_room("Room", FLOOR, {});
    auto* a = add_walker("A", {60, 150});
    auto* b = add_walker("B", {340, 150});
    for (auto* agent : {a, b}) {
        agent->set_avoidance_enabled(true);
        agent->set_radius(12);
    }
    a->set_target_position({340, 150});
    b->set_target_position({60, 150});
    float closest = INFINITY;
    // Each has 280 pixels to go, 2.8 seconds at full speed, so ten seconds leaves ample time to
    // swerve.
    for (double t = 0; t < 10 && !(a->is_navigation_finished() && b->is_navigation_finished());
         t += STEP) {
        // Both velocities are worked out before either body moves, so the two agents decide from
        // the same positions and neither gains from its place in the loop.
        Vec2 velocity[2];
        int i = 0;
        for (auto* agent : {a, b}) {
            Vec2 to = agent->get_next_path_position() - agent->body()->global_position();
            // An agent that has arrived wants to stand still, but still asks for a safe velocity
            // so that its stored one stays current.
            Vec2 wanted = agent->is_navigation_finished() ? Vec2{} : to.normalized() * SPEED;
            velocity[i++] = agent->safe_velocity(wanted);
        }
        a->body()->translate(velocity[0] * float(STEP));
        b->body()->translate(velocity[1] * float(STEP));
        closest = std::min(closest, a->body()->position().distance_to(b->body()->position()));
    }
    EXPECT_TRUE(a->is_navigation_finished());
    EXPECT_TRUE(b->is_navigation_finished());
    // Two radii of 12 make 24 the distance at which they touch; one pixel is allowed for the
    // stepping.
    EXPECT_GE(closest, 24 - 1.0f);
}

TEST_F(NavigationAgentTest, SteersAroundAMovingObstacleOfARunningRoomOnly) {
    add_room("Room", FLOOR, {});
    auto* agent = add_walker("Player", {100, 150});
    agent->set_avoidance_enabled(true);
    agent->set_radius(8);
    auto* guest = tree.root()->make_child<NavigationObstacle2D>("Guest");
    guest->set_radius(12);
    guest->set_position({160, 150});
    // They start 60 pixels apart and close at 140 per second. Their radii add up to 20, so they
    // would touch in under 0.3 seconds unless the agent turns.
    guest->set_velocity({-40, 0});  // walking straight at the player

    const Vec2 wanted{SPEED, 0};
    Vec2 safe = agent->safe_velocity(wanted);
    EXPECT_GT(std::fabs(safe.y), 1.0f);
    // safe_velocity also stores its answer as the agent's velocity, so the call is not a pure
    // query.
    EXPECT_EQ(agent->velocity(), safe);
    EXPECT_LE(safe.length(), SPEED + 0.01f);

    // The same guest in a hidden room is not in the way.
    auto* hidden = tree.root()->make_child<Node2D>("HiddenRoom");
    hidden->set_process_mode(ProcessMode::DISABLED);
    // Removing the child hands over its ownership, which add_child then takes, so the raw guest
    // pointer stays valid. The guest stops counting through its parent's disabled mode, with no
    // change to its own settings.
    auto held = tree.root()->remove_child(guest);
    hidden->add_child(std::move(held));
    EXPECT_EQ(agent->safe_velocity(wanted), wanted);
    // Without avoidance the wanted velocity comes back as it is.
    agent->set_avoidance_enabled(false);
    // The maximum speed of 100 is not applied either when avoidance is off.
    EXPECT_EQ(agent->safe_velocity({500, 0}), (Vec2{500, 0}));
}

}  // namespace
}  // namespace engine
