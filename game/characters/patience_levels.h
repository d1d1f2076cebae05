#pragma once
// How long a guest waits: the record's patience level picks a range of seconds, one
// value is drawn from it per visit and stretched by the patience upgrades.

#include <array>

namespace engine {
class Rng;
}

namespace game {

struct PatienceRange {
    double min_seconds;
    double max_seconds;
};

// Levels 1 to 5, in order.
inline constexpr std::array<PatienceRange, 5> PATIENCE_LEVELS = {{
    {15, 20},
    {20, 40},
    {40, 60},
    {60, 80},
    {80, 100},
}};
// Stands in for a missing level or one outside the table.
inline constexpr int DEFAULT_PATIENCE_LEVEL = 3;

const PatienceRange& patience_range(long long level);
// A uniform draw from the level's range times `multiplier` (1 plus the upgrades' bonus).
double roll_patience(long long level, double multiplier, engine::Rng& rng);

}  // namespace game
