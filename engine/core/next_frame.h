#pragma once
// One step put off to the next frame, for work that reads what this frame's layout made
// (a page measuring its laid-out text). Asking again before it ran replaces the step:
// only the newest request runs, so an older measurement never lands over a newer one.
// The step dies with its owner node; keep the NextFrame as a member of that node.

#include <cstdint>
#include <functional>

namespace engine {

class Node;
class SceneTree;

class NextFrame {
  public:
    void request(SceneTree& tree, const Node* owner, std::function<void()> step);
    // The pending step, if any, will not run.
    void cancel() { pending_ = 0; }
    bool pending() const { return pending_ != 0; }

  private:
    std::uint64_t token_ = 0;
    std::uint64_t pending_ = 0;
};

}  // namespace engine
