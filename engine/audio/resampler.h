#pragma once
// Makes the copy of a sound that plays `pitch` times faster (and higher) at the
// same device rate.

#include "engine/audio/pcm_buffer.h"

namespace engine {

// Silence appended before resampling (times the pitch when above 1): SDL's stream holds back its
// last block (512 frames) and its filter's reach even when flushed, and without room after the
// sound its tail would be cut.
constexpr int RESAMPLE_PAD_MS = 50;
// Frames kept after the sound's own end, for the filter's ring-out.
constexpr int RESAMPLE_RING_FRAMES = 64;

// frames / pitch frames long (rounded up) plus the ring-out; an empty buffer for
// a pitch that is not a positive number or a format SDL cannot convert.
PcmBuffer resample(const PcmBuffer& source, double pitch);

}  // namespace engine
