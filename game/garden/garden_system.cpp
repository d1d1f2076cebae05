/*
 * Keeps the plants as JSON records in the game state and works on typed copies of them, so a
 * change counts only once the entry is written back to its record. Planting settles what is random
 * or seasonal about a plant and stores it there; harvesting reads it again to decide what goes to
 * the pantry or the owned items. The queries read the state and the seed catalogue anew at each
 * call, so no second copy has to be kept in step.
 */
#include "game/garden/garden_system.h"

#include "engine/core/log.h"
#include "engine/core/rng.h"
#include "engine/io/json_util.h"
#include "game/decor/decoration_system.h"
#include "game/progress/relationship_system.h"
#include "game/progress/skill_system.h"
#include "game/state/game_state.h"
#include "game/state/services.h"

#include <algorithm>

namespace game {

namespace {

// The pool must not be empty, and each caller tests that first: three names give the range 0 to 2,
// but none would give 0 to -1. The result refers into the pool, so the pool must outlive it.
const std::string& draw(engine::Rng& rng, const std::vector<std::string>& pool) {
    return pool[static_cast<std::size_t>(
        rng.randi_range(0, static_cast<int64_t>(pool.size()) - 1))];
}

// Entries that are not records stand on no plot.
bool on_plot(const nlohmann::json& record, int plot_index) {
    return record.is_object() && engine::get_int(record, "plot_index") == plot_index;
}

}  // namespace

// Repairs the data on the way: a garden that is not an object becomes one with the default plots,
// and a `planted` that is not an array becomes an empty one. The result is the live list, so edits
// through it change the game state.
nlohmann::json& GardenSystem::planted_list() {
    nlohmann::json& garden = services().game_state().garden;
    if (!garden.is_object()) garden = {{"plots", DEFAULT_PLOTS}};
    nlohmann::json& planted = garden["planted"];
    if (!planted.is_array()) planted = nlohmann::json::array();
    return planted;
}

// Creates nothing, unlike the other overload. Null stands for a garden without a list, and the
// readers treat it as one without plants.
const nlohmann::json* GardenSystem::planted_list() const {
    const nlohmann::json& garden = services().game_state().garden;
    const nlohmann::json* planted = engine::find_member(garden, "planted");
    return planted != nullptr && planted->is_array() ? planted : nullptr;
}

const Record& GardenSystem::seed_record(std::string_view seed_id) const {
    return services().game_state().catalogue().get_seed_by_id(seed_id);
}

// A caller that already holds the record passes it to save the lookup; an empty one is looked up
// by id. A seed that names no season can be planted in all of them.
bool GardenSystem::can_plant_now(std::string_view seed_id, const Record& seed_data) const {
    const Record& seed = seed_data.empty() ? seed_record(seed_id) : seed_data;
    const std::string season = record_text(seed, "seasonal_harvest");
    return season.empty() || season == services().game_state().season;
}

// The mystery pool wins over the season, and the season over the plain crop. Without a pool, a
// seed with `grows` "rose" and a spring entry "tulip" gives tulip in spring and rose otherwise.
std::string GardenSystem::resolve_grows(const GardenSeed& seed) {
    if (!seed.mystery_pool.empty()) return draw(services().rng(), seed.mystery_pool);
    const auto by_season = seed.seasonal_grows.find(services().game_state().season);
    return by_season != seed.seasonal_grows.end() ? by_season->second : seed.grows;
}

bool GardenSystem::plant_seed_at(std::string_view seed_id, int plot_index) {
    // Only negative plots are refused here, with no check against plot_count, because the pond,
    // log and tree plots are numbered from 1000 up.
    if (seed_id.empty() || plot_index < 0) return false;
    const Record& record = seed_record(seed_id);
    if (!can_plant_now(seed_id, record) || planted_at(plot_index)) return false;
    const GardenSeed seed = GardenSeed::from_record(record);
    PlantedEntry entry;
    entry.seed_id = std::string(seed_id);
    entry.planted_day = services().game_state().day;
    entry.plot_index = plot_index;
    // The crop is fixed on the planting day, so a later change of season does not alter it. A
    // plain seed leaves the field unset, and get_grows then reads the catalogue.
    if (!seed.mystery_pool.empty() || !seed.seasonal_grows.empty())
        entry.resolved_grows = resolve_grows(seed);
    if (!seed.sprite_variants.empty())
        entry.sprite_variant = draw(services().rng(), seed.sprite_variants);
    // The record goes in before the relationship and skill calls, so whatever they set off finds
    // the plot taken.
    planted_list().push_back(entry.to_json());
    services().relationship_system().notify_planted(seed_id);
    services().skill_system().award("gardener", "plant");
    return true;
}

bool GardenSystem::plant_seed(std::string_view seed_id) {
    const int plots = plot_count();
    for (int plot = 0; plot < plots; ++plot) {
        // The first free plot settles the answer: if the seed is refused there, say out of season,
        // no further plot is tried.
        if (!planted_at(plot)) return plant_seed_at(seed_id, plot);
    }
    return false;
}

bool GardenSystem::harvest(int plot_index) {
    nlohmann::json& planted = planted_list();
    // `record` points into the live list, so nothing between here and the update or erase below
    // may add or remove plants.
    const auto record = std::find_if(planted.begin(), planted.end(), [&](const nlohmann::json& r) {
        return on_plot(r, plot_index);
    });
    if (record == planted.end()) return false;
    PlantedEntry entry = PlantedEntry::from_json(*record);
    if (!entry.ready || entry.dead) return false;

    const Record& seed_data = seed_record(entry.seed_id);
    const GardenSeed seed = GardenSeed::from_record(seed_data);
    // Plants from before the draw at planting draw now, and keep what they drew.
    if (!entry.resolved_grows && !seed.mystery_pool.empty())
        entry.resolved_grows = draw(services().rng(), seed.mystery_pool);
    // Read after the late draw above, so the crop handed out is the one a regrowing plant keeps in
    // its record.
    const std::string grows = get_grows(entry, seed_data);
    const int amount = take_crop(seed, grows);

    if (seed.regrows()) {
        entry.ready = false;
        // Harvested on day 10 with regrow_days 4, the plant is due again on day 14.
        entry.regrow_day = services().game_state().day + seed.regrow_days;
        // update merges key by key, so keys of the record that to_json does not write stay as they
        // were.
        record->update(entry.to_json());
    } else {
        planted.erase(record);
    }
    // Sent last, when the plot is already free or regrowing, so listeners see the settled garden.
    // The seed id comes from the copied entry, which outlives the erased record.
    plant_harvested.emit(entry.seed_id, grows, amount);
    return true;
}

// A positive yield means an ingredient for the pantry. Otherwise the crop may be a decoration,
// which goes to the owned items as a single piece. If neither fits, nothing is given and the
// amount is 0.
int GardenSystem::take_crop(const GardenSeed& seed, const std::string& grows) {
    GameState& state = services().game_state();
    const ItemCatalogue& catalogue = state.catalogue();
    if (seed.yield > 0 && !grows.empty()) {
        if (catalogue.get_ingredient_by_id(grows).empty()) {
            engine::log_warn("GardenSystem", "seed '" + seed.id + "' grows unknown ingredient '" +
                                                 grows + "' — nothing harvested");
            // The harvest still goes through with amount 0: the plant is removed or starts to
            // regrow as usual.
            return 0;
        }
        // Yield 2 with a bonus of 1 gives 3. The floor at 0 keeps a large negative bonus from
        // taking stock out of the pantry.
        const int amount = std::max(0, seed.yield + state.harvest_yield_bonus());
        state.pantry().add_to_inventory(grows, amount);
        return amount;
    }
    if (!grows.empty() && !catalogue.get_decoration_by_id(grows).empty()) {
        state.owned_items.push_back(grows);
        return 1;
    }
    return 0;
}

// Removes the plant whatever its state, ripe or dead, and gives no crop and sends no signal.
bool GardenSystem::dig_up(int plot_index) {
    nlohmann::json& planted = planted_list();
    const auto record = std::find_if(planted.begin(), planted.end(), [&](const nlohmann::json& r) {
        return on_plot(r, plot_index);
    });
    if (record == planted.end()) return false;
    planted.erase(record);
    return true;
}

// Answers a copy, so changing it leaves the garden as it is.
std::optional<PlantedEntry> GardenSystem::planted_at(int plot_index) const {
    const nlohmann::json* planted = planted_list();
    if (planted == nullptr) return std::nullopt;
    for (const nlohmann::json& record : *planted) {
        if (on_plot(record, plot_index)) return PlantedEntry::from_json(record);
    }
    return std::nullopt;
}

std::vector<PlantedEntry> GardenSystem::planted_entries() const {
    std::vector<PlantedEntry> entries;
    const nlohmann::json* planted = planted_list();
    if (planted == nullptr) return entries;
    for (const nlohmann::json& record : *planted) {
        if (record.is_object()) entries.push_back(PlantedEntry::from_json(record));
    }
    return entries;
}

// What was settled at planting comes first, and an empty text counts as not settled. The fallback
// is the seed's plain `grows`; the season is not looked at again here.
std::string GardenSystem::get_grows(const PlantedEntry& entry, const Record& seed_data) const {
    if (entry.resolved_grows && !entry.resolved_grows->empty()) return *entry.resolved_grows;
    const Record& seed = seed_data.empty() ? seed_record(entry.seed_id) : seed_data;
    return record_text(seed, "grows");
}

bool GardenSystem::is_producer(const PlantedEntry& entry) const {
    return GardenSeed::from_record(seed_record(entry.seed_id)).produces.has_value();
}

std::string GardenSystem::missing_producer_decor(const PlantedEntry& entry) const {
    const GardenSeed seed = GardenSeed::from_record(seed_record(entry.seed_id));
    if (!seed.produces || seed.produces->requires_decor.empty()) return {};
    const std::string& home = seed.produces->requires_decor;
    return services().decoration_system().is_item_placed(home) ? std::string() : home;
}

bool GardenSystem::has_blooming_producer(std::string_view decor_id) const {
    if (decor_id.empty()) return false;
    for (const PlantedEntry& entry : planted_entries()) {
        // Maturity is what counts, not `ready`. Whether the home is placed is not asked here;
        // missing_producer_decor answers that.
        if (!entry.mature || entry.dead) continue;
        const GardenSeed seed = GardenSeed::from_record(seed_record(entry.seed_id));
        if (seed.produces && seed.produces->requires_decor == decor_id) return true;
    }
    return false;
}

int GardenSystem::plot_count() const {
    return engine::get_int(services().game_state().garden, "plots", DEFAULT_PLOTS);
}

int GardenSystem::get_free_plots() const {
    const std::vector<PlantedEntry> entries = planted_entries();
    const auto soil = std::count_if(entries.begin(), entries.end(), [](const PlantedEntry& e) {
        return e.plot_index < WATER_PLOT_BASE;
    });
    // With 4 plots, three soil plants and one at plot 1000 leave 1 free. The floor covers a garden
    // holding more soil plants than plots.
    return std::max(0, plot_count() - static_cast<int>(soil));
}

std::vector<PlantedSummary> GardenSystem::get_planted() const {
    const int today = services().game_state().day;
    std::vector<PlantedSummary> lines;
    for (const PlantedEntry& entry : planted_entries()) {
        const Record& seed_data = seed_record(entry.seed_id);
        const GardenSeed seed = GardenSeed::from_record(seed_data);
        PlantedSummary line;
        line.seed_id = entry.seed_id;
        line.plot_index = entry.plot_index;
        // Planted on day 5 with 3 days to grow, a seed has 1 day left on day 7 and 0 from day 8
        // on.
        line.days_remaining = std::max(0, seed.grow_time_days - (today - entry.planted_day));
        line.ready = entry.ready;
        line.producing = entry.mature;
        line.grows = get_grows(entry, seed_data);
        lines.push_back(line);
    }
    return lines;
}

}  // namespace game
