/*
 * Counts time down for two situations: think paces the choice of tasks and clears the watch
 * timers, while watch adds up the time spent on one target and answers with a resend or, at the
 * timeout, a teleport.
 */
#include "game/cafe/pilot_watch.h"

namespace game {

bool PilotWatch::think(double dt) {
    stuck_ = 0.0;
    resend_left_ = 0.0;
    think_left_ -= dt;
    if (think_left_ > 0.0) return false;
    think_left_ = tuning.rethink_seconds;
    return true;
}

PilotWatch::Step PilotWatch::watch(std::optional<engine::Vec2> target, double dt) {
    if (!target) return Step::WAIT;
    if (!remembered_ || remembered_->distance_to(*target) > tuning.retarget_distance) {
        remembered_ = target;
        stuck_ = 0.0;
        // A countdown at zero makes this same call ask for a resend.
        resend_left_ = 0.0;
    }
    stuck_ += dt;
    if (stuck_ >= tuning.stuck_timeout) {
        stuck_ = 0.0;
        resend_left_ = 0.0;
        return Step::TELEPORT;
    }
    resend_left_ -= dt;
    if (resend_left_ > 0.0) return Step::WAIT;
    resend_left_ = tuning.repath_seconds;
    return Step::RESEND;
}

void PilotWatch::reset() {
    think_left_ = 0.0;
    stuck_ = 0.0;
    resend_left_ = 0.0;
    remembered_.reset();
}

}  // namespace game
