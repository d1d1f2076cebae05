#pragma once
// Each guest's last few orders of one game day, oldest first; a new day forgets them.

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace game {

inline constexpr int RECENT_ORDER_DEPTH = 3;

class RecentOrders {
  public:
    // Forgets every list when `day` is not the day they belong to.
    void check_day(int day);
    // Ignores an empty item id; the same item may stand more than once.
    void note(std::string_view character_id, std::string_view item_id);
    // Empty for a guest with no order today.
    std::vector<std::string> of(std::string_view character_id) const;
    int day() const { return day_; }

  private:
    std::map<std::string, std::vector<std::string>, std::less<>> orders_;
    int day_ = -1;
};

}  // namespace game
