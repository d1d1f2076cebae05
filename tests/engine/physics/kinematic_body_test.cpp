/*
 * Steps a kinematic body against static solids and checks where it ends, what velocity it keeps
 * and how close it came to them. The gaps are measured from the world colliders, apart from what
 * move_and_slide reports. Each test adds its solids to the fixture's room, places the body and
 * sets a velocity before stepping, since the step works from both. Positions follow from simple
 * sums: a circle of radius 8 on a top at y = 90 rests near y = 82.
 */
#include <gtest/gtest.h>

#include <limits>
#include <tuple>

#include "engine/core/scene_tree.h"
#include "engine/physics/collision_polygon_2d.h"
#include "engine/physics/collision_shape_2d.h"
#include "engine/physics/kinematic_body_2d.h"
#include "engine/physics/static_body_2d.h"
#include "engine/physics/world_collider.h"

namespace engine {
namespace {

constexpr double STEP = 1.0 / 60.0;
constexpr float RADIUS = 8;

// A room with solid pieces and the player's body, a circle at its feet.
class MovingBody : public testing::Test {
  protected:
    MovingBody() {
        room = tree.root()->make_child<Node2D>("Room");
        body = room->make_child<KinematicBody2D>("Player");
        feet = body->make_child<CollisionShape2D>("Feet");
        feet->set_shape(ShapeKind::CIRCLE);
        feet->set_radius(RADIUS);
    }

    // `at` is in the parent's space, which is the room unless another parent is given, so a scaled
    // room moves the solid too.
    StaticBody2D* add_solid(Vec2 at, Node* parent = nullptr) {
        auto* solid = (parent ? parent : room)->make_child<StaticBody2D>();
        solid->set_position(at);
        return solid;
    }
    CollisionShape2D* add_box(Vec2 at, Vec2 size, Node* parent = nullptr) {
        auto* shape = add_solid(at, parent)->make_child<CollisionShape2D>();
        shape->set_size(size);
        return shape;
    }
    // The body sits at the room's origin, so the points are room coordinates.
    CollisionPolygon2D* add_polygon(std::vector<Vec2> points) {
        auto* poly = add_solid({0, 0})->make_child<CollisionPolygon2D>();
        poly->set_polygon(std::move(points));
        return poly;
    }

    // The least gap between the body's shape and any collider.
    float clearance() { return clearance_of(*body->get_child(0)); }
    // The gap is taken from the mover's hull to every piece of every solid, and the smallest wins;
    // below zero means overlap. It stays INFINITY when the shape gives no hull or there is no
    // piece to measure.
    float clearance_of(const Node& shape) {
        auto mover = moving_hull(shape);
        float least = INFINITY;
        if (!mover) return least;
        for (auto* solid : tree.nodes_in_group<StaticBody2D>(StaticBody2D::GROUP))
            for (const auto& child : solid->children())
                if (auto collider = world_collider(*child))
                    for (const auto& piece : collider->pieces)
                        least = std::min(least, hull_contact(*mover, piece)->gap);
        return least;
    }
    // Moves for `steps` physics steps at `velocity`; the least clearance on the way.
    float run(Vec2 velocity, int steps) {
        float least = INFINITY;
        for (int i = 0; i < steps; ++i) {
            // Set again on each step, because sliding takes away the part of the velocity that
            // runs into a wall; without this the body would stop pressing against it.
            body->set_velocity(velocity);
            body->move_and_slide(STEP);
            least = std::min(least, clearance());
        }
        return least;
    }

    SceneTree tree;
    Node2D* room = nullptr;
    KinematicBody2D* body = nullptr;
    // Dangles once shape_feet has chosen POLYGON and a frame has run, as the circle is then freed.
    CollisionShape2D* feet = nullptr;
};

TEST_F(MovingBody, SlidesAlongAWallInsteadOfStopping) {
    add_box({0, 100}, {400, 20});  // its top at y = 90
    body->set_position({0, 70});
    body->set_velocity({100, 100});
    // The circle reaches down to y = 78, 12 pixels above the wall, and one step covers about 1.67,
    // so nothing is touched yet.
    EXPECT_FALSE(body->move_and_slide(STEP));
    float least = run({100, 100}, 60);
    // One step above and sixty in run() make 61, and x advances by all of them, as if the wall
    // were not there.
    EXPECT_NEAR(body->position().x, 100 + 100 * STEP, 0.5f);
    EXPECT_NEAR(body->position().y, 90 - RADIUS, 0.2f);
    EXPECT_GE(least, 0);
    // Along the wall the speed is whole; into it, none is left.
    EXPECT_EQ(body->velocity(), (Vec2{100, 0}));
    EXPECT_NEAR(body->last_motion().x, 100 * STEP, 1e-3);
    body->set_velocity({0, 50});
    // Already resting on the wall and pushed straight at it, the body has to report a contact.
    EXPECT_TRUE(body->move_and_slide(STEP));
}

enum class Wall { RECTANGLE, TURNED_RECTANGLE, SCALED_RECTANGLE, POLYGON, LYING_CAPSULE };
enum class Feet { CIRCLE, SQUARE, CAPSULE, POLYGON };

class EveryShapePair : public MovingBody,
                       public testing::WithParamInterface<std::tuple<Wall, Feet>> {
  protected:
    // A wall whose top lies at y = 90, built in one of several ways.
    void build(Wall wall) {
        switch (wall) {
            case Wall::RECTANGLE:
                add_box({0, 100}, {600, 20});
                break;
            case Wall::TURNED_RECTANGLE:
                // A quarter turn makes the 20×600 box 600 wide and 20 tall, so its top is again
                // 100 - 10 = 90.
                add_box({0, 100}, {20, 600})->set_rotation(PI / 2);
                break;
            case Wall::SCALED_RECTANGLE:
                // Its body scaled: 10 tall at y 50 becomes 20 tall at y 100.
                add_box({0, 50}, {300, 10});
                room->set_scale({2, 2});
                // The body is a child of the scaled room; half of 2 brings its feet back to their
                // true size.
                body->set_scale({0.5f, 0.5f});
                break;
            case Wall::POLYGON:
                add_polygon({{-300, 90}, {300, 90}, {300, 96}, {-300, 96}});
                break;
            case Wall::LYING_CAPSULE: {
                auto* shape = add_solid({0, 100})->make_child<CollisionShape2D>();
                shape->set_shape(ShapeKind::CAPSULE);
                shape->set_radius(10);
                // The height includes both caps, so the flat part is 620 - 2 * 10 = 600 long, from
                // x = -300 to 300 like the other walls.
                shape->set_height(620);
                shape->set_rotation(PI / 2);
                break;
            }
        }
    }
    void shape_feet(Feet kind) {
        switch (kind) {
            case Feet::CIRCLE:
                break;
            case Feet::SQUARE:
                feet->set_shape(ShapeKind::RECTANGLE);
                feet->set_size({16, 16});
                break;
            case Feet::CAPSULE:
                feet->set_shape(ShapeKind::CAPSULE);
                // The radius of 8 from the fixture stays, so this one reaches 15 below the node
                // where the other feet reach 8.
                feet->set_height(30);
                break;
            case Feet::POLYGON: {
                feet->queue_free();
                auto* poly = body->make_child<CollisionPolygon2D>("Hull");
                // Concave: the body counts by its hull, a 16-wide diamond.
                poly->set_polygon({{0, -8}, {8, 0}, {0, 8}, {2, 0}, {-8, 0}});
                break;
            }
        }
    }
};

TEST_P(EveryShapePair, KeepsItsSpeedAlongTheWallAndNeverSinksIn) {
    auto [wall, kind] = GetParam();
    build(wall);
    shape_feet(kind);
    tree.frame(0);  // frees the circle a polygon replaces
    // Fetched after the frame, since until then the first child would still be the circle waiting
    // to be freed.
    Node* shape = body->get_child(0);
    // Global, because in the scaled room a local position would count double.
    body->set_global_position({-200, 40});
    float least = INFINITY;
    // 90 steps are 1.5 seconds, or 150 pixels each way. The wall is only 42 pixels below most feet
    // and 35 below the capsule, so the larger part of the run is spent sliding.
    for (int i = 0; i < 90; ++i) {
        body->set_velocity({100, 100});
        body->move_and_slide(STEP);
        least = std::min(least, clearance_of(*shape));
    }
    EXPECT_NEAR(body->global_position().x, -200 + 150, 0.5f);
    EXPECT_GE(least, -1e-3f);
    EXPECT_LT(least, 0.2f);  // it did come to the wall
}

INSTANTIATE_TEST_SUITE_P(
    Shapes, EveryShapePair,
    testing::Combine(testing::Values(Wall::RECTANGLE, Wall::TURNED_RECTANGLE,
                                     Wall::SCALED_RECTANGLE, Wall::POLYGON, Wall::LYING_CAPSULE),
                     testing::Values(Feet::CIRCLE, Feet::SQUARE, Feet::CAPSULE, Feet::POLYGON)));

TEST_F(MovingBody, StopsInACornerAndAtAThinPieceHoweverFast) {
    add_box({0, 100}, {400, 20});
    add_box({100, 0}, {20, 400});
    body->set_position({0, 0});
    // Each axis would cover 300 pixels freely, far past both walls, whose near faces lie at x = 90
    // and y = 90.
    EXPECT_GE(run({300, 300}, 60), 0);
    EXPECT_NEAR(body->position().x, 90 - RADIUS, 0.2f);
    EXPECT_NEAR(body->position().y, 90 - RADIUS, 0.2f);

    // A chair's near edge, 8 pixels across, and a step of 50 pixels.
    add_polygon({{-40, 20}, {-36, 22}, {-40, 24}, {-44, 22}});
    body->set_position({-40, -40});
    // The first step ends at y = 10, with the circle's edge 2 pixels short of the piece. The
    // second would end at y = 60, wholly beyond it, so testing end positions alone would miss the
    // hit.
    EXPECT_GE(run({0, 3000}, 3), 0);
    EXPECT_NEAR(body->position().y, 20 - RADIUS, 0.2f);
}

TEST_F(MovingBody, PassesWhatIsOffOrInAHiddenRoom) {
    add_box({0, 50}, {400, 20})->set_disabled(true);
    auto* hidden = tree.root()->make_child<Node2D>("Nook");
    hidden->set_process_mode(ProcessMode::DISABLED);
    add_box({0, 100}, {400, 20}, hidden);
    body->set_position({0, 0});
    run({0, 120}, 60);
    // 120 pixels in one second take the body right through both boxes; a contact with either would
    // leave it short.
    EXPECT_NEAR(body->position().y, 120, 0.01f);
}

TEST_F(MovingBody, StartingInsideIsPushedOut) {
    add_box({0, 100}, {400, 20});
    body->set_position({0, 85});  // 3 pixels into the top
    body->set_velocity({});
    // There is no velocity here, so the overlap alone must both move the body and count as a
    // contact.
    EXPECT_TRUE(body->move_and_slide(STEP));
    EXPECT_GE(clearance(), 0);
    EXPECT_NEAR(body->position().y, 90 - RADIUS, 0.2f);

    // Deep inside a large polygon: out through its nearest side.
    add_polygon({{200, 0}, {300, 0}, {300, 60}, {200, 60}});
    // The right side is 15 pixels away, the top and bottom 30 and the left 85, so the way out is
    // to the right.
    body->set_position({285, 30});
    body->move_and_slide(STEP);
    EXPECT_GE(clearance(), 0);
    EXPECT_NEAR(body->position().x, 300 + RADIUS, 0.2f);
}

TEST_F(MovingBody, WithoutAShapeOrWithABadVelocity) {
    add_box({0, 100}, {400, 20});
    body->set_position({0, 0});
    body->set_velocity({std::numeric_limits<float>::quiet_NaN(), 0});
    EXPECT_FALSE(body->move_and_slide(STEP));
    EXPECT_EQ(body->position(), (Vec2{0, 0}));
    // The bad velocity is cleared as well as ignored, so it cannot carry over into a later step.
    EXPECT_EQ(body->velocity(), (Vec2{}));
    feet->set_disabled(true);
    // With its only shape disabled the body still moves, but nothing stops it at the wall.
    run({0, 120}, 60);
    EXPECT_NEAR(body->position().y, 120, 0.01f);
}

}  // namespace
}  // namespace engine
