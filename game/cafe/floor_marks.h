#pragma once
// What the main room draws for its service floor in the world: the counter cards of
// prepared orders, the dishes left on seats, and over each guest its cookware icon and
// its waiting bar. Cards and dishes carry stable names ("Card_<guest>", "Dish_<seat>")
// and a hit box on the screen, so scripts click them as a player would.

#include "engine/core/automatable.h"
#include "engine/core/math.h"
#include "engine/core/node_2d.h"

#include <string>

namespace game {

// The waiting bar's colour for the share of patience left: green, then amber, then red.
engine::Color patience_band(double fraction);

class FloorMark : public engine::Node2D, public engine::Automatable {
  public:
    enum class Kind { CARD, DISH, ICON, BAR };
    static constexpr int DEPTH = 50;
    static constexpr engine::Vec2 CARD_SIZE{20.0f, 26.0f};
    static constexpr engine::Vec2 BAR_SIZE{36.0f, 6.0f};
    static constexpr float ICON_RADIUS = 9.0f;
    // Over the guest's head.
    static constexpr float ICON_LIFT = 84.0f;
    static constexpr float BAR_LIFT = 70.0f;

    FloorMark(std::string name, Kind kind);

    Kind kind() const { return kind_; }
    // A food order (a plate) rather than a drink (a cup), for cards and icons.
    void set_food(bool food);
    void set_fill(double fraction);
    // A card of the tray in the avatar's hands is drawn brighter.
    void set_lit(bool lit);
    double fill() const { return fill_; }

    engine::Rect2 automation_rect() const override;
    std::optional<std::string> automation_property(std::string_view name) const override;

  protected:
    void draw(engine::Canvas& canvas) override;

  private:
    engine::Rect2 local_box() const;

    Kind kind_;
    bool food_ = false;
    bool lit_ = false;
    double fill_ = 1.0;
};

}  // namespace game
