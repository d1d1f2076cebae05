#pragma once
// A small tag filled with one colour and lettered in white: the quest board's difficulty
// and deadline pills. The theme's "Chip" variation gives its padding, "ChipLabel" its font.

#include "engine/ui/panel_container.h"

#include <string>

namespace engine {
class Label;
}

namespace game {

class Pill : public engine::PanelContainer {
  public:
    static constexpr float RADIUS = 8.0f;
    static constexpr engine::Color TEXT_COLOR{1.0f, 1.0f, 1.0f};

    Pill(std::string name, std::string text, engine::Color color);

    engine::Label& label() const { return *label_; }
    engine::Color color() const { return color_; }

    void draw_control(engine::Canvas& canvas) override;

  private:
    engine::Label* label_ = nullptr;
    engine::Color color_;
};

}  // namespace game
