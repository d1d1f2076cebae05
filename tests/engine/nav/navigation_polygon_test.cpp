#include <gtest/gtest.h>

#include "engine/nav/navigation_polygon.h"
#include "tests/engine/nav/nav_fixtures.h"

namespace engine {
namespace {

using test::box;
using test::Outline;
using test::rect;

constexpr float RADIUS = 10;
// Points this close to the true edge of the walkable region may fall either way.
constexpr float EDGE_BAND = 2 * NavigationPolygon::CELL_SIZE + 0.5f;

const Outline FLOOR = rect(0, 0, 400, 300);

// How far inside the walkable region `p` lies (negative outside), measured
// on the outlines themselves rather than on the bake.
float true_clearance(Vec2 p, const Outline& floor, const std::vector<Outline>& obstacles) {
    float c = is_point_in_polygon(p, floor) ? test::distance_to_outline(p, floor)
                                            : -test::distance_to_outline(p, floor);
    for (const auto& o : obstacles) c = std::min(c, test::distance_to_solid(p, o));
    return c - RADIUS;
}

// Every sample point clearly inside the walkable region is on the baked
// polygons, and every one clearly outside is not.
void expect_walkable_where_clear(const Outline& floor, const std::vector<Outline>& obstacles) {
    NavigationPolygon region = NavigationPolygon::bake(floor, obstacles, RADIUS);
    ASSERT_FALSE(region.empty());
    int wrong = 0;
    for (float y = -20; y <= 320; y += 5)
        for (float x = -20; x <= 420; x += 5) {
            const Vec2 p{x, y};
            const float clearance = true_clearance(p, floor, obstacles);
            if (std::fabs(clearance) < EDGE_BAND) continue;
            if (test::on_polygons(p, region.polygons()) != (clearance > 0)) {
                if (++wrong <= 5)
                    ADD_FAILURE() << "at " << x << ", " << y << " clearance " << clearance;
            }
        }
    EXPECT_EQ(wrong, 0);
}

struct BakeCase {
    const char* name;
    std::vector<Outline> obstacles;
};

class BakeCases : public testing::TestWithParam<BakeCase> {};

TEST_P(BakeCases, WalkableExactlyWhereAnAgentFits) {
    expect_walkable_where_clear(FLOOR, GetParam().obstacles);
}

// Four bars enclosing a walkable pocket, with a fifth piece standing in the pocket.
std::vector<Outline> pocket_with_piece() {
    return {rect(100, 80, 300, 100), rect(100, 200, 300, 220), rect(100, 80, 120, 220),
            rect(280, 80, 300, 220), box({200, 150}, {15, 15})};
}

INSTANTIATE_TEST_SUITE_P(
    Obstacles, BakeCases,
    testing::Values(
        BakeCase{"none", {}}, BakeCase{"one_table", {box({200, 150}, {40, 30})}},
        BakeCase{"three_overlapping",
                 {box({150, 150}, {30, 20}), box({190, 160}, {30, 20}), box({230, 150}, {30, 20})}},
        BakeCase{"nested_in_another", {box({200, 150}, {60, 40}), box({200, 150}, {20, 10})}},
        BakeCase{"nested_in_a_pocket", pocket_with_piece()},
        BakeCase{"crossing_each_other", {rect(120, 140, 280, 160), rect(190, 60, 210, 240)}},
        BakeCase{"across_the_floor_edge", {box({0, 150}, {40, 30}), box({200, 300}, {50, 20})}},
        BakeCase{"self_crossing", {{{150, 100}, {250, 200}, {250, 100}, {150, 200}}}},
        // A piece and the mirror image of another, wound the other way round.
        BakeCase{"opposite_windings",
                 {box({170, 150}, {40, 30}), {{270, 130}, {210, 130}, {210, 170}, {270, 170}}}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(NavigationPolygonBake, ConcaveFloorAndRoundPieces) {
    // An "L" floor, a round planter in its corner.
    const Outline l_floor = {{0, 0}, {200, 0}, {200, 150}, {400, 150}, {400, 300}, {0, 300}};
    Outline planter;
    for (int i = 0; i < 12; ++i)
        planter.push_back(Vec2{150, 220} + Vec2{std::cos(i * PI / 6), std::sin(i * PI / 6)} * 25);
    expect_walkable_where_clear(l_floor, {planter});
}

TEST(NavigationPolygonBake, NothingToStandOnBakesEmpty) {
    EXPECT_TRUE(NavigationPolygon::bake({{0, 0}, {10, 10}}, {}, RADIUS).empty());
    EXPECT_TRUE(NavigationPolygon::bake(FLOOR, {rect(-10, -10, 410, 310)}, RADIUS).empty());
    // Narrower than the agent.
    EXPECT_TRUE(NavigationPolygon::bake(rect(0, 0, 400, 15), {}, RADIUS).empty());
    NavigationPolygon empty;
    EXPECT_TRUE(empty.polygons().empty());
    EXPECT_TRUE(empty.tile_data().empty());
}

TEST(NavigationPolygonBake, KeepsWhatItWasBakedFrom) {
    const std::vector<Outline> obstacles = {box({200, 150}, {40, 30})};
    NavigationPolygon region = NavigationPolygon::bake(FLOOR, obstacles, RADIUS);
    EXPECT_EQ(region.floor(), FLOOR);
    EXPECT_EQ(region.obstructions(), obstacles);
    EXPECT_EQ(region.agent_radius(), RADIUS);
    for (const auto& poly : region.polygons()) {
        EXPECT_GE(poly.size(), 3u);
        EXPECT_LE(poly.size(), 6u);
    }
}

}  // namespace
}  // namespace engine
