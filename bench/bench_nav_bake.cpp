// Baking one room's walkable region: the main room's floor diamond with 50
// solid pieces (chairs, tables, round planters and long counters, some
// overlapping, one inside another, some across the floor's edge), each grown
// by the obstacle pad as rooms do. Then the main room as the game builds it,
// its fixtures and 40 placed pieces, rebaked whole: its colliders gathered,
// grown, merged and baked. A bake runs when a room rebuilds its pieces, and
// should cost less than one 60 Hz frame (16.7 ms); `x_frame` is its share of one.
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <memory>
#include <vector>

#include "bench/furnished_room_rig.h"

#include "engine/core/math.h"
#include "engine/core/scene_tree.h"
#include "engine/io/content.h"
#include "engine/nav/navigation_polygon.h"
#include "engine/nav/navigation_region_2d.h"
#include "engine/nav/polygon_ops.h"
#include "engine/render/canvas.h"
#include "engine/render/texture_cache.h"

namespace {

using engine::Vec2;
using Outline = std::vector<Vec2>;

constexpr int OBSTACLES = 50;
constexpr float PAD = 6.0f;
constexpr float AGENT_RADIUS = 10.0f;

Outline floor_diamond() {
    const Vec2 c{640.0f, 426.667f};
    const float hw = 533.333f, hh = 213.333f;
    return {{c.x, c.y - hh}, {c.x + hw, c.y}, {c.x, c.y + hh}, {c.x - hw, c.y}};
}

Outline box(Vec2 c, Vec2 half) {
    return {c + Vec2{-half.x, -half.y}, c + Vec2{half.x, -half.y}, c + half,
            c + Vec2{-half.x, half.y}};
}

Outline circle(Vec2 c, float r) {
    Outline out;
    for (int i = 0; i < 12; ++i) {
        float a = i * engine::PI / 6;
        out.push_back(c + Vec2{std::cos(a), std::sin(a)} * r);
    }
    return out;
}

// A furnished room laid out on a loose grid, every kind of piece in turn.
std::vector<Outline> furnished_room() {
    std::vector<Outline> pieces;
    for (int i = 0; i < OBSTACLES; ++i) {
        Vec2 at{200.0f + (i % 10) * 90.0f + (i / 10 % 2) * 30.0f, 290.0f + (i / 10) * 55.0f};
        switch (i % 5) {
            case 0:
                pieces.push_back(box(at, {30, 15}));  // a table
                break;
            case 1:
                pieces.push_back({at + Vec2{0, -2}, at + Vec2{4, 0}, at + Vec2{0, 2},
                                  at + Vec2{-4, 0}});  // a chair's near edge
                break;
            case 2:
                pieces.push_back(circle(at, 14));  // a planter
                break;
            case 3:
                pieces.push_back(box(at + Vec2{40, 0}, {60, 8}));  // a counter, over its neighbour
                break;
            default:
                pieces.push_back(box(at, {6, 6}));  // a stool, inside the counter before it
                break;
        }
    }
    pieces.push_back(box({120, 426}, {40, 20}));  // across the floor's left corner
    return pieces;
}

std::vector<Outline> grown(const std::vector<Outline>& pieces) {
    std::vector<Outline> out;
    for (const auto& p : pieces)
        for (auto& g : engine::offset_polygon(p, PAD)) out.push_back(std::move(g));
    return out;
}

void BM_BakeFurnishedRoom(benchmark::State& state) {
    const Outline floor = floor_diamond();
    const std::vector<Outline> obstacles = grown(furnished_room());
    size_t polygons = 0;
    for (auto _ : state) {
        auto region = engine::NavigationPolygon::bake(floor, obstacles, AGENT_RADIUS);
        polygons = region.polygons().size();
        benchmark::DoNotOptimize(polygons);
    }
    state.counters["polygons"] = static_cast<double>(polygons);
}
BENCHMARK(BM_BakeFurnishedRoom)->Unit(benchmark::kMillisecond);

// The growth by the pad as well, which rooms run before each bake.
void BM_GrowAndBakeFurnishedRoom(benchmark::State& state) {
    const Outline floor = floor_diamond();
    const std::vector<Outline> pieces = furnished_room();
    for (auto _ : state) {
        auto region = engine::NavigationPolygon::bake(floor, grown(pieces), AGENT_RADIUS);
        benchmark::DoNotOptimize(region.polygons().size());
    }
}
BENCHMARK(BM_GrowAndBakeFurnishedRoom)->Unit(benchmark::kMillisecond);

constexpr double FRAME_MS = 1000.0 / 60.0;

void BM_RebakeFurnishedMainRoom(benchmark::State& state) {
    bench::FurnishedRoomRig rig;
    game::CafeRoom* room = rig.room();
    if (!room) {
        state.SkipWithError("the main room could not be built");
        return;
    }
    std::vector<double> times;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        room->rebake_navigation();
        times.push_back(
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
                .count());
    }
    std::sort(times.begin(), times.end());
    const double median = times.empty() ? 0.0 : times[times.size() / 2];
    state.counters["median_ms"] = median;
    state.counters["x_frame"] = median / FRAME_MS;
    state.counters["polygons"] =
        static_cast<double>(room->nav_region()->navigation_polygon().polygons().size());
}
BENCHMARK(BM_RebakeFurnishedMainRoom)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
