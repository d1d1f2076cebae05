/*
 * Supplies the two factors of an arrival weight, one looked up by rarity and one built up from
 * placed decor.
 */
#include "game/guests/guest_weights.h"

#include <algorithm>

namespace game {

double rarity_weight(std::string_view rarity) {
    for (const auto& [name, weight] : RARITY_WEIGHTS) {
        if (name == rarity) return weight;
    }
    return DEFAULT_RARITY_WEIGHT;
}

DecorBoosts decor_boosts(const CharacterRoster& roster, const std::vector<PlacedDecor>& placed) {
    DecorBoosts boosts;
    for (const std::string& id : roster.all_ids()) {
        const std::vector<std::string> favourites =
            record_texts(roster.character(id), "appearance_boost_items");
        if (favourites.empty()) continue;
        for (const PlacedDecor& piece : placed) {
            if (std::find(favourites.begin(), favourites.end(), piece.item_id) == favourites.end())
                continue;
            // The entry starts at 1.0 on the first match, and later matches find it and leave its
            // value alone, so the doublings compound: three matching pieces give 8.0. Creating it
            // only on a match keeps other guests out of the map.
            const auto [it, fresh] = boosts.try_emplace(id, 1.0);
            it->second *= 2.0;
        }
    }
    return boosts;
}

}  // namespace game
