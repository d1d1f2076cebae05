// A whole café day, 8:00 to 23:00, run by the day loop and its services: a main room
// and a side room of 12 seats each, twelve guests, and every café guest served a
// perfect latte the moment it sits down. The goal is at least 50 simulated days per second.
#include <benchmark/benchmark.h>

#include <stdlib.h>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

#include "engine/core/clock.h"
#include "engine/core/rng.h"
#include "game/boot/service_root.h"
#include "game/day/day_loop.h"
#include "game/guests/character_manager.h"
#include "game/guests/hosting_room.h"
#include "game/orders/order_system.h"
#include "game/state/game_state.h"

namespace {

namespace fs = std::filesystem;
using game::Record;

struct BenchRoom : game::HostingRoom {
    explicit BenchRoom(std::string area) : area(std::move(area)) {}
    std::string customer_area_id() const override { return area; }
    int customer_seat_count() const override { return 12; }
    std::string area;
};

Record guest_roster() {
    Record guests = Record::array();
    const char* rarities[] = {"very_common", "common", "rare", "very_rare"};
    for (int i = 0; i < 12; ++i)
        guests.push_back({{"id", "guest" + std::to_string(i)}, {"rarity", rarities[i % 4]}});
    return Record{{"batches", Record::array({Record{{"id", "a"}, {"characters", guests}}})}};
}

void BM_CafeDay(benchmark::State& st) {
    std::string pattern = (fs::temp_directory_path() / "bw_bench_XXXXXX").string();
    const fs::path dir = mkdtemp(pattern.data()) != nullptr ? fs::path(pattern) : fs::path();
    engine::TestClock clock;
    engine::Rng rng(7);
    auto services = std::make_unique<game::ServiceRoot>(
        game::ServiceContext{clock, rng, nullptr, engine::UserDir(dir)});
    services->start_all();
    services->character_manager().load_roster(guest_roster());
    game::GameState& state = services->game_state();
    game::DayLoop& loop = services->day_loop();
    BenchRoom main("main_room");
    BenchRoom nook("reading_nook");
    state.unlocked_areas.push_back("reading_nook");
    loop.add_hosting_room(&main);
    loop.add_hosting_room(&nook);
    std::vector<std::string> to_serve;
    loop.character_arrived.connect([&](const std::string& id) { to_serve.push_back(id); });
    state.day = 8;
    state.coffee_machine_ready = true;
    state.cafe_open = true;
    state.active_menu = {"latte"};
    // Served through the serve rules, so points, gold and skill XP are part of the day.
    game::ServePayload perfect;
    perfect.item_id = "latte";
    perfect.accuracy = 1.0;
    long frames = 0;
    long served = 0;
    std::int64_t gold = 0;
    services->order_system().order_served.connect([&](const std::string&, int) { ++served; });
    for (auto _ : st) {
        const std::int64_t gold_before = state.gold;
        state.current_hour = game::DAY_START;
        loop.start_day();
        while (loop.is_running()) {
            loop.step(1.0 / 60.0);
            ++frames;
            for (const std::string& id : to_serve) {
                services->order_system().serve_order(id, perfect);
                loop.despawn_character(id);
            }
            to_serve.clear();
        }
        loop.stop_day();
        gold += state.gold - gold_before;
    }
    st.counters["days_per_second"] =
        benchmark::Counter(static_cast<double>(st.iterations()), benchmark::Counter::kIsRate);
    st.counters["frames_per_day"] =
        static_cast<double>(frames) / static_cast<double>(st.iterations());
    // A day's takings: what quest rewards are weighed against.
    st.counters["serves_per_day"] =
        static_cast<double>(served) / static_cast<double>(st.iterations());
    st.counters["gold_per_day"] = static_cast<double>(gold) / static_cast<double>(st.iterations());
    services.reset();
    std::error_code ec;
    if (!dir.empty()) fs::remove_all(dir, ec);
}
BENCHMARK(BM_CafeDay)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
