/*
 * Keeps the planted seeds as JSON entries in GameState's garden, each holding a seed id, the day
 * it was planted and a plot index. Planting checks the plot and the season, adds an entry, then
 * tells the skill and relationship systems; digging up removes the entry again. The remaining
 * queries join an entry with its catalogue seed to tell what it grows and whether it is a producer
 * still lacking its decoration.
 */
#include "game/systems/garden_system.h"

#include "game/systems/decoration_system.h"
#include "game/systems/game_state.h"
#include "game/systems/relationship_system.h"
#include "game/systems/services.h"
#include "game/systems/skill_system.h"

namespace game {

namespace {

// Puts an empty object or list in place of a missing or mistyped one, so callers can edit the
// result directly. The reference points into the live state, and changes through it are changes to
// the garden.
nlohmann::json& planted_list(GameState& state) {
    if (!state.garden.is_object()) state.garden = nlohmann::json::object();
    nlohmann::json& planted = state.garden["planted"];
    if (!planted.is_array()) planted = nlohmann::json::array();
    return planted;
}

// An entry without a numeric plot gives -1, an index plant_seed_at refuses, so it does not block
// any real plot.
int plot_of(const nlohmann::json& entry) {
    const auto it = entry.is_object() ? entry.find("plot_index") : entry.end();
    return it != entry.end() && it->is_number() ? it->get<int>() : -1;
}

}  // namespace

bool GardenSystem::can_plant_now(std::string_view seed_id, const Record& seed_data) const {
    const GameState& state = services().game_state();
    // A caller that already holds the seed's record can pass it and skip the look-up.
    const Record seed = seed_data.empty() ? state.catalogue().get_seed_by_id(seed_id) : seed_data;
    const std::string season = record_text(seed, "seasonal_harvest");
    // A seed that names no season can be planted all year.
    return season.empty() || season == state.season;
}

bool GardenSystem::plant_seed_at(std::string_view seed_id, int plot_index) {
    GameState& state = services().game_state();
    // The three tests run before anything is written, so a refused planting leaves the state
    // untouched and gives no award.
    if (plot_index < 0 || !get_planted(plot_index).empty() || !can_plant_now(seed_id)) return false;
    planted_list(state).push_back({{"seed_id", std::string(seed_id)},
                                   {"planted_day", state.day},
                                   {"plot_index", plot_index}});
    services().skill_system().award("gardener", "plant");
    services().relationship_system().notify_planted(seed_id);
    return true;
}

void GardenSystem::check_growth() {}

bool GardenSystem::harvest(int) {
    return false;
}

bool GardenSystem::dig_up(int plot_index) {
    nlohmann::json& planted = planted_list(services().game_state());
    for (auto it = planted.begin(); it != planted.end(); ++it) {
        if (plot_of(*it) == plot_index) {
            // Erasing invalidates the iterator, so the loop must end here.
            planted.erase(it);
            return true;
        }
    }
    return false;
}

Record GardenSystem::get_planted(int plot_index) const {
    const nlohmann::json& garden = services().game_state().garden;
    // The garden is const here and cannot be repaired as in planted_list. The key must be checked
    // before indexing, since operator[] on a const object does not allow a missing key.
    if (!garden.is_object() || !garden.contains("planted") || !garden["planted"].is_array())
        return Record::object();
    for (const nlohmann::json& entry : garden["planted"]) {
        // The entry passes through text to become a Record, so the caller gets a detached copy and
        // edits to it do not reach the garden.
        if (plot_of(entry) == plot_index) return Record::parse(entry.dump());
    }
    return Record::object();
}

std::string GardenSystem::get_grows(const Record& entry, const Record& seed_data) const {
    // A result stored on the entry itself wins over the seed's general "grows" value.
    const std::string resolved = record_text(entry, "resolved_grows");
    if (!resolved.empty()) return resolved;
    const Record seed =
        seed_data.empty()
            ? services().game_state().catalogue().get_seed_by_id(record_text(entry, "seed_id"))
            : seed_data;
    return record_text(seed, "grows");
}

bool GardenSystem::is_producer(const Record& entry) const {
    const Record& seed =
        services().game_state().catalogue().get_seed_by_id(record_text(entry, "seed_id"));
    return seed.is_object() && seed.contains("produces") && seed["produces"].is_object();
}

std::string GardenSystem::missing_producer_decor(const Record& entry) const {
    // This guard also ensures that "produces" is there and is an object before it is indexed
    // below.
    if (!is_producer(entry)) return {};
    const Record& seed =
        services().game_state().catalogue().get_seed_by_id(record_text(entry, "seed_id"));
    const std::string decor = record_text(seed["produces"], "requires_decor");
    // The decoration counts wherever it stands, as the check covers every area. An empty answer
    // therefore means not a producer, nothing required, or already placed.
    if (decor.empty() || services().decoration_system().is_item_placed(decor)) return {};
    return decor;
}

bool GardenSystem::has_blooming_producer(std::string_view) const {
    return false;
}

}  // namespace game
