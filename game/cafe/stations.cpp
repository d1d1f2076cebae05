/*
 * Finds a station's facts by a linear scan of the constant table, so an unlisted id such as "wok"
 * fails is_station yet still gets the pot's facts.
 */
#include "game/cafe/stations.h"

#include <algorithm>

namespace game {
namespace {

const StationFacts* find(std::string_view id) {
    auto it = std::find_if(STATIONS.begin(), STATIONS.end(),
                           [id](const StationFacts& s) { return s.id == id; });
    return it == STATIONS.end() ? nullptr : &*it;
}

}  // namespace

bool is_station(std::string_view id) {
    return find(id) != nullptr;
}

const StationFacts& station_facts(std::string_view id) {
    const StationFacts* facts = find(id);
    return facts ? *facts : *find(DEFAULT_STATION);
}

}  // namespace game
