#pragma once
// One keepsake on the memory page: its picture (or "🎁") drawn tilted about its centre by
// the item's fixed tilt. Only the left and right buttons act on it; the wheel and the
// middle button pass it by, so they can never wipe its saved spot.

#include "engine/render/texture.h"
#include "engine/ui/control.h"

#include <functional>
#include <string>

namespace game {

class KeepsakeSticker : public engine::Control {
  public:
    static constexpr float CIRCLE = 52.0f;

    // `pressed` gets the item id and the button, left or right.
    KeepsakeSticker(std::string item_id, engine::TextureRegion picture, int tilt_degrees,
                    std::function<void(const std::string&, int)> pressed);

    const std::string& item_id() const { return item_id_; }
    int tilt() const { return tilt_; }
    bool gui_input(const engine::InputEvent& event) override;
    void draw_control(engine::Canvas& canvas) override;

  private:
    std::string item_id_;
    engine::TextureRegion picture_;
    int tilt_ = 0;
    std::function<void(const std::string&, int)> pressed_;
};

}  // namespace game
