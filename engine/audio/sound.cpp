/*
 * Returns a sound at a requested pitch by building resampled clips on demand and keeping them by
 * step.
 */
#include "engine/audio/sound.h"

#include "engine/audio/audio_backend.h"
#include "engine/audio/resampler.h"

#include <algorithm>

namespace engine {

std::shared_ptr<const AudioClip> Sound::at_pitch(double pitch, const PitchSteps& steps,
                                                 AudioBackend& backend) {
    int step = steps.step_of(pitch);
    if (step == 0) return original_;
    auto found = copies_.find(step);
    if (found != copies_.end()) {
        found->second.used = ++uses_;
        return found->second.clip;
    }
    // The copy is made at the step's exact pitch, not the one asked for, so it fits each later
    // request that rounds to the same step.
    double quantised = steps.pitch_of(step);
    PcmBuffer pcm = resample(original_->pcm(), quantised);
    if (pcm.samples.empty()) return original_;
    auto copy = backend.make_clip(original_->path(), quantised, std::move(pcm));
    if (!copy) return original_;
    if (static_cast<int>(copies_.size()) >= MAX_COPIES) {
        auto stalest = std::min_element(copies_.begin(), copies_.end(), [](auto& a, auto& b) {
            return a.second.used < b.second.used;
        });
        // Only the map's reference goes; a player still holding the evicted clip can finish it.
        copies_.erase(stalest);
    }
    copies_.emplace(step, Copy{copy, ++uses_});
    return copy;
}

}  // namespace engine
