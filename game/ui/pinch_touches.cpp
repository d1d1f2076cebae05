/*
 * Turns touch events into zoom factors. Presses and releases keep the list of held fingers; a drag
 * moves one of them, then divides the present distance between the first two by the distance
 * stored at the drag before.
 */
#include "game/ui/pinch_touches.h"

#include <algorithm>

namespace game {

namespace {

// Spreads below this are fingers on top of each other: no ratio to speak of.
constexpr float MIN_SPREAD = 1.0f;

}  // namespace

void PinchTouches::press(int index, engine::Vec2 at) {
    auto it = std::find_if(touches_.begin(), touches_.end(),
                           [index](const auto& t) { return t.first == index; });
    if (it != touches_.end()) {
        it->second = at;
    } else {
        touches_.emplace_back(index, at);
    }
}

void PinchTouches::release(int index) {
    auto it = std::find_if(touches_.begin(), touches_.end(),
                           [index](const auto& t) { return t.first == index; });
    if (it == touches_.end()) return;
    // Another pair spreads from another distance.
    if (it - touches_.begin() < 2) last_spread_.reset();
    touches_.erase(it);
}

std::optional<float> PinchTouches::drag(int index, engine::Vec2 at) {
    auto it = std::find_if(touches_.begin(), touches_.end(),
                           [index](const auto& t) { return t.first == index; });
    if (it == touches_.end()) return std::nullopt;
    it->second = at;
    if (touches_.size() < 2) return std::nullopt;
    const float now = spread();
    // Stored before the checks below, so a pair's first drag gives no factor and just sets the
    // base. Spreads of 100 and then 120 give 1.2.
    const std::optional<float> last = std::exchange(last_spread_, now);
    if (!last || *last < MIN_SPREAD || now < MIN_SPREAD) return std::nullopt;
    return now / *last;
}

void PinchTouches::clear() {
    touches_.clear();
    last_spread_.reset();
}

// Needs two held touches; drag() tests the count before it calls this.
float PinchTouches::spread() const {
    return (touches_[0].second - touches_[1].second).length();
}

}  // namespace game
