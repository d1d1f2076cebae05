#pragma once
// Builds the favour a guest could ask now: bring one or two of an ingredient it likes,
// put out a piece that is still in storage, or have a word with a guest it likes. It
// keeps nothing; FavourSystem decides when a guest asks.

#include "game/progress/favour_record.h"

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class Rng;
}

namespace game {

class GameState;
class RosterFacts;
class RelationshipEvents;

class CharacterFavour {
  public:
    static constexpr const char* KIND_BRING = "bring_item";
    static constexpr const char* KIND_PLACE = "place_decor";
    static constexpr const char* KIND_TALK = "talk_to";
    static constexpr std::array<const char*, 3> KINDS = {KIND_BRING, KIND_PLACE, KIND_TALK};
    static constexpr int BRING_MIN = 1;
    static constexpr int BRING_MAX = 2;

    CharacterFavour(const GameState& state, const RosterFacts& guests,
                    const RelationshipEvents& relationships)
        : state_(state), guests_(guests), relationships_(relationships) {}

    // The kinds in a random order, the first that gives an offer; empty when none does.
    FavourOffer build(std::string_view character_id, engine::Rng& rng) const;
    // Whether `build` would give an offer now.
    bool has_favour(std::string_view character_id) const;

    // What each kind could ask of the guest now, in the order the pools are read.
    std::vector<std::string> bring_targets(std::string_view character_id) const;
    // The pieces in storage, one entry per piece: the surface pieces when any, else all.
    std::vector<std::string> place_targets() const;
    std::vector<std::string> talk_targets(std::string_view character_id) const;

  private:
    std::vector<std::string> targets(std::string_view kind, std::string_view character_id) const;

    const GameState& state_;
    const RosterFacts& guests_;
    const RelationshipEvents& relationships_;
};

}  // namespace game
