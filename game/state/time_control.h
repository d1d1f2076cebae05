#pragma once
// The app's game-wide time scale and its limit on fixed steps per frame, which only
// the day loop's catch-up changes. The App implements it through a thin adapter.

namespace game {

class TimeControl {
  public:
    virtual ~TimeControl() = default;
    virtual void set_time_scale(double scale) = 0;
    virtual double time_scale() const = 0;
    virtual void set_max_fixed_steps_per_frame(int steps) = 0;
    virtual int max_fixed_steps_per_frame() const = 0;
};

}  // namespace game
