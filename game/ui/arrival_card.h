#pragma once
// One card of the display's arrival column: a side-room guest's portrait, name and the
// room it is in. Named after the guest; a left press asks to go to the card's room.

#include "engine/ui/panel_container.h"

#include <functional>
#include <string>

namespace engine {
class Label;
}

namespace game {

class ArrivalCard : public engine::PanelContainer {
  public:
    static constexpr float PORTRAIT_SIZE = 32.0f;

    ArrivalCard(const std::string& guest_id, const std::string& name, const std::string& portrait,
                std::function<void()> pressed);

    // The room line and the tooltip, both naming where the guest is now.
    void show_room(const std::string& room_line, const std::string& tooltip);
    engine::Label* room_line() const { return room_; }

    bool gui_input(const engine::InputEvent& event) override;

  private:
    engine::Label* room_ = nullptr;
    std::function<void()> pressed_;
};

}  // namespace game
