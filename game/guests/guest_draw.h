#pragma once
// The arithmetic of arrivals: the weighted pick and the lounge tip's base.

#include <optional>
#include <span>

namespace game {

// The first index at which the running total reaches r; the last one when rounding
// leaves none; nothing when the weights sum to 0 or less.
std::optional<size_t> weighted_pick(std::span<const double> weights, double r);
double weight_sum(std::span<const double> weights);

// The tip before its ±1 jitter: min..max by relationship points 0..100, halves up.
int lounge_tip_base(int points, int tip_min, int tip_max);

}  // namespace game
