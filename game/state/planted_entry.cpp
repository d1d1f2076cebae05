/*
 * Converts planted plots to and from JSON, keeping unset optional fields distinct from set ones.
 * Reading turns an absent or unusable optional into nullopt, and writing omits it again, so an
 * unset field stays unset through a save and load.
 */
#include "game/state/planted_entry.h"

#include "engine/io/json_util.h"

#include <limits>

namespace game {

namespace {

std::optional<int> optional_int(const nlohmann::json& j, const char* key) {
    const nlohmann::json* value = engine::find_member(j, key);
    const auto n = value == nullptr ? std::nullopt : engine::as_int64(*value);
    // The range is checked before narrowing to int, so a stored 3000000000 reads as unset instead
    // of turning into some other day.
    if (!n || *n > std::numeric_limits<int>::max() || *n < std::numeric_limits<int>::min())
        return std::nullopt;
    return static_cast<int>(*n);
}

// An empty string counts as set; only a missing member or one of another type gives nullopt.
std::optional<std::string> optional_text(const nlohmann::json& j, const char* key) {
    const nlohmann::json* value = engine::find_member(j, key);
    if (value == nullptr || !value->is_string()) return std::nullopt;
    return value->get<std::string>();
}

}  // namespace

PlantedEntry PlantedEntry::from_json(const nlohmann::json& j) {
    PlantedEntry e;
    e.seed_id = engine::get_string(j, "seed_id");
    e.planted_day = engine::get_int(j, "planted_day");
    e.plot_index = engine::get_int(j, "plot_index");
    e.resolved_grows = optional_text(j, "resolved_grows");
    e.sprite_variant = optional_text(j, "sprite_variant");
    // Day 0 is a valid value here, so "not set" needs nullopt rather than a number.
    e.watered_day = optional_int(j, "watered_day");
    e.ready = engine::get_bool(j, "ready");
    e.dead = engine::get_bool(j, "dead");
    e.regrow_day = optional_int(j, "regrow_day");
    e.mature = engine::get_bool(j, "mature");
    e.last_produce_day = optional_int(j, "last_produce_day");
    return e;
}

nlohmann::json PlantedEntry::to_json() const {
    // These six members are written every time, even at their defaults.
    nlohmann::json j = {{"seed_id", seed_id},
                        {"planted_day", planted_day},
                        {"plot_index", plot_index},
                        {"ready", ready},
                        {"dead", dead},
                        {"mature", mature}};
    if (resolved_grows) j["resolved_grows"] = *resolved_grows;
    if (sprite_variant) j["sprite_variant"] = *sprite_variant;
    if (watered_day) j["watered_day"] = *watered_day;
    if (regrow_day) j["regrow_day"] = *regrow_day;
    if (last_produce_day) j["last_produce_day"] = *last_produce_day;
    return j;
}

}  // namespace game
