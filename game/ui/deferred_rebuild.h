#pragma once
// A panel's rebuild asked for at the end of the frame: a press on one of its controls
// finishes before those controls are rebuilt, and several changes in one frame make one
// rebuild. Outside a tree the rebuild runs at once.

#include <functional>

namespace engine {
class Node;
}

namespace game {

class DeferredRebuild {
  public:
    // `rebuild` runs only while `owner` lives; the owner holds this.
    void queue(engine::Node& owner, std::function<void()> rebuild);

  private:
    bool queued_ = false;
};

}  // namespace game
