#pragma once
// The App's time scale and step limit as the day loop's catch-up reaches them.

#include "engine/platform/app.h"
#include "game/state/time_control.h"

namespace game {

class AppTimeControl : public TimeControl {
  public:
    explicit AppTimeControl(engine::App& app) : app_(app) {}
    void set_time_scale(double scale) override { app_.set_time_scale(scale); }
    double time_scale() const override { return app_.time_scale(); }
    void set_max_fixed_steps_per_frame(int steps) override {
        app_.set_max_fixed_steps_per_frame(steps);
    }
    int max_fixed_steps_per_frame() const override { return app_.max_fixed_steps_per_frame(); }

  private:
    engine::App& app_;
};

}  // namespace game
