// A drop in edit mode in the furnished main room grown to 60 placed pieces: the pictures
// drawn anew, surface pieces seated on their hosts, the walkable region rebaked and the
// seats rebuilt, all before the next event. It should fit in one 60 Hz frame (16.7 ms);
// `x_frame` is the median drop's share of one. Picking the piece up again between drops
// is not timed.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <vector>

#include "bench/furnished_room_rig.h"

#include "game/cafe/room_edit_mode.h"
#include "game/decor/decoration_system.h"
#include "game/state/services.h"

namespace {

constexpr double FRAME_MS = 1000.0 / 60.0;
constexpr int PLACED = 60;

// Small pieces along the front of the floor up to PLACED in all.
void fill_to_sixty(game::DecorationSystem& decor) {
    const char* kinds[] = {"potted_fern", "mushroom_lamp", "star_lantern", "cafe_chair"};
    int i = 0;
    while (decor.get_placed_in("main_room").size() < static_cast<size_t>(PLACED)) {
        decor.place_decor(kinds[i % 4], {360.0f + (i % 10) * 56.0f, 600.0f + (i / 10) * 30.0f});
        ++i;
    }
}

void BM_EditModeDropInFurnishedMainRoom(benchmark::State& state) {
    bench::FurnishedRoomRig rig;
    game::CafeRoom* room = rig.room();
    if (!room || !room->edit()) {
        state.SkipWithError("the main room could not be built");
        return;
    }
    rig.services().decoration_system().place_decor("cafe_chair", {500, 520});
    fill_to_sixty(rig.services().decoration_system());
    game::RoomEditMode& edit = *room->edit();
    edit.enter();
    const engine::Vec2 spots[] = {{500.0f, 520.0f}, {620.0f, 560.0f}};
    int turn = 0;
    std::vector<double> times;
    for (auto _ : state) {
        const engine::Vec2 from = spots[turn % 2], to = spots[(turn + 1) % 2];
        if (!edit.carried() && !edit.grab_at(from)) {
            state.SkipWithError("nothing to pick up");
            return;
        }
        const auto start = std::chrono::steady_clock::now();
        edit.drop_moving_object(to, false);
        times.push_back(
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
                .count());
        ++turn;
    }
    std::sort(times.begin(), times.end());
    const double median = times.empty() ? 0.0 : times[times.size() / 2];
    state.counters["median_ms"] = median;
    state.counters["x_frame"] = median / FRAME_MS;
    state.counters["placed"] =
        static_cast<double>(rig.services().decoration_system().get_placed_in("main_room").size());
    state.counters["seats"] = room->customer_seat_count();
}
BENCHMARK(BM_EditModeDropInFurnishedMainRoom)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
