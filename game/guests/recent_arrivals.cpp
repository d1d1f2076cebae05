/*
 * Keeps a short list per area in which a guest stands at most once and the newest comes last.
 */
#include "game/guests/recent_arrivals.h"

#include <algorithm>

namespace game {

void RecentArrivals::remember(std::string_view area, std::string_view guest, int gap) {
    auto it = by_area_.find(area);
    if (it == by_area_.end()) it = by_area_.emplace(std::string(area), none_).first;
    std::vector<std::string>& list = it->second;
    // Dropping an earlier entry first moves a returning guest to the newest end.
    std::erase(list, guest);
    list.emplace_back(guest);
    const size_t keep = static_cast<size_t>(std::max(0, gap));
    // A gap of 2 turns a, b, c into b, c; zero or less empties the list.
    if (list.size() > keep) list.erase(list.begin(), list.end() - static_cast<long>(keep));
}

bool RecentArrivals::contains(std::string_view area, std::string_view guest) const {
    const std::vector<std::string>& list = of(area);
    return std::find(list.begin(), list.end(), guest) != list.end();
}

const std::vector<std::string>& RecentArrivals::of(std::string_view area) const {
    const auto it = by_area_.find(area);
    return it == by_area_.end() ? none_ : it->second;
}

}  // namespace game
