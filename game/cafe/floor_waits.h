#pragma once
// The floor's one-shot waits (lingering, strolls, an observer's stay): each resumes its
// step once its time has run. They run whether or not the room is shown, so the step
// looks its guest up again and does nothing when the guest is gone.

#include <functional>
#include <vector>

namespace game {

class FloorWaits {
  public:
    void after(double seconds, std::function<void()> step);
    // Runs every wait whose time is up, in the order they fall due; a step may add waits.
    void advance(double dt);
    void clear() { waits_.clear(); }
    size_t size() const { return waits_.size(); }

  private:
    struct Wait {
        double left;
        std::function<void()> step;
    };
    std::vector<Wait> waits_;
};

}  // namespace game
