#pragma once
// What the guests' choices and the milestone requests read of the calendar: today's
// weather and this season's menu items. The season service answers.

#include <string>
#include <vector>

namespace game {

class SeasonFacts {
  public:
    virtual ~SeasonFacts() = default;
    // "sunny", "rainy" or "stormy".
    virtual std::string weather_today() const = 0;
    virtual std::vector<std::string> get_seasonal_item_ids() const = 0;
};

}  // namespace game
