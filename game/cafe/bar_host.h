#pragma once
// What the terrace's bar counter and the bar board ask of the room's lounge-guest host:
// its taken cocktail orders, its tray and the glasses the avatar carries.

#include "game/orders/cocktail_data.h"

#include <string>
#include <vector>

namespace game {

class BarHost {
  public:
    virtual ~BarHost() = default;
    virtual int taken_drink_count() const = 0;
    // In the order the guests' orders were made.
    virtual std::vector<BarOrder> taken_drink_orders() const = 0;
    virtual bool carrying_glasses() const = 0;
    virtual void wash_carried_glasses() = 0;
    virtual bool bar_tray_full() const = 0;
    // The host reads its menu on first need.
    virtual bool bar_has_stock() = 0;
    // A drink finished at the bar goes on the tray.
    virtual void begin_delivery(const std::string& char_id, const std::string& cocktail_id,
                                int stars, int gold) = 0;
};

}  // namespace game
