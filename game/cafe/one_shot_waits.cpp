/*
 * Counts stored callbacks down by frame time and runs the expired ones.
 */
#include "game/cafe/one_shot_waits.h"

#include <utility>

namespace game {

void OneShotWaits::after(double seconds, std::function<void()> step) {
    waits_.push_back({seconds, std::move(step)});
}

void OneShotWaits::advance(double dt) {
    std::vector<Wait> due;
    for (Wait& wait : waits_) wait.left -= dt;
    for (auto it = waits_.begin(); it != waits_.end();) {
        if (it->left > 0.0) {
            ++it;
            continue;
        }
        due.push_back(std::move(*it));
        it = waits_.erase(it);
    }
    // Due steps have already left waits_, so a step may call after() or clear() without disturbing
    // this loop.
    for (Wait& wait : due) wait.step();
}

}  // namespace game
