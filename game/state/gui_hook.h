#pragma once
// Finds the tree's Gui for a service that listens to every control: now if it
// is there, or the moment one enters the tree.

#include "engine/core/signal.h"

#include <functional>

namespace engine {
class Gui;
class SceneTree;
}  // namespace engine

namespace game {

class GuiHook {
  public:
    using Attach = std::function<void(engine::Gui&)>;

    // `attach` runs once, for the first Gui found.
    void watch(engine::SceneTree& tree, Attach attach);

  private:
    void found(engine::Gui& gui);

    Attach attach_;
    engine::Gui* gui_ = nullptr;
    engine::ScopedConnection waiting_;
};

}  // namespace game
