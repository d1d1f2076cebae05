// The walking geometry every room bakes from its floor and its solid pieces.

#include "game/world/nav_bake.h"

#include "engine/core/node_2d.h"
#include "engine/core/scene_tree.h"
#include "engine/nav/navigation_map.h"
#include "engine/nav/navigation_region_2d.h"
#include "engine/physics/collision_polygon_2d.h"
#include "engine/physics/collision_shape_2d.h"
#include "engine/physics/static_body_2d.h"
#include "engine/render/shape_2d.h"
#include "game/world/floor_walker.h"
#include "tests/engine/nav/nav_fixtures.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace game::test {
namespace {

using engine::Vec2;
using engine::test::box;
using engine::test::Outline;
using engine::test::path_clearance;

void expect_near(Vec2 a, Vec2 b, float tolerance = 0.01f) {
    EXPECT_NEAR(a.x, b.x, tolerance);
    EXPECT_NEAR(a.y, b.y, tolerance);
}

// An avatar whose diamond stands in a parent moved by `shift`, its feet 4 px below it.
class FakeWalker : public FloorWalker {
  public:
    explicit FakeWalker(Vec2 shift = {}) : shift_(shift) {}
    FloorDiamond floor_diamond() const override { return {{100, 100}, 80, 40}; }
    engine::Transform2D floor_space() const override {
        engine::Transform2D t;
        t.origin = shift_;
        return t;
    }
    Vec2 get_feet_offset() const override { return {0, 4}; }
    void set_floor_polygon(std::vector<Vec2> outline) override { floor = std::move(outline); }
    void teleport_to(Vec2) override {}

    std::vector<Vec2> floor;

  private:
    Vec2 shift_;
};

// A room's host with solid pieces of every collider kind under it, in a tree with a map.
class NavBakeTest : public ::testing::Test {
  protected:
    engine::StaticBody2D* solid(engine::Node& parent, Vec2 at) {
        auto* body = parent.make_child<engine::StaticBody2D>("Body");
        body->set_position(at);
        return body;
    }
    engine::CollisionPolygon2D* polygon(engine::Node& body, Outline points) {
        auto* shape = body.make_child<engine::CollisionPolygon2D>("Shape");
        shape->set_polygon(std::move(points));
        return shape;
    }
    engine::CollisionShape2D* shape(engine::Node& body, engine::ShapeKind kind) {
        auto* s = body.make_child<engine::CollisionShape2D>("Shape");
        s->set_shape(kind);
        return s;
    }
    engine::Shape2D* floor_polygon(Outline points) {
        auto* floor = host_->make_child<engine::Shape2D>("NavFloor");
        floor->points = std::move(points);
        return floor;
    }

    engine::SceneTree tree_;
    engine::NavigationMap* map_ = tree_.root()->make_child<engine::NavigationMap>();
    engine::Node2D* host_ = tree_.root()->make_child<engine::Node2D>("Room");
};

TEST_F(NavBakeTest, EveryColliderKindGivesItsOutlineInWorldPoints) {
    auto* body = solid(*host_, {100, 50});
    body->set_scale({2, 1});
    engine::CollisionPolygon2D* tri = polygon(*body, {{0, 0}, {10, 0}, {0, 10}});
    engine::CollisionShape2D* rect = shape(*body, engine::ShapeKind::RECTANGLE);
    rect->set_size({10, 4});
    engine::CollisionShape2D* circle = shape(*body, engine::ShapeKind::CIRCLE);
    circle->set_radius(5);
    engine::CollisionShape2D* capsule = shape(*body, engine::ShapeKind::CAPSULE);
    capsule->set_radius(3);
    capsule->set_height(20);

    EXPECT_EQ(NavBake::collider_outline(*tri), (Outline{{100, 50}, {120, 50}, {100, 60}}));
    EXPECT_EQ(NavBake::collider_outline(*rect),
              (Outline{{90, 48}, {110, 48}, {110, 52}, {90, 52}}));
    Outline ring = NavBake::collider_outline(*circle);
    ASSERT_EQ(ring.size(), 12u);
    expect_near(ring[0], {110, 50});  // angle 0 first, then every 30 degrees
    expect_near(ring[3], {100, 55});
    EXPECT_EQ(NavBake::collider_outline(*capsule),
              (Outline{{94, 40}, {106, 40}, {106, 60}, {94, 60}}));

    // Nothing from a disabled collider, a short polygon, or a node that is no collider.
    rect->set_disabled(true);
    tri->set_disabled(true);
    EXPECT_TRUE(NavBake::collider_outline(*rect).empty());
    EXPECT_TRUE(NavBake::collider_outline(*tri).empty());
    EXPECT_TRUE(NavBake::collider_outline(*body).empty());
    auto* empty = body->make_child<engine::CollisionPolygon2D>("Empty");
    EXPECT_TRUE(NavBake::collider_outline(*empty).empty());

    // Bodies at any depth count; each of their direct colliders, shifted back by the offset.
    auto* deep = host_->make_child<engine::Node2D>("Furniture")->make_child<engine::Node2D>("Sofa");
    polygon(*solid(*deep, {0, 0}), {{0, 0}, {4, 0}, {0, 4}});
    std::vector<Outline> found = NavBake::obstacle_outlines(*host_, {0, 4});
    ASSERT_EQ(found.size(), 3u);  // the circle, the capsule and the sofa's
    EXPECT_EQ(found.back(), (Outline{{0, -4}, {4, -4}, {0, 0}}));
}

TEST_F(NavBakeTest, GrowingKeepsWhatCannotGrowAndThreeOverlappingPiecesBecomeOne) {
    // Two overlapping pieces and a third that overlaps only the second.
    const std::vector<Outline> chain = {box({0, 0}, {10, 10}), box({200, 0}, {10, 10}),
                                        box({15, 0}, {10, 10}), box({30, 0}, {10, 10})};
    std::vector<Outline> merged = NavBake::merge_obstacles(chain);
    ASSERT_EQ(merged.size(), 2u);
    EXPECT_NEAR(std::fabs(engine::signed_area(merged[1])), 50.0f * 20.0f, 0.5f);
    EXPECT_EQ(merged[0], chain[1]);

    // A piece inside another is swallowed; pieces that would ring a hole stay apart.
    EXPECT_EQ(NavBake::merge_obstacles({box({0, 0}, {30, 30}), box({5, 5}, {3, 3})}).size(), 1u);
    const std::vector<Outline> ring = {box({0, -20}, {24, 4}), box({0, 20}, {24, 4}),
                                       box({-20, 0}, {4, 24}), box({20, 0}, {4, 24})};
    EXPECT_GT(NavBake::merge_obstacles(ring).size(), 1u);

    // Grown by the pad, the corners round (their arcs as chords); a polygon that cannot
    // grow goes on as it was.
    std::vector<Outline> grown = NavBake::grow({box({0, 0}, {10, 10})}, 6);
    ASSERT_EQ(grown.size(), 1u);
    EXPECT_NEAR(engine::test::total_area(grown), 20 * 20 + 4 * 20 * 6 + 36 * engine::PI, 8.0f);
    const Outline flat = {{0, 0}, {10, 0}, {20, 0}};
    EXPECT_EQ(NavBake::grow({flat}, 6), (std::vector<Outline>{flat}));
    EXPECT_EQ(NavBake::grow({flat}, 0), (std::vector<Outline>{flat}));
}

TEST_F(NavBakeTest, NestedAndEdgeCrossingFixturesBakeAndAreRoutedRound) {
    const Outline floor = {{0, 0}, {400, 0}, {400, 300}, {0, 300}};
    engine::Shape2D* nav_floor = floor_polygon(floor);
    // A counter with a stool inside its footprint, and a planter across the floor's top edge.
    auto* counter = solid(*host_, {200, 150});
    polygon(*counter, box({0, 0}, {40, 100}));
    polygon(*solid(*counter, {0, 0}), box({0, 0}, {10, 10}));
    shape(*solid(*host_, {300, 0}), engine::ShapeKind::CIRCLE)->set_radius(40);

    engine::NavigationRegion2D* region =
        NavBake::rebake(*host_, nullptr, nullptr, 10, nav_floor, {}, 6);
    ASSERT_NE(region, nullptr);
    EXPECT_EQ(region->name(), NavBake::REGION_NAME);
    EXPECT_EQ(region->get_parent(), host_);
    ASSERT_FALSE(region->navigation_polygon().empty());
    ASSERT_TRUE(map_->has_regions());

    // Round the counter, clear of it by the agent's radius and the pad.
    std::vector<Vec2> path = map_->find_path({100, 150}, {320, 150});
    ASSERT_GE(path.size(), 3u);
    expect_near(path.back(), {320, 150}, 1.0f);
    EXPECT_GT(path_clearance(path, box({200, 150}, {40, 100})), 10.0f);
    // Nothing is walkable inside the counter or under the planter.
    Vec2 inside = NavBake::closest_navmesh_point(*host_, {200, 150});
    EXPECT_GT(engine::test::distance_to_solid(inside, box({200, 150}, {40, 100})), 10.0f);
    Vec2 under = NavBake::closest_navmesh_point(*host_, {300, 10});
    EXPECT_GT((under - Vec2{300, 0}).length(), 45.0f);

    // Baked again, the same region takes the new polygon; a stranger region is not reused.
    EXPECT_EQ(NavBake::rebake(*host_, region, nullptr, 10, nav_floor, {}, 6), region);
    engine::NavigationRegion2D stranger;
    engine::NavigationRegion2D* made = NavBake::rebake(*host_, &stranger, nullptr, 10, nav_floor);
    EXPECT_NE(made, &stranger);
    EXPECT_EQ(made->get_parent(), host_);
}

TEST_F(NavBakeTest, FloorOutlineIsTheDrawnFloorElseTheAvatarsDiamond) {
    FakeWalker walker({10, 0});
    EXPECT_EQ(NavBake::floor_outline(&walker, nullptr),
              (Outline{{110, 60}, {190, 100}, {110, 140}, {30, 100}}));
    // Without an avatar, the main room's own diamond.
    EXPECT_EQ(NavBake::floor_outline(nullptr, nullptr), FloorDiamond{}.corners());

    engine::Shape2D* drawn = floor_polygon({{0, 0}, {50, 0}});
    EXPECT_EQ(NavBake::floor_outline(&walker, drawn).size(), 4u) << "two points fall back";
    drawn->points.push_back({0, 50});
    drawn->set_position({5, 5});
    EXPECT_EQ(NavBake::floor_outline(&walker, drawn), (Outline{{5, 5}, {55, 5}, {5, 55}}));
}

TEST_F(NavBakeTest, WallZoneReachesItsHeightAboveEveryFloorEdge) {
    const FloorDiamond diamond{{640, 426.667f}, 533.333f, 213.333f};
    const Outline floor = diamond.corners();
    const Outline zone = NavBake::wall_zone(floor, 400);
    const Vec2 up{0, -1};
    // The far edges' middles and the top and side corners, 399 up and 401 up.
    const Vec2 points[] = {(floor[3] + floor[0]) * 0.5f, (floor[0] + floor[1]) * 0.5f, floor[0],
                           floor[1], floor[3]};
    for (Vec2 p : points) {
        SCOPED_TRACE(std::to_string(p.x) + "," + std::to_string(p.y));
        EXPECT_TRUE(engine::is_point_in_polygon(p + up * 399, zone));
        EXPECT_FALSE(engine::is_point_in_polygon(p + up * 401, zone));
    }
    // The floor itself stays in.
    EXPECT_TRUE(engine::is_point_in_polygon(diamond.center, zone));
    EXPECT_TRUE(engine::is_point_in_polygon(floor[2] + up, zone));
    EXPECT_FALSE(engine::is_point_in_polygon(floor[2] + Vec2{0, 2}, zone));

    EXPECT_EQ(NavBake::wall_zone(floor, 0), floor);
    EXPECT_EQ(NavBake::wall_zone({{0, 0}, {1, 1}}, 400), (Outline{{0, 0}, {1, 1}}));
}

TEST_F(NavBakeTest, BothFloorClampsPullAPointOntoTheEdge) {
    // The outline clamp: the nearest point of the edges, the first edge on a tie.
    const Outline square = {{0, 0}, {100, 0}, {100, 100}, {0, 100}};
    struct Case {
        Vec2 point;
        Vec2 clamped;
    };
    const Case cases[] = {
        {{50, 50}, {50, 50}}, {{100, 50}, {100, 50}}, {{150, 50}, {100, 50}},
        {{-20, -20}, {0, 0}}, {{50, -30}, {50, 0}},   {{130, 140}, {100, 100}},
    };
    for (const Case& c : cases) expect_near(NavBake::clamp_to_outline(c.point, square), c.clamped);
    EXPECT_EQ(NavBake::clamp_to_outline({500, 500}, {{0, 0}, {1, 0}}), (Vec2{500, 500}));

    // The diamond clamp: towards the centre, onto the edge, where |dx|/hw + |dy|/hh > 1.
    const FloorDiamond diamond{{100, 100}, 80, 40};
    expect_near(diamond.clamp({140, 110}), {140, 110});
    expect_near(diamond.clamp({260, 100}), {180, 100});
    expect_near(diamond.clamp({100, 20}), {100, 60});
    expect_near(diamond.clamp({180, 140}), {140, 120});  // twice too far: halfway back
}

TEST_F(NavBakeTest, WithoutARegionTheNearestPointIsThePointItself) {
    EXPECT_EQ(NavBake::closest_navmesh_point(*host_, {12, 34}), (Vec2{12, 34}));
    engine::Node2D loose;
    EXPECT_EQ(NavBake::closest_navmesh_point(loose, {12, 34}), (Vec2{12, 34}));
}

}  // namespace
}  // namespace game::test
