#pragma once
// When the avatar's feet sound: every STEP_DISTANCE pixels walked, and at once on the
// first step after standing still.

namespace game {

class Footsteps {
  public:
    static constexpr double STEP_DISTANCE = 34.0;
    // Less than this in a step counts as standing still.
    static constexpr double STANDING = 0.1;

    // After each physics step, with the distance it covered: true when a footstep sounds.
    bool step(double covered);
    double since_last() const { return since_last_; }

  private:
    double since_last_ = STEP_DISTANCE;
};

}  // namespace game
