#pragma once
// The brew meter as the order board and the minigames drive it: they set everything it
// shows, and it only draws. Implemented by BrewMeter (game/ui).

#include "game/cafe/meter_band.h"

#include <string>
#include <vector>

namespace game {

class BrewMeterView {
  public:
    virtual ~BrewMeterView() = default;

    // One "pending" band from lo to hi with the three-star core, on the temperature bar.
    virtual void configure(double lo, double hi) = 0;
    // Free bands, bar style and end captions; the ghost and the fill stay as they were.
    virtual void configure_prep(const std::vector<MeterBand>& bands, const std::string& style,
                                const std::string& left, const std::string& right) = 0;
    virtual void set_value(double value) = 0;
    virtual void set_stopped(bool stopped) = 0;
    // Below 0 hides it.
    virtual void set_ghost(double value) = 0;
    // The progress track's share, 0 to 1; below 0 hides it.
    virtual void set_fill(double fraction) = 0;
    virtual void set_meter_opacity(float opacity) = 0;
};

}  // namespace game
