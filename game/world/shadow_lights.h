#pragma once
// The point lights every contact shadow of a world leans away from: gathered by
// walking the whole tree, at most once per scan interval for all of them together, and
// a chance of their own that staggers their re-targets without touching the story's.

#include "engine/core/rng.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace engine {
class Clock;
class PointLight;
class SceneTree;
}  // namespace engine

namespace game {

class ShadowLights {
  public:
    static constexpr uint64_t SCAN_INTERVAL_MS = 500;

    // Without a clock every request gathers anew.
    explicit ShadowLights(const engine::Clock* clock = nullptr);

    // The lights of the tree as last gathered, gathered again once the interval is up.
    // A light freed since is left out.
    std::vector<const engine::PointLight*> lights(const engine::SceneTree& tree);
    engine::Rng& rng() { return rng_; }

  private:
    struct Seen {
        const engine::PointLight* light;
        std::weak_ptr<void> life;
    };

    const engine::Clock* clock_;
    std::vector<Seen> seen_;
    bool gathered_ = false;
    uint64_t gathered_at_ms_ = 0;
    engine::Rng rng_{0x5ad0};
};

}  // namespace game
