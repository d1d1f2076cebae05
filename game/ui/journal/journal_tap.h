#pragma once
// A place on a journal page that answers a tap (the arrows, the guest rows, the photo
// frame, the moments panel, a delivered gift): a tile of no look of its own over what
// it holds, calling its action only for a tap and never for the end of a drag, once the
// frame is done.

#include "game/ui/tap_tile.h"

#include <functional>
#include <string>

namespace game {

class JournalTap : public TapTile {
  public:
    JournalTap(std::string name, const TouchScroll& taps, std::function<void()> action = {});
    void set_action(std::function<void()> action) { action_ = std::move(action); }

  protected:
    void tap() override;

  private:
    std::function<void()> action_;
};

}  // namespace game
