#pragma once
// Photo mode's round shutter: its drawn picture in the state it is in (resting, under
// the pointer, held), at the picture's own size and never stretched, with no plate.

#include "engine/ui/button.h"

#include <string>

namespace game {

class ShutterButton : public engine::Button {
  public:
    static constexpr const char* PICTURE = "assets/sprites/photo/shutter.png";
    static constexpr const char* HOVER_PICTURE = "assets/sprites/photo/shutter_hover.png";
    static constexpr const char* HELD_PICTURE = "assets/sprites/photo/shutter_pressed.png";
    static constexpr float SIZE = 64.0f;

    explicit ShutterButton(std::string name = "Shutter");

    void hover_changed(bool hovered) override;
    void draw_control(engine::Canvas& canvas) override;

  private:
    bool hovered_ = false;
};

}  // namespace game
