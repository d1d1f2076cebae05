#pragma once
// Per-play pitch is served by resampled copies, so pitches are rounded to a
// few steps per octave: nearby requests share one copy.

namespace engine {

struct PitchSteps {
    int per_octave = 24;
    // Steps either side of 1.0; ±48 at 24 per octave is two octaves.
    int max_steps = 48;

    // The nearest step of a playback-speed factor; 1.0, zero, negative or NaN → 0.
    int step_of(double pitch) const;
    // The factor a step plays at: 2^(step / per_octave).
    double pitch_of(int step) const;
    double quantise(double pitch) const { return pitch_of(step_of(pitch)); }
};

}  // namespace engine
