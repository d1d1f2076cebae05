#pragma once
// A tile in a scrolling list that answers a tap: pressed, it looks pressed and clicks as
// every button does; released over itself, and only when the list's tap test says it
// was a tap (not the end of a scroll drag, nor a press on one of its own buttons), it
// calls `tap`. Its look is its theme type's panel by state.

#include "engine/ui/panel_container.h"

#include <string>

namespace game {

class TouchScroll;

class TapTile : public engine::PanelContainer {
  public:
    bool gui_input(const engine::InputEvent& event) override;
    void press_cancelled() override { held_ = false; }
    void hover_changed(bool hovered) override;
    void draw_control(engine::Canvas& canvas) override;

  protected:
    TapTile(std::string name, const TouchScroll& taps);
    virtual void tap() = 0;

  private:
    const TouchScroll& taps_;
    bool held_ = false;
};

}  // namespace game
