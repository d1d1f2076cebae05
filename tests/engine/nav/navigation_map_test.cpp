#include <gtest/gtest.h>

#include "engine/nav/navigation_map.h"
#include "engine/nav/navigation_region_2d.h"
#include "tests/engine/nav/nav_world.h"

namespace engine {
namespace {

using test::box;
using test::Outline;
using test::rect;

constexpr float TOLERANCE = 2 * NavigationPolygon::CELL_SIZE;

const Outline FLOOR = rect(0, 0, 400, 300);
const Outline TABLE = box({200, 150}, {40, 60});

class NavigationMapTest : public test::NavWorld {};

TEST_F(NavigationMapTest, WithoutARegionEveryPointStandsAndPathsGoStraight) {
    EXPECT_FALSE(map->has_regions());
    EXPECT_EQ(map->closest_point({-50, 7}), (Vec2{-50, 7}));
    EXPECT_EQ(map->find_path({0, 0}, {90, 40}), (std::vector<Vec2>{{0, 0}, {90, 40}}));
}

TEST_F(NavigationMapTest, ClosestPointIsOnTheWalkableRegion) {
    add_room("Room", FLOOR, {TABLE});
    ASSERT_TRUE(map->has_regions());
    // Already walkable: unchanged.
    Vec2 open = map->closest_point({50, 60});
    EXPECT_NEAR(open.x, 50, 0.01f);
    EXPECT_NEAR(open.y, 60, 0.01f);
    // Inside the table: out to its left side, the agent's radius off it.
    Vec2 out = map->closest_point({165, 150});
    EXPECT_NEAR(out.x, 160 - RADIUS, TOLERANCE);
    EXPECT_NEAR(out.y, 150, TOLERANCE);
    // Far off the floor: its nearest corner, kept in by the radius.
    Vec2 corner = map->closest_point({-500, -400});
    EXPECT_NEAR(corner.x, RADIUS, TOLERANCE);
    EXPECT_NEAR(corner.y, RADIUS, TOLERANCE);
}

TEST_F(NavigationMapTest, PathsGoRoundObstaclesAndEndAtTheTarget) {
    add_room("Room", FLOOR, {TABLE});
    auto path = map->find_path({100, 150}, {300, 150});
    ASSERT_GE(path.size(), 3u);
    EXPECT_NEAR(path.front().x, 100, 0.01f);
    EXPECT_NEAR(path.back().x, 300, 0.01f);
    EXPECT_NEAR(path.back().y, 150, 0.01f);
    EXPECT_GT(test::path_clearance(path, TABLE), RADIUS - TOLERANCE);
    // Over the table's top or under its bottom, hugging its corners (at 160 and 240,
    // 60 up or down, the radius beyond), not a long way about.
    float length = 0;
    for (size_t i = 0; i + 1 < path.size(); ++i) length += (path[i + 1] - path[i]).length();
    EXPECT_LT(length, 2 * std::hypot(60.0f, 60.0f + RADIUS) + 80 + TOLERANCE);
}

TEST_F(NavigationMapTest, NestedAndCrossingPiecesAreWalkedRound) {
    // A bar across the room that crosses a post, a chest inside a bigger crate,
    // and a crate over the floor's top edge.
    const std::vector<Outline> pieces = {rect(60, 140, 340, 160), rect(190, 60, 210, 240),
                                         box({100, 230}, {40, 30}), box({100, 230}, {10, 10}),
                                         box({300, 0}, {30, 40})};
    add_room("Room", FLOOR, pieces);
    for (auto [from, to] : {std::pair<Vec2, Vec2>{{30, 30}, {370, 270}},
                            {{100, 100}, {100, 290}},
                            {{250, 100}, {350, 100}}}) {
        auto path = map->find_path(from, to);
        ASSERT_GE(path.size(), 2u);
        EXPECT_LT((path.back() - to).length(), 0.01f);
        for (const auto& piece : pieces)
            EXPECT_GT(test::path_clearance(path, piece), RADIUS - TOLERANCE);
    }
}

TEST_F(NavigationMapTest, AnUnreachableTargetEndsAtTheNearestReachablePoint) {
    // A closed pen: its inside is walkable ground, but apart from the rest.
    add_room("Room", FLOOR,
             {rect(150, 100, 250, 110), rect(150, 190, 250, 200), rect(150, 100, 160, 200),
              rect(240, 100, 250, 200)});
    // From outside into the pen: to the pen's left wall, kept the radius off it.
    auto in = map->find_path({50, 150}, {180, 150});
    ASSERT_FALSE(in.empty());
    EXPECT_NEAR(in.back().x, 150 - RADIUS, TOLERANCE);
    EXPECT_NEAR(in.back().y, 150, TOLERANCE);
    // From inside the pen outward: as far as the pen allows.
    auto out = map->find_path({200, 150}, {200, 20});
    ASSERT_FALSE(out.empty());
    EXPECT_NEAR(out.back().x, 200, TOLERANCE);
    EXPECT_NEAR(out.back().y, 110 + RADIUS, TOLERANCE);
    // Off the floor altogether: its edge, nearest the target.
    auto off = map->find_path({50, 150}, {50, 500});
    ASSERT_FALSE(off.empty());
    EXPECT_NEAR(off.back().x, 50, TOLERANCE);
    EXPECT_NEAR(off.back().y, 300 - RADIUS, TOLERANCE);
}

TEST_F(NavigationMapTest, OnlyEnabledRegionsAnswer) {
    // Two rooms over the same ground, each with its own table.
    const Outline other_table = box({100, 150}, {30, 30});
    NavigationRegion2D* main = add_room("Main", FLOOR, {TABLE});
    NavigationRegion2D* nook = add_room("Nook", FLOOR, {other_table});
    nook->set_enabled(false);
    const Vec2 in_main_table{200, 150}, in_nook_table{100, 150};

    EXPECT_NE(map->closest_point(in_main_table), in_main_table);
    EXPECT_EQ(map->closest_point(in_nook_table), in_nook_table);
    const uint64_t before = map->revision();
    main->set_enabled(false);
    nook->set_enabled(true);
    EXPECT_NE(map->revision(), before);
    EXPECT_EQ(map->closest_point(in_main_table), in_main_table);
    EXPECT_NE(map->closest_point(in_nook_table), in_nook_table);
    EXPECT_EQ(map->regions(), (std::vector<const NavigationRegion2D*>{nook}));

    // Leaving the tree takes a region off, coming back puts it on again.
    auto held = nook->get_parent()->remove_child(nook);
    EXPECT_FALSE(map->has_regions());
    main->get_parent()->add_child(std::move(held));
    EXPECT_NE(map->closest_point(in_nook_table), in_nook_table);
    // A fresh bake replaces the old one.
    nook->set_navigation_polygon(NavigationPolygon::bake(FLOOR, {}, RADIUS));
    EXPECT_EQ(map->closest_point(in_nook_table), in_nook_table);
}

TEST_F(NavigationMapTest, AMapThatComesLaterFindsTheRegionsAlreadyThere) {
    auto held = tree.root()->remove_child(map);
    add_room("Room", FLOOR, {TABLE});
    EXPECT_EQ(NavigationMap::of(*tree.root()), nullptr);
    map = static_cast<NavigationMap*>(tree.root()->add_child(std::move(held)));
    EXPECT_TRUE(map->has_regions());
    EXPECT_EQ(NavigationMap::of(*tree.root()), map);
}

}  // namespace
}  // namespace engine
