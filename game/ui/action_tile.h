#pragma once
// A tap tile that runs the action it was given: the items board's cards and section
// heads. No action: it looks like a tile and does nothing when tapped.

#include "game/ui/tap_tile.h"

#include <functional>
#include <string>

namespace game {

class ActionTile : public TapTile {
  public:
    ActionTile(std::string name, const TouchScroll& taps, std::function<void()> action = {})
        : TapTile(std::move(name), taps), action_(std::move(action)) {}

  protected:
    void tap() override {
        if (action_) action_();
    }

  private:
    std::function<void()> action_;
};

}  // namespace game
