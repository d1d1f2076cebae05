#pragma once
// The comfort and stamina bars of the display's plates: a dark track and a fill. The
// comfort bar grows from a centre line either way; the stamina bar from its left end.

#include "engine/ui/control.h"
#include "game/ui/hud_bars.h"

#include <optional>

namespace game {

class HudBar : public engine::Control {
  public:
    enum class Growth { FROM_CENTRE, FROM_LEFT };

    HudBar(std::string name, Growth growth);

    // Nothing: only the track (and the centre line) shows.
    void set_fill(std::optional<BarFill> fill);
    const std::optional<BarFill>& fill() const { return fill_; }

  protected:
    void draw_control(engine::Canvas& canvas) override;

  private:
    Growth growth_;
    std::optional<BarFill> fill_;
};

}  // namespace game
