#pragma once
// One-shot waits driven by a frame's time: each resumes its step once its time has run.
// The service floor's lingering, strolls and observer stays use them, and so do the
// order board's pauses between its phases.

#include <functional>
#include <vector>

namespace game {

class OneShotWaits {
  public:
    void after(double seconds, std::function<void()> step);
    // Runs every wait whose time is up, in the order they were set; a step may set
    // another, which runs from the next advance on.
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
