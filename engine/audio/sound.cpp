#include "engine/audio/sound.h"

#include "engine/audio/audio_backend.h"
#include "engine/audio/resampler.h"

namespace engine {

std::shared_ptr<const AudioClip> Sound::at_pitch(double pitch, const PitchSteps& steps,
                                                 AudioBackend& backend) {
    int step = steps.step_of(pitch);
    if (step == 0) return original_;
    auto found = copies_.find(step);
    if (found != copies_.end()) return found->second;
    double quantised = steps.pitch_of(step);
    PcmBuffer pcm = resample(original_->pcm(), quantised);
    if (pcm.samples.empty()) return original_;
    auto copy = backend.make_clip(original_->path(), quantised, std::move(pcm));
    if (!copy) return original_;
    copies_.emplace(step, copy);
    return copy;
}

}  // namespace engine
