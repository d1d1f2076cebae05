#pragma once
// A countdown the scene tree runs (see SceneTree::create_timer). The tree keeps
// it until it times out (one-shot), is stopped, or its owner node dies.

#include <cstdint>
#include <memory>

#include "engine/core/signal.h"

namespace engine {

class Node;

class Timer {
  public:
    Timer(double seconds, const Node* owner, bool process_always, bool one_shot);

    Signal<> timeout;

    double time_left() const { return time_left_; }
    double wait_time() const { return wait_time_; }
    bool is_one_shot() const { return one_shot_; }
    bool is_stopped() const { return stopped_; }
    void stop() { stopped_ = true; }

  private:
    friend class SceneTree;

    double wait_time_;
    double time_left_;
    const Node* owner_;
    std::weak_ptr<void> owner_life_;
    bool process_always_;
    bool one_shot_;
    bool stopped_ = false;
    uint64_t first_frame_ = 0;
};

}  // namespace engine
