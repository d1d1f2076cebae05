#include "game/characters/patience_levels.h"

#include "engine/core/rng.h"

namespace game {

const PatienceRange& patience_range(long long level) {
    const bool listed = level >= 1 && level <= static_cast<long long>(PATIENCE_LEVELS.size());
    return PATIENCE_LEVELS[static_cast<size_t>((listed ? level : DEFAULT_PATIENCE_LEVEL) - 1)];
}

double roll_patience(long long level, double multiplier, engine::Rng& rng) {
    const PatienceRange& range = patience_range(level);
    return rng.randf_range(range.min_seconds, range.max_seconds) * multiplier;
}

}  // namespace game
