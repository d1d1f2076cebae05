/*
 * A small state machine stepped once per physics step. Lost time builds up into strikes, enough
 * strikes start a sidestep, and headway wipes both. With the default tuning, a walker stuck from
 * the start gets REPATH at 0.7 s, SIDESTEP at 1.4 s and REPATH again 0.45 s later.
 */
#include "game/world/stall_watch.h"

namespace game {

namespace {
// Sixty steps of 1/60 s add up to a hair under a second.
constexpr double SUM_SLACK = 1e-9;
}  // namespace

StallWatch::Action StallWatch::step(double covered, double speed, double dt,
                                    const StallTuning& tuning) {
    // Headway is not judged during a sidestep; only its time runs down.
    if (sidestepping()) {
        sidestep_left_ -= dt;
        if (sidestep_left_ > SUM_SLACK) return Action::NONE;
        sidestep_left_ = 0.0;
        return Action::REPATH;
    }
    // At speed 100 and a step of 1/60 s, the default share asks for 0.5 units. A speed of zero
    // counts as headway, since 0 >= 0.
    if (covered >= tuning.progress_fraction * speed * dt) {
        stalled_ = 0.0;
        strikes_ = 0;
        return Action::NONE;
    }
    stalled_ += dt;
    if (stalled_ + SUM_SLACK < tuning.repath_seconds) return Action::NONE;
    stalled_ = 0.0;
    if (++strikes_ < tuning.strikes_before_sidestep) return Action::REPATH;
    strikes_ = 0;
    sign_ = -sign_;
    sidestep_left_ = tuning.sidestep_duration;
    return Action::SIDESTEP;
}

void StallWatch::clear() {
    stalled_ = 0.0;
    strikes_ = 0;
    sidestep_left_ = 0.0;
}

}  // namespace game
