/*
 * Keeps one list per guest, all belonging to the single day held in day_, so check_day must run
 * before note on a new day or old orders stay mixed in.
 */
#include "game/guests/recent_orders.h"

namespace game {

void RecentOrders::check_day(int day) {
    if (day == day_) return;
    orders_.clear();
    day_ = day;
}

void RecentOrders::note(std::string_view character_id, std::string_view item_id) {
    if (item_id.empty()) return;
    auto it = orders_.find(character_id);
    if (it == orders_.end())
        it = orders_.emplace(std::string(character_id), std::vector<std::string>{}).first;
    std::vector<std::string>& list = it->second;
    list.emplace_back(item_id);
    // A fourth order drops the oldest: a, b, c, d becomes b, c, d.
    if (list.size() > static_cast<size_t>(RECENT_ORDER_DEPTH))
        list.erase(list.begin(), list.end() - RECENT_ORDER_DEPTH);
}

std::vector<std::string> RecentOrders::of(std::string_view character_id) const {
    auto it = orders_.find(character_id);
    return it == orders_.end() ? std::vector<std::string>{} : it->second;
}

}  // namespace game
