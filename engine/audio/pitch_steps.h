#pragma once
// Per-play pitch is served by resampled copies, so pitches are rounded to steps:
// a cent each (0.06 %), finer than an ear tells apart, so a small random spread of
// pitches still gives as many pitches as there are plays.

namespace engine {

struct PitchSteps {
    int per_octave = 1200;
    // Steps either side of 1.0; ±2400 at 1200 per octave is two octaves.
    int max_steps = 2400;

    // The nearest step of a playback-speed factor; 1.0, zero, negative or NaN → 0.
    int step_of(double pitch) const;
    // The factor a step plays at: 2^(step / per_octave).
    double pitch_of(int step) const;
    double quantise(double pitch) const { return pitch_of(step_of(pitch)); }
};

}  // namespace engine
