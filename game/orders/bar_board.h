#pragma once
// What the terrace's bar counter asks of the bar board: the board finds itself in the
// group BAR_BOARD_GROUP, opens with the taken orders and announces each drink handed over
// for a guest, for the counter to hand to the guest host's tray.

#include "engine/core/signal.h"
#include "game/orders/cocktail_data.h"

#include <string>
#include <vector>

namespace game {

inline constexpr const char* BAR_BOARD_GROUP = "bartender_panel";

class BarBoard {
  public:
    virtual ~BarBoard() = default;

    // Does nothing without bar data; with no known order it shows the idle view.
    virtual void open(const std::vector<BarOrder>& orders) = 0;
    virtual void close() = 0;

    // (guest id, cocktail id, stars, gold).
    virtual engine::Signal<const std::string&, const std::string&, int, int>& drink_mixed() = 0;
};

}  // namespace game
