// Saving and loading a large story: 300 placed pieces, a full album of 100 photos and
// the records of 30 guests. Each should stay under 5 ms. A save ends in two flushes to
// disk (the file, then its folder), so its time also shows the disk; the text alone
// is measured apart.
#include <benchmark/benchmark.h>

#include <stdlib.h>

#include <filesystem>
#include <memory>
#include <string>

#include "engine/core/clock.h"
#include "engine/core/rng.h"
#include "engine/io/file_io.h"
#include "engine/io/json_util.h"
#include "game/boot/service_root.h"
#include "game/decor/decoration_system.h"
#include "game/progress/magic_system.h"
#include "game/progress/relationship_system.h"
#include "game/progress/storybook_system.h"
#include "game/save/save_gatherer.h"
#include "game/save/save_system.h"
#include "game/state/game_state.h"

namespace {

namespace fs = std::filesystem;
using game::Record;

// Builds one big story in memory and times three paths over it: a full save to disk, the save text
// alone, and a load. Each benchmark makes its own LargeStory, which starts the services over a
// fresh temporary folder and fills them before the timed loop begins, so setup is not measured.
// The load benchmark has to save once first, because the filled story exists only in memory until
// then.
constexpr int PLACED = 300;
constexpr int PHOTOS = 100;
constexpr int GUESTS = 30;

std::string guest(int g) {
    return "guest_" + std::to_string(g);
}

// The album and the journal pages share file names: page g points at photo 1000000 + g, so the 30
// pages reuse the first 30 album entries. Starting at 1000000 keeps each name the same length.
void fill_journal(game::GameState& s) {
    for (int p = 0; p < PHOTOS; ++p) {
        // Three photos fall on each day, so p = 99 lands on day 34, and the hour runs from 9.5 to
        // 20.5. The offset of 7 keeps the two guests different: p = 25 pairs guest_25 with
        // guest_2.
        s.photos.push_back({{"file", "photos/photo_" + std::to_string(1000000 + p) + ".png"},
                            {"day", p / 3 + 1},
                            {"season", "summer"},
                            {"hour", 9.5 + p % 12},
                            {"area", "main_room"},
                            {"characters", {guest(p % GUESTS), guest((p + 7) % GUESTS)}},
                            {"caption", ""}});
    }
    for (int g = 0; g < GUESTS; ++g) {
        s.journal_photos[guest(g)] = "photos/photo_" + std::to_string(1000000 + g) + ".png";
        // Six pieces a page put 180 decorations in the journal, with x going from 0 to 0.5.
        for (int e = 0; e < 6; ++e) {
            s.journal_decor[guest(g)].push_back(
                {{"kind", "deco"}, {"id", "star"}, {"x", 0.1 * e}, {"y", 0.5}, {"scale", 1.0}});
        }
    }
}

// Builds the records keyed by guest name, then hands them to the three systems through their own
// load_data instead of writing to the state directly. Values vary with g so the records are not
// all alike; points, for example, run from 0 to 101.5.
void fill_guests(game::Services& services) {
    Record points = Record::object(), milestones = Record::object(), last = Record::object();
    Record progress = Record::object(), magic = Record::object(), book = Record::object();
    for (int g = 0; g < GUESTS; ++g) {
        points[guest(g)] = 3.5 * g;
        milestones[guest(g)] = {25, 50, 75};
        last[guest(g)] = g;
        progress[guest(g)] = {{"50", g % 4}};
        magic[guest(g)] = g % 5;
        book[guest(g)] = {{"favourite_foods", {"toast", "latte"}},
                          {"stories", {"s1", "s2"}},
                          {"memories", {"m1"}},
                          {"perfect_serves", g}};
    }
    services.relationship_system().load_data(points, milestones, milestones, Record::array(),
                                             progress, Record::array(), last);
    services.magic_system().load_data({{"visits", magic}, {"last_visit_day", magic}});
    services.storybook_system().load_data(book);
}

struct LargeStory {
    fs::path dir;
    engine::TestClock clock;
    engine::Rng rng{7};
    std::unique_ptr<game::Services> services;

    LargeStory() {
        // mkdtemp overwrites the six X's in place, so the pattern must be a writable string. The
        // folder is recorded only on success; an empty dir tells the destructor that there is
        // nothing to remove.
        std::string pattern = (fs::temp_directory_path() / "bw_bench_XXXXXX").string();
        if (mkdtemp(pattern.data()) != nullptr) dir = pattern;
        services = std::make_unique<game::ServiceRoot>(
            game::ServiceContext{clock, rng, nullptr, engine::UserDir(dir)});
        services->start_all();
        game::GameState& s = services->game_state();
        std::vector<game::PlacedDecor> placed;
        for (int i = 0; i < PLACED; ++i) {
            // Spreads the pieces over 40 ids and two areas. Piece 91 becomes decor_11 at (1114.75,
            // 7.5) in main_room, with the flag false and a last value of 3.
            placed.push_back({"decor_" + std::to_string(i % 40), 12.25 * i, 7.5 * (i % 90),
                              i % 3 == 0, i % 2 ? "main_room" : "reading_nook", i % 4});
        }
        services->decoration_system().load_data(placed);
        for (int i = 0; i < 60; ++i) s.inventory.set("ingredient_" + std::to_string(i), i);
        fill_journal(s);
        fill_guests(*services);
    }
    ~LargeStory() {
        // The services go before the folder they were given. The error_code form of remove_all
        // reports a failed removal through ec, since a filesystem exception must not leave a
        // destructor.
        services.reset();
        std::error_code ec;
        if (!dir.empty()) fs::remove_all(dir, ec);
    }
};

void BM_SaveLargeStory(benchmark::State& st) {
    LargeStory story;
    game::SaveSystem& saves = story.services->save_system();
    for (auto _ : st) benchmark::DoNotOptimize(saves.save());
    // Read after the loop, when the file exists, so the size is that of the last save.
    st.counters["file_bytes"] = static_cast<double>(fs::file_size(saves.slot_path(0)));
}
BENCHMARK(BM_SaveLargeStory)->Unit(benchmark::kMillisecond);

void BM_SaveTextLargeStory(benchmark::State& st) {
    LargeStory story;
    for (auto _ : st) {
        // Gathers afresh on each pass, so the time covers collecting the state as well as writing
        // it out as text. Nothing here touches the disk.
        std::string text = engine::dump_json(game::SaveGatherer(*story.services).gather());
        benchmark::DoNotOptimize(text.data());
    }
}
BENCHMARK(BM_SaveTextLargeStory)->Unit(benchmark::kMillisecond);

void BM_LoadLargeStory(benchmark::State& st) {
    LargeStory story;
    game::SaveSystem& saves = story.services->save_system();
    saves.save();
    for (auto _ : st) benchmark::DoNotOptimize(saves.load_save());
    // Counted after the last load; a figure other than 300 means the loaded story is not the size
    // the timing is meant for.
    st.counters["placed"] = static_cast<double>(story.services->game_state().placed_decor.size());
}
BENCHMARK(BM_LoadLargeStory)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
