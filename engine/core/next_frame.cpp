#include "engine/core/next_frame.h"

#include "engine/core/scene_tree.h"
#include "engine/core/timer.h"

namespace engine {

// A timer's first tick is on the frame after it was made, after that frame's layout.
void NextFrame::request(SceneTree& tree, const Node* owner, std::function<void()> step) {
    const std::uint64_t token = ++token_;
    pending_ = token;
    tree.create_timer(0.0, owner)->timeout.connect([this, token, step = std::move(step)] {
        if (pending_ != token) return;
        pending_ = 0;
        step();
    });
}

}  // namespace engine
