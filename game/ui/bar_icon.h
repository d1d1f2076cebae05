#pragma once
// A bar item's icon on its shelf button: its picture fitted to the box, or its shape drawn
// in its colour, with the stock badge of a bottle or mixer at the bottom left.

#include "engine/render/kept_drawing.h"
#include "engine/render/texture.h"
#include "engine/ui/control.h"
#include "game/orders/cocktail_data.h"

#include <optional>
#include <string>

namespace game {

class BarIcon : public engine::Control {
  public:
    static constexpr int BADGE_FONT_SIZE = 11;

    BarIcon(std::string name, BarItem item);

    void set_picture(engine::TextureRegion picture);
    bool has_picture() const { return picture_.valid(); }
    // No badge until the stock is first set, and none for an item without stock.
    void set_stock(int count);
    // "×3", "0", or empty without a badge.
    std::string badge() const;

  protected:
    void draw_control(engine::Canvas& canvas) override;

  private:
    BarItem item_;
    engine::TextureRegion picture_;
    std::optional<int> stock_;
    engine::KeptDrawing drawn_;
};

}  // namespace game
