#pragma once
// The shop's tappable pieces: a card for one entry (picture, name, tag chip, ownership,
// needs and hint lines, and its buy button) and a section's head that folds it. Both
// answer taps through the list's tap test, so a drag over them scrolls.

#include "engine/core/signal.h"
#include "game/ui/shop_model.h"
#include "game/ui/tap_tile.h"

#include <string>

namespace engine {
class Button;
class Label;
}  // namespace engine

namespace game {

class ShopCardTile : public TapTile {
  public:
    static constexpr float MIN_WIDTH = 140.0f;
    static constexpr float THUMB_WIDTH = 116.0f;
    static constexpr float THUMB_HEIGHT = 64.0f;

    // `icon` already known to exist, or "".
    ShopCardTile(const ShopCard& card, std::string icon, const TouchScroll& taps);

    engine::Button& buy_button() const { return *buy_; }
    engine::Label& ownership() const { return *ownership_; }

    engine::Signal<> tapped;

  protected:
    void tap() override { tapped.emit(); }

  private:
    engine::Button* buy_ = nullptr;
    engine::Label* ownership_ = nullptr;
};

class ShopSectionHead : public TapTile {
  public:
    static constexpr const char* OPEN_ARROW = "▾";
    static constexpr const char* FOLDED_ARROW = "▸";

    ShopSectionHead(const ShopSection& section, bool collapsed, const TouchScroll& taps);

    engine::Label& title() const { return *title_; }

    engine::Signal<> tapped;

  protected:
    void tap() override { tapped.emit(); }

  private:
    engine::Label* title_ = nullptr;
};

}  // namespace game
