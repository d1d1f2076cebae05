#pragma once
// What the contact shadows of one world share: the point lights they lean away from,
// gathered by walking the whole tree at most once per scan interval for all of them
// together; a chance of their own that staggers their re-targets without touching the
// story's; and the picture of each outline's rings, made once for every shadow of it.

#include "engine/core/math.h"
#include "engine/core/rng.h"
#include "engine/render/texture.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace engine {
class Canvas;
class Clock;
class PointLight;
class SceneTree;
}  // namespace engine

namespace game {

class SharedShadows {
  public:
    static constexpr uint64_t SCAN_INTERVAL_MS = 500;

    struct RingPicture {
        engine::TextureRegion texture;  // invalid: the outline is drawn ring by ring
        engine::Vec2 corner;            // its top-left corner in the outline's space
    };

    // Without a clock every request gathers anew.
    explicit SharedShadows(const engine::Clock* clock = nullptr);

    // The lights of the tree as last gathered, gathered again once the interval is up.
    // A light freed since is left out.
    std::vector<const engine::PointLight*> lights(const engine::SceneTree& tree);
    engine::Rng& rng() { return rng_; }
    // Made on the canvas the first time an outline is asked for. Answered by value: a later
    // outline can move the stored ones.
    RingPicture ring_picture(const std::vector<engine::Vec2>& outline, engine::Vec2 centroid,
                             engine::Canvas& canvas);

  private:
    struct Seen {
        const engine::PointLight* light;
        std::weak_ptr<void> life;
    };
    struct Pictured {
        std::vector<engine::Vec2> outline;
        const engine::Canvas* canvas;
        RingPicture picture;
    };

    const engine::Clock* clock_;
    std::vector<Seen> seen_;
    bool gathered_ = false;
    uint64_t gathered_at_ms_ = 0;
    engine::Rng rng_{0x5ad0};
    std::vector<Pictured> pictures_;
};

}  // namespace game
