/*
 * Turns weights and a roll supplied by the caller into an index, and relationship points into a
 * tip, keeping no state.
 */
#include "game/guests/guest_draw.h"

#include <algorithm>
#include <cmath>

namespace game {

double weight_sum(std::span<const double> weights) {
    double sum = 0.0;
    for (double w : weights) sum += w;
    return sum;
}

std::optional<size_t> weighted_pick(std::span<const double> weights, double r) {
    if (weights.empty() || weight_sum(weights) <= 0.0) return std::nullopt;
    // A guest that weighs nothing is never drawn, not even by an r of exactly 0.
    double total = 0.0;
    size_t last = 0;
    for (size_t i = 0; i < weights.size(); ++i) {
        if (weights[i] <= 0.0) continue;
        total += weights[i];
        last = i;
        // With weights 2, 0 and 4, an r of 2 picks index 0 and an r of 2.5 picks index 2.
        if (total >= r) return i;
    }
    return last;
}

int lounge_tip_base(int points, int tip_min, int tip_max) {
    const double rel = std::clamp(points / 100.0, 0.0, 1.0);
    const int lo = std::max(0, tip_min);
    // 25 points between 2 and 4 give 2.5, which rounds to 3.
    return static_cast<int>(std::floor(lo + (tip_max - lo) * rel + 0.5));
}

}  // namespace game
