/*
 * Counts all waits down together and runs those that have reached zero, the most overdue first.
 */
#include "game/cafe/floor_waits.h"

#include <algorithm>
#include <utility>

namespace game {

void FloorWaits::after(double seconds, std::function<void()> step) {
    waits_.push_back({seconds, std::move(step)});
}

void FloorWaits::advance(double dt) {
    for (Wait& wait : waits_) wait.left -= dt;
    std::vector<Wait> due;
    for (auto it = waits_.begin(); it != waits_.end();) {
        if (it->left > 0.0) {
            ++it;
            continue;
        }
        due.push_back(std::move(*it));
        it = waits_.erase(it);
    }
    std::stable_sort(due.begin(), due.end(),
                     [](const Wait& a, const Wait& b) { return a.left < b.left; });
    // The due waits have already left waits_, so a step may add or clear waits without disturbing
    // this loop.
    for (Wait& wait : due) wait.step();
}

}  // namespace game
