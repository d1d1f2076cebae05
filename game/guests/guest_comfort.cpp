/*
 * Works out the comfort of the seated guests from their company, their favourite decor and an
 * ambience bonus shared by all. The map is built afresh on each call, so a guest who has left has
 * no entry.
 */
#include "game/guests/guest_comfort.h"

#include <algorithm>
#include <cmath>

namespace game {

namespace {

constexpr double COMFORT_EPSILON = 1e-6;

bool holds(const std::vector<std::string>& ids, const std::string& id) {
    return std::find(ids.begin(), ids.end(), id) != ids.end();
}

// Each liked guest present adds 1 and each disliked one takes 1 away; an id on both lists cancels
// out to 0.
double company(const Record& guest, const std::string& self,
               const std::vector<std::string>& seated) {
    const std::vector<std::string> liked = record_texts(guest, "liked_characters");
    const std::vector<std::string> disliked = record_texts(guest, "disliked_characters");
    double sum = 0.0;
    for (const std::string& other : seated) {
        if (other == self) continue;
        if (holds(liked, other)) sum += 1.0;
        if (holds(disliked, other)) sum -= 1.0;
    }
    return sum;
}

bool favourite_placed(const Record& guest, const IsPlaced& is_placed) {
    // Calling an empty std::function throws, so a missing check counts as nothing placed.
    if (!is_placed) return false;
    const std::vector<std::string> favourites = record_texts(guest, "appearance_boost_items");
    return std::any_of(favourites.begin(), favourites.end(), is_placed);
}

}  // namespace

// Seven pieces give 0.7, ten or more give the cap of 1.0, and a negative count gives 0.
double ambience_comfort(int pieces) {
    return std::min(AMBIENCE_COMFORT_CAP, std::max(0, pieces) * AMBIENCE_COMFORT_PER_ITEM);
}

ComfortMap compute_comfort(const CharacterRoster& roster, const std::vector<std::string>& seated,
                           const IsPlaced& is_placed, double ambience) {
    ComfortMap comfort;
    for (const std::string& id : seated) {
        const Record& guest = roster.character(id);
        double sum = company(guest, id, seated) + ambience;
        if (favourite_placed(guest, is_placed)) sum += DECOR_COMFORT_BONUS;
        // Only the total is clamped, so surplus company can absorb a dislike: three liked guests
        // and one disliked sum to 2.0, the same as two liked ones.
        comfort[id] = std::clamp(sum, COMFORT_MIN, COMFORT_MAX);
    }
    return comfort;
}

bool comfort_equal(double a, double b) {
    return std::fabs(a - b) < COMFORT_EPSILON;
}

}  // namespace game
