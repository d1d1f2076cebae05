/*
 * Turns a guest's tolerance and sweep into the limits of one preparation game, and an error under
 * those limits into an accuracy from 1 down to -1. The builders scale base values by the guest's
 * ratio to the reference guest and clamp them, so extreme guests stay playable. Stir and roll
 * share one builder and differ in their ideal pace.
 */
#include "game/cafe/prep_game.h"

#include "game/orders/order_system.h"

#include <algorithm>
#include <cmath>

namespace game {
namespace {

constexpr double DEFAULT_PERFECT_ERR = 0.2;
constexpr double DEFAULT_GOOD_ERR = 0.45;
constexpr double DEFAULT_MISS_ERR = 1.0;
constexpr double MIN_LIMIT_STEP = 0.0001;
constexpr double NEAR_MISS_ACCURACY = -0.5;
constexpr double MISS_ACCURACY = -1.0;

constexpr int MIN_CUTS = 3;
constexpr int MAX_CUTS = 6;
constexpr double PACE_FILL_SECONDS = 4.2;
constexpr double PACE_LIMIT_SECONDS = 16.0;

// A fault upstream (a NaN from a zero-width band) reads as the easiest bound, not NaN.
double bound(double value, double lo, double hi) {
    // Infinity also gives lo, even when positive.
    return std::isfinite(value) ? std::clamp(value, lo, hi) : lo;
}

double tolerance_ratio(double tolerance) {
    return tolerance / PrepGame::REF_TOLERANCE;
}
double sweep_ratio(double sweep) {
    return sweep / PrepGame::REF_SWEEP;
}

PrepParams pace_params(double tolerance, double ideal) {
    PrepParams p;
    p.ideal = ideal;
    // The reference tolerance 0.1 gives a band of 0.5, so an ideal of 6.5 is accepted from 3.25 to
    // 9.75.
    p.band = bound(0.5 * tolerance_ratio(tolerance), 0.25, 1.0);
    p.lo = p.ideal * (1.0 - p.band);
    p.hi = p.ideal * (1.0 + p.band);
    p.fill_seconds = PACE_FILL_SECONDS;
    p.limit = PACE_LIMIT_SECONDS;
    p.perfect_err = 0.28;
    p.good_err = 0.55;
    p.miss_err = 1.0;
    return p;
}

}  // namespace

std::string PrepGame::for_station(std::string_view station) {
    for (const auto& [id, game] : STATION_GAMES) {
        if (id == station) return std::string(game);
    }
    return {};
}

PrepParams PrepGame::chop_params(double tolerance, double sweep, int ingredients) {
    PrepParams p;
    p.cuts = std::clamp(ingredients, MIN_CUTS, MAX_CUTS);
    p.speed = bound(sweep, 0.3, 1.4);
    const double perfect = bound(0.2 * tolerance_ratio(tolerance), 0.1, 0.4);
    p.perfect_err = perfect;
    p.good_err = 2.25 * perfect;
    // The cap takes effect once perfect passes about 0.22. At the largest perfect, 0.4, good is
    // 0.9 and miss 1.0, so the limits stay in order.
    p.miss_err = std::min(4.5 * perfect, 1.0);
    return p;
}

PrepParams PrepGame::stir_params(double tolerance, double sweep) {
    return pace_params(tolerance, bound(6.5 * sweep_ratio(sweep), 3.0, 11.0));
}

PrepParams PrepGame::roll_params(double tolerance, double sweep) {
    return pace_params(tolerance, bound(1.7 * sweep_ratio(sweep), 0.9, 3.2));
}

PrepParams PrepGame::fry_params(double tolerance, double sweep) {
    PrepParams p;
    p.rate = 0.3 * bound(sweep_ratio(sweep), 0.55, 1.8);
    p.ideal = FRY_IDEAL;
    // At tolerance 0.1 half is 0.12: the golden range is 0.62 to 0.86, and the error limits are
    // about 0.08, 0.18 and 0.36.
    p.half = bound(0.12 * tolerance_ratio(tolerance), 0.05, 0.25);
    p.lo = FRY_IDEAL - p.half;
    p.hi = FRY_IDEAL + p.half;
    p.perfect_err = 0.667 * p.half;
    p.good_err = 1.5 * p.half;
    p.miss_err = 3.0 * p.half;
    p.burnt = FRY_BURNT;
    p.scale = FRY_SCALE;
    return p;
}

double PrepGame::grade(double err, const PrepParams& params, double perfect) {
    err = std::max(err, 0.0);
    // The limits are forced into order with p above zero and g above p, so neither division below
    // can be by zero, even for a record with zero or reversed limits.
    const double p = std::max(params.perfect_err.value_or(DEFAULT_PERFECT_ERR), MIN_LIMIT_STEP);
    const double g = std::max(params.good_err.value_or(DEFAULT_GOOD_ERR), p + MIN_LIMIT_STEP);
    const double m = std::max(params.miss_err.value_or(DEFAULT_MISS_ERR), g);
    // Written as weighted sums so each end of a stretch is met exactly.
    if (err <= p) {
        const double t = err / p;
        return (1.0 - t) * 1.0 + t * perfect;
    }
    // Falls from perfect at p to 0 at g. With p 0.2, g 0.45 and perfect 0.8, an error of 0.1 gives
    // 0.9, 0.325 gives 0.4 and 0.45 gives 0.
    if (err <= g) return (1.0 - (err - p) / (g - p)) * perfect;
    if (err <= m) return NEAR_MISS_ACCURACY;
    return MISS_ACCURACY;
}

double PrepGame::grade(double err, const PrepParams& params, const OrderSystem& orders) {
    return grade(err, params, orders.perfect_accuracy());
}

}  // namespace game
