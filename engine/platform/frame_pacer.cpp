/*
 * Keeps one deadline, next_, and moves it a period on per call.
 */
#include "engine/platform/frame_pacer.h"

namespace engine {

double FramePacer::wait(double now, FramePace pace) {
    const double period = pace == FramePace::SHOWN     ? SHOWN_FRAME_SECONDS
                          : pace == FramePace::RESTING ? RESTING_FRAME_SECONDS
                                                       : HIDDEN_FRAME_SECONDS;
    // The last test drops a deadline left from a slower pace, up to 0.1 s away.
    if (next_ < 0.0 || now >= next_ || next_ - now > period) {
        next_ = now + period;
        return 0.0;
    }
    const double rest = next_ - now;
    next_ += period;
    return rest;
}

}  // namespace engine
