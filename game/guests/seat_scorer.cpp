/*
 * Rates a spot as the plain sum of three independent terms, each scaled by its own weight, so a
 * disliked neighbour can push the total below zero. Distances are turned into fractions of a
 * radius and limited to 0 to 1. The weights and the context are held by reference and must outlive
 * the scorer, while the guest is its own copy.
 */
#include "game/guests/seat_scorer.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace game {

namespace {

double distance(engine::Vec2 a, engine::Vec2 b) {
    return std::hypot(static_cast<double>(a.x) - b.x, static_cast<double>(a.y) - b.y);
}

bool contains(const std::vector<std::string>& list, const std::string& value) {
    return std::find(list.begin(), list.end(), value) != list.end();
}

}  // namespace

// A reach of 0 or less switches the term off rather than dividing by it.
double SeatScorer::neighbours(engine::Vec2 p) const {
    double total = 0.0;
    // The negated test also turns away a NaN radius.
    if (!(weights_.seat_near_radius > 0.0)) return total;
    for (const auto& [id, position] : context_.seated) {
        const double d = distance(p, position);
        if (d > weights_.seat_near_radius) continue;
        // Falls from 1 on the spot to 0 at the edge: distance 1 with radius 4 gives 0.75.
        const double closeness = 1.0 - d / weights_.seat_near_radius;
        // An id in both lists counts as liked, because that test comes first.
        if (contains(guest_.liked_characters, id))
            total += weights_.seat_liked_near * closeness;
        else if (contains(guest_.disliked_characters, id))
            total -= weights_.seat_disliked_near * closeness;
    }
    return total;
}

double SeatScorer::favourite_decor(engine::Vec2 p) const {
    if (!(weights_.seat_decor_radius > 0.0)) return 0.0;
    // Starting from infinity makes an empty list score 0; only the nearest piece counts, so more
    // pieces add nothing.
    double nearest = std::numeric_limits<double>::infinity();
    for (engine::Vec2 decor : context_.fav_decor) nearest = std::min(nearest, distance(p, decor));
    if (nearest >= weights_.seat_decor_radius) return 0.0;
    return weights_.seat_fav_decor * (1.0 - nearest / weights_.seat_decor_radius);
}

double SeatScorer::preference(engine::Vec2 p) const {
    if (guest_.seat_pref.empty() || !context_.entrance || !(weights_.seat_decor_radius > 0.0))
        return 0.0;
    const double radius = weights_.seat_decor_radius;
    const double from_entrance = std::clamp(distance(p, *context_.entrance) / radius, 0.0, 1.0);
    // With nobody seated the average equals the radius, so the floor counts as fully empty here.
    double average = radius;
    if (!context_.seated.empty()) {
        double sum = 0.0;
        for (const auto& [id, position] : context_.seated) sum += distance(p, position);
        average = sum / static_cast<double>(context_.seated.size());
    }
    // Grows with emptiness: 1 means the others sit a radius or more away on average.
    const double crowd = std::clamp(average / radius, 0.0, 1.0);
    // Mean of both fractions: 0.6 and 0.8 earn 0.7 of the weight.
    if (guest_.seat_pref == "quiet_corner")
        return weights_.seat_trait_pref * (from_entrance + crowd) * 0.5;
    if (guest_.seat_pref == "social") return weights_.seat_trait_pref * (1.0 - crowd);
    if (guest_.seat_pref == "window" || guest_.seat_pref == "central")
        return weights_.seat_trait_pref * (1.0 - from_entrance);
    return 0.0;
}

double SeatScorer::score(engine::Vec2 p) const {
    return neighbours(p) + favourite_decor(p) + preference(p);
}

}  // namespace game
