#pragma once
// The app's comings and goings as the game hears them. "Background" means the
// loop is suspended (a phone app sent away, a hidden browser tab); a minimised
// desktop window keeps running and sends nothing. Services hold this rather
// than the App, so their tests can send the notices themselves.

#include "engine/core/signal.h"

namespace engine {

class Lifecycle {
  public:
    // Wall-clock Unix seconds at which the loop stopped.
    Signal<double> background_entered;
    // Wall-clock Unix seconds at which it runs again.
    Signal<double> foreground_entered;

    bool in_background() const { return in_background_; }

    // Each notice goes out once per change: a repeated one is ignored.
    void enter_background(double wall_seconds) {
        if (in_background_) return;
        in_background_ = true;
        background_entered.emit(wall_seconds);
    }
    void enter_foreground(double wall_seconds) {
        if (!in_background_) return;
        in_background_ = false;
        foreground_entered.emit(wall_seconds);
    }

  private:
    bool in_background_ = false;
};

}  // namespace engine
