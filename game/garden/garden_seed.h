#pragma once
// The garden's reading of one seed record of the catalogue, with the defaults the rules
// give to missing fields.

#include "game/state/item_catalogue_record.h"

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace game {

// What a producer makes, how much and how often, and the home it needs.
struct SeedProduce {
    std::string ingredient;
    int amount = 1;
    int every_days = 1;
    std::string requires_decor;
};

struct GardenSeed {
    std::string id;
    std::string grows;
    int grow_time_days = 3;
    // 0 or less makes the seed decorative.
    int yield = 0;
    // Above 0 the plant stays after a harvest and ripens again this many days later.
    int regrow_days = 0;
    std::string seasonal_harvest;
    std::map<std::string, std::string> seasonal_grows;
    std::vector<std::string> mystery_pool;
    std::vector<std::string> sprite_variants;
    std::string habitat = "soil";
    std::optional<SeedProduce> produces;

    bool regrows() const { return regrow_days > 0; }

    static GardenSeed from_record(const Record& record);
};

}  // namespace game
