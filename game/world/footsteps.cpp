/*
 * Adds up walked distance until a footstep is due; standing still fills the count in advance.
 */
#include "game/world/footsteps.h"

namespace game {

bool Footsteps::step(double covered) {
    if (covered < STANDING) {
        since_last_ = STEP_DISTANCE;
        return false;
    }
    since_last_ += covered;
    if (since_last_ < STEP_DISTANCE) return false;
    // Distance beyond the step length is dropped, not carried over.
    since_last_ = 0.0;
    return true;
}

}  // namespace game
