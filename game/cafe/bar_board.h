#pragma once
// The bar minigame as the terrace's counter opens it: found through its group, opened
// with the host's taken orders, and telling of every drink it finishes.

#include "engine/core/signal.h"
#include "game/cafe/bar_host.h"

#include <string>
#include <vector>

namespace game {

class BarBoard {
  public:
    static constexpr const char* GROUP = "bartender_panel";

    virtual ~BarBoard() = default;
    virtual void open(const std::vector<BarOrder>& orders) = 0;
    // (guest id, cocktail id, stars, gold) of each drink served from the board.
    virtual engine::Signal<const std::string&, const std::string&, int, int>& drink_mixed() = 0;
};

}  // namespace game
