#pragma once
// How much one guest wants a seat at a given spot: friends and foes close by, its
// favourite decor, and how the spot suits its seat preference.

#include "engine/core/math.h"
#include "game/guests/behavior_weights.h"
#include "game/guests/seat_pick_context.h"

#include <string>
#include <utility>
#include <vector>

namespace game {

struct SeatGuest {
    std::string seat_pref;
    std::vector<std::string> liked_characters;
    std::vector<std::string> disliked_characters;
};

class SeatScorer {
  public:
    SeatScorer(const BehaviorWeights& weights, SeatGuest guest, const SeatPickContext& context)
        : weights_(weights), guest_(std::move(guest)), context_(context) {}

    double score(engine::Vec2 p) const;

  private:
    double neighbours(engine::Vec2 p) const;
    double favourite_decor(engine::Vec2 p) const;
    double preference(engine::Vec2 p) const;

    const BehaviorWeights& weights_;
    SeatGuest guest_;
    const SeatPickContext& context_;
};

}  // namespace game
