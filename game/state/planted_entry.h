#pragma once
// One planted plot of the garden: the seed, when and where it went in, what it grows and
// how far it has come. A plot with no record is empty.

#include <nlohmann/json.hpp>

#include <optional>
#include <string>

namespace game {

struct PlantedEntry {
    std::string seed_id;
    int planted_day = 0;
    int plot_index = 0;
    // Fixed at planting for seeds that grow by season or from a mystery pool.
    std::optional<std::string> resolved_grows;
    std::optional<std::string> sprite_variant;
    std::optional<int> watered_day;
    bool ready = false;
    bool dead = false;
    std::optional<int> regrow_day;
    // A producer that has grown up and now produces.
    bool mature = false;
    std::optional<int> last_produce_day;

    bool operator==(const PlantedEntry&) const = default;

    // Missing or wrong-typed fields take their defaults; never throws.
    static PlantedEntry from_json(const nlohmann::json& j);
    // Optional fields appear only when set.
    nlohmann::json to_json() const;
};

}  // namespace game
