/*
 * Folds the rebuilds asked for in one frame into one deferred call, which runs the first callback
 * queued.
 */
#include "game/ui/deferred_rebuild.h"

#include "engine/core/node.h"
#include "engine/core/scene_tree.h"

#include <utility>

namespace game {

void DeferredRebuild::queue(engine::Node& owner, std::function<void()> rebuild) {
    engine::SceneTree* scene = owner.tree();
    if (!scene) return rebuild();
    if (std::exchange(queued_, true)) return;
    scene->call_deferred([this, alive = owner.life_token(), rebuild = std::move(rebuild)] {
        // Tested before any member is touched: this object goes with its owner.
        if (alive.expired()) return;
        // Cleared first, so a rebuild that queues another is not swallowed.
        queued_ = false;
        rebuild();
    });
}

}  // namespace game
