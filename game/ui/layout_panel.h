#pragma once
// game/ui: the screens and panels the player reads and presses, and the controls they
// share.
//
// A panel built over a stored layout: it covers the screen without taking the pointer
// itself, holds the layout as its child and finds the layout's named parts. A missing
// layout or part is logged, and the panel then stays unwired rather than half-wired.

#include "engine/ui/control.h"
#include "game/ui/layout_parts.h"

#include <memory>
#include <string>

namespace game {

class LayoutPanel : public engine::Control {
  public:
    bool wired() const { return wired_; }

  protected:
    // `log` names the panel in its log lines; `self_name` names the layout itself in the
    // message about a part missing at its root ("board", "panel", "layout").
    LayoutPanel(std::string name, const char* log, const char* self_name);

    // Takes the layout as the child and finds its parts; false, with `missing` logged
    // when there is no layout, leaves the panel unwired.
    bool adopt_layout(std::unique_ptr<engine::Control> layout, const std::string& missing);
    virtual void find_parts(LayoutParts& parts) = 0;

  private:
    const char* log_;
    const char* self_name_;
    bool wired_ = false;
};

}  // namespace game
