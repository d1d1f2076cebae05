#pragma once
// One item's tile on the morning menu board: its picture, its name, the check box of
// today's menu and the new mark. A tap under the list's tap test toggles it; a drag
// over the list never does. Named after the item.

#include "engine/core/signal.h"
#include "game/ui/menu_board_rows.h"
#include "game/ui/tap_tile.h"

#include <string>

namespace engine {
class Label;
}

namespace game {

class MenuTile : public TapTile {
  public:
    static constexpr float MIN_WIDTH = 146.0f;
    static constexpr float ICON_SIZE = 32.0f;
    static constexpr float CHECK_SIZE = 22.0f;
    static constexpr float SOLD_OUT_OPACITY = 0.6f;

    // `name` as shown; `icon` already known to exist, or "".
    MenuTile(const MenuBoardRow& row, std::string name, std::string icon, const TouchScroll& taps);

    void set_on_menu(bool on);
    bool on_menu() const { return on_menu_; }
    engine::Label* check_mark() const { return mark_; }

    engine::Signal<> tapped;

  protected:
    void tap() override { tapped.emit(); }

  private:
    engine::Label* mark_ = nullptr;
    bool on_menu_ = false;
};

}  // namespace game
