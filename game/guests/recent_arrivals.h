#pragma once
// The latest arrivals of each area, oldest first, which the next draw for that area
// leaves out. Kept from one day to the next.

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace game {

class RecentArrivals {
  public:
    void remember(std::string_view area, std::string_view guest, int gap);
    bool contains(std::string_view area, std::string_view guest) const;
    const std::vector<std::string>& of(std::string_view area) const;

  private:
    std::map<std::string, std::vector<std::string>, std::less<>> by_area_;
    std::vector<std::string> none_;
};

}  // namespace game
