/*
 * Maps a playback speed to a whole step on a logarithmic scale and back, so nearby pitches share
 * one step.
 */
#include "engine/audio/pitch_steps.h"

#include <algorithm>
#include <cmath>

namespace engine {

int PitchSteps::step_of(double pitch) const {
    if (!(pitch > 0.0) || !std::isfinite(pitch) || per_octave <= 0) return 0;
    // At 1200 per octave, 2.0 gives 1200 and 1.5 gives 702; 8.0 gives 3600, which the clamp cuts
    // to 2400 by default.
    double step = std::round(std::log2(pitch) * per_octave);
    step = std::clamp(step, -static_cast<double>(max_steps), static_cast<double>(max_steps));
    return static_cast<int>(step);
}

double PitchSteps::pitch_of(int step) const {
    if (per_octave <= 0) return 1.0;
    return std::exp2(static_cast<double>(step) / per_octave);
}

}  // namespace engine
