#pragma once
// One line of the seed list: a seed held in the pouch and how many.

#include <nlohmann/json.hpp>

#include <string>

namespace game {

struct SeedPouchEntry {
    std::string seed_id;
    int count = 0;

    bool operator==(const SeedPouchEntry&) const = default;

    static SeedPouchEntry from_json(const nlohmann::json& j);
    nlohmann::json to_json() const;
};

}  // namespace game
