#pragma once
// A box of the journal that answers a tap (a side tab, a sub-tab, a page arrow): it
// clips its picture to its own rect, and a left release over it that the tap test
// counts as a tap, not the end of a drag, calls its action.

#include "engine/ui/control.h"

#include <functional>
#include <string>

namespace game {

class TouchScroll;

class JournalTap : public engine::Control {
  public:
    JournalTap(std::string name, const TouchScroll& taps, std::function<void()> action);

    bool gui_input(const engine::InputEvent& event) override;
    void press_cancelled() override { held_ = false; }

    // Scripts press it with "tap", as a player's tap would.
    bool automation_call(std::string_view action, std::string_view argument) override;

  private:
    const TouchScroll& taps_;
    std::function<void()> action_;
    bool held_ = false;
};

}  // namespace game
