/*
 * Works out what a guest could ask for now and draws one favour from it. Each kind has a pool of
 * targets computed afresh from the game state, the guest's data and the relationships. build and
 * has_favour both read the pools through targets, which keeps their answers in step. Only build
 * uses the random generator.
 */
#include "game/progress/character_favour.h"

#include "engine/core/rng.h"
#include "game/progress/relationship_events.h"
#include "game/progress/roster_facts.h"
#include "game/state/game_state.h"

#include <algorithm>

namespace game {

std::vector<std::string> CharacterFavour::bring_targets(std::string_view character_id) const {
    std::vector<std::string> out;
    for (const std::string& item :
         record_texts(guests_.get_character_data(character_id), "liked_items")) {
        // A liked id that the catalogue does not know as an ingredient is dropped, as the player
        // could not be asked to bring it.
        if (!state_.catalogue().get_ingredient_by_id(item).empty()) out.push_back(item);
    }
    return out;
}

std::vector<std::string> CharacterFavour::place_targets() const {
    std::vector<std::string> all;
    std::vector<std::string> surface;
    for (const std::string& id : state_.owned_items) {
        // Skins are worn by a room, and a piece without its picture cannot be placed.
        if (id.empty() || state_.get_item_by_id(id).empty() || !state_.get_skin_layer(id).empty() ||
            !state_.item_art_exists(id))
            continue;
        all.push_back(id);
        if (state_.get_item_field(id, "placement") == "surface") surface.push_back(id);
    }
    // Surface pieces push all others out of the pool as soon as there is one; the full list is
    // used only when there is none.
    return surface.empty() ? all : surface;
}

std::vector<std::string> CharacterFavour::talk_targets(std::string_view character_id) const {
    std::vector<std::string> out;
    for (const std::string& other :
         record_texts(guests_.get_character_data(character_id), "liked_characters")) {
        // Only a guest who can come in: one who never visits would let the favour run out.
        if (other == character_id || !guests_.can_visit(other) ||
            relationships_.get_points(other) <= 0 || relationships_.has_conversed_today(other))
            continue;
        out.push_back(other);
    }
    return out;
}

std::vector<std::string> CharacterFavour::targets(std::string_view kind,
                                                  std::string_view character_id) const {
    if (kind == KIND_BRING) return bring_targets(character_id);
    if (kind == KIND_PLACE) return place_targets();
    // Any kind other than the two above is read as a talk favour, so a new entry in KINDS needs
    // its own branch here.
    return talk_targets(character_id);
}

FavourOffer CharacterFavour::build(std::string_view character_id, engine::Rng& rng) const {
    std::array<const char*, 3> kinds = KINDS;
    // Shuffles a local copy, since KINDS itself is constant.
    rng.shuffle(kinds);
    for (const char* kind : kinds) {
        const std::vector<std::string> pool = targets(kind, character_id);
        // An empty pool must be skipped before the draw below, whose range would otherwise run
        // from 0 to -1.
        if (pool.empty()) continue;
        FavourOffer offer{kind, pool[rng.randi_range(0, static_cast<int64_t>(pool.size()) - 1)], 1};
        // The other kinds keep the count of 1 set above.
        if (offer.kind == KIND_BRING)
            offer.count = static_cast<int>(rng.randi_range(BRING_MIN, BRING_MAX));
        return offer;
    }
    return {};
}

bool CharacterFavour::has_favour(std::string_view character_id) const {
    // Draws nothing, so asking does not shift the random sequence.
    return std::any_of(KINDS.begin(), KINDS.end(),
                       [&](const char* kind) { return !targets(kind, character_id).empty(); });
}

}  // namespace game
