// The garden's daily growth check and the producers' yield.

#include "game/day/season_system.h"
#include "game/decor/decoration_system.h"
#include "game/garden/garden_system.h"
#include "game/state/game_state.h"
#include "game/state/services.h"

#include <algorithm>
#include <climits>

namespace game {

namespace {

bool wet_weather(const std::string& weather) {
    return weather == "rainy" || weather == "stormy";
}

}  // namespace

// Reads the current day and weather, so it has to run after the calendar has turned. Each record
// is parsed, grown and written back, with signals queued until the end. The budgets are shared by
// the whole pass, so earlier records get the places in a home first.
void GardenSystem::check_growth() {
    const bool rainy = wet_weather(services().season_system().current_weather);
    HomeBudgets budgets;
    std::vector<Announcement> news;
    for (nlohmann::json& record : planted_list()) {
        if (!record.is_object()) continue;
        PlantedEntry entry = PlantedEntry::from_json(record);
        const Record& seed_data = seed_record(entry.seed_id);
        // An entry whose seed is unknown stays in the list untouched.
        if (seed_data.empty()) continue;
        grow_entry(entry, GardenSeed::from_record(seed_data), rainy, budgets, news);
        // Merges into the record, so keys that the entry does not write survive.
        record.update(entry.to_json());
    }
    // Listeners may harvest or dig up; they hear of it only once every record is settled.
    for (const Announcement& announce : news) announce();
}

void GardenSystem::grow_entry(PlantedEntry& entry, const GardenSeed& seed, bool rainy,
                              HomeBudgets& budgets, std::vector<Announcement>& news) {
    const int today = services().game_state().day;
    // Comes before the producer's dryness test, so rain today saves a plant that would otherwise
    // dry out today.
    if (rainy) entry.watered_day = today;
    if (seed.produces) {
        grow_producer(entry, seed, budgets, news);
    } else if (seed.regrows()) {
        if (entry.dead) return;
        // A regrowing plant lasts one season's length from planting, whatever the calendar season:
        // planted on day 5, it dies on day 35. Death also clears `ready`, so a ripe crop is lost.
        if (today - entry.planted_day >= SeasonSystem::DAYS_PER_SEASON) {
            entry.dead = true;
            entry.ready = false;
            news.push_back([this, id = entry.seed_id] { plant_died.emit(id); });
            return;
        }
        grow_crop(entry, seed, news);
    } else if (!entry.dead) {
        grow_crop(entry, seed, news);
    }
}

void GardenSystem::grow_crop(PlantedEntry& entry, const GardenSeed& seed,
                             std::vector<Announcement>& news) {
    // Already ripe, so it is not announced again.
    if (entry.ready) return;
    const int today = services().game_state().day;
    // A regrow day replaces the first ripening date. Otherwise a seed planted on day 4 with 3 days
    // to grow is ripe from day 7, and a later check still catches it.
    const int ripe_day = entry.regrow_day && seed.regrows()
                             ? *entry.regrow_day
                             : entry.planted_day + seed.grow_time_days;
    if (today < ripe_day) return;
    entry.ready = true;
    news.push_back(
        [this, id = entry.seed_id, grows = get_grows(entry)] { plant_grown.emit(id, grows); });
}

void GardenSystem::grow_producer(PlantedEntry& entry, const GardenSeed& seed, HomeBudgets& budgets,
                                 std::vector<Announcement>& news) {
    const int today = services().game_state().day;
    if (!entry.dead) {
        // Planting counts as the first watering, so a plant never watered is measured from its
        // planting day.
        const int last_water = std::max(entry.watered_day.value_or(-1), entry.planted_day);
        if (today - last_water > PRODUCER_DRY_DAYS) {
            entry.dead = true;
            news.push_back([this, id = entry.seed_id] { plant_died.emit(id); });
        }
    }
    // Also stops a plant that died just above from yielding on the same day.
    if (entry.dead || today - entry.planted_day < seed.grow_time_days) return;
    produce(entry, seed, budgets, news);
}

void GardenSystem::produce(PlantedEntry& entry, const GardenSeed& seed, HomeBudgets& budgets,
                           std::vector<Announcement>& news) {
    const SeedProduce& produce = *seed.produces;
    if (produce.ingredient.empty()) return;
    const int today = services().game_state().day;
    // The first check after growing up only announces the plant and starts its clock; the first
    // yield comes a full cycle later.
    if (!entry.mature) {
        entry.mature = true;
        entry.last_produce_day = today;
        news.push_back(
            [this, id = entry.seed_id, what = produce.ingredient] { plant_grown.emit(id, what); });
        return;
    }
    if (!entry.last_produce_day) {
        entry.last_produce_day = today;
        return;
    }
    const std::string& home = produce.requires_decor;
    if (!home.empty()) {
        auto budget = budgets.find(home);
        // Worked out once per home and pass, then counted down by the producers that share it.
        if (budget == budgets.end()) budget = budgets.emplace(home, home_budget(home)).first;
        if (budget->second <= 0) {
            // Without a free place the clock restarts, so waiting days build up no yield to
            // collect later.
            entry.last_produce_day = today;
            return;
        }
        // A place is taken even when no yield is due today, because the producer occupies its home
        // either way.
        --budget->second;
    }
    // At least 1, which keeps the division below from dividing by zero.
    const int every = std::max(1, produce.every_days);
    // Counts whole cycles and leaves the remainder: last yield on day 10, today 17, every 3 days
    // gives 2 cycles and moves the clock to day 16, so one day already counts towards the next.
    const int cycles = (today - *entry.last_produce_day) / every;
    if (cycles <= 0) return;
    *entry.last_produce_day += cycles * every;
    // Multiplied in 64 bits and then clamped, so a large amount cannot overflow `int`.
    const int amount = static_cast<int>(
        std::clamp<long long>(static_cast<long long>(cycles) * produce.amount, INT_MIN, INT_MAX));
    // A yield of nothing moves the cycle on but goes on no arrivals card.
    if (amount <= 0) return;
    GameState& state = services().game_state();
    // Producers that need no home fill the pantry; the others fill the hive stock.
    if (home.empty()) {
        state.pantry().add_to_inventory(produce.ingredient, amount);
    } else {
        state.hive_stock.add(produce.ingredient, amount);
    }
    news.push_back([this, id = entry.seed_id, what = produce.ingredient, amount] {
        plant_produced.emit(id, what, amount);
    });
}

// Copies in all areas count together: 2 placed with room for 3 each give 6 places. The clamp turns
// a negative capacity into 0.
int GardenSystem::home_budget(const std::string& decor_id) const {
    const Record& home = services().game_state().catalogue().get_furniture_by_id(decor_id);
    const long long capacity = record_int(home, "producer_capacity", DEFAULT_PRODUCER_CAPACITY);
    const long long copies = services().decoration_system().placed_count(decor_id);
    return static_cast<int>(std::clamp<long long>(copies * capacity, 0, 1'000'000));
}

}  // namespace game
