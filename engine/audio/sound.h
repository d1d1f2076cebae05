#pragma once
// One loaded sound file and its resampled copies, made on first use for each
// pitch step; the few used last are kept (a player holds the one it plays).

#include <cstdint>
#include <map>
#include <memory>

#include "engine/audio/audio_clip.h"
#include "engine/audio/pitch_steps.h"

namespace engine {

class AudioBackend;

class Sound {
  public:
    // Copies kept; random pitches rarely repeat, fixed ones always hit.
    static constexpr int MAX_COPIES = 8;

    explicit Sound(std::shared_ptr<const AudioClip> original) : original_(std::move(original)) {}

    const AudioClip& original() const { return *original_; }
    // The copy for `pitch` rounded to a step; the original at step 0, or when
    // the copy cannot be made.
    std::shared_ptr<const AudioClip> at_pitch(double pitch, const PitchSteps& steps,
                                              AudioBackend& backend);
    // Resampled copies made so far.
    int copies() const { return static_cast<int>(copies_.size()); }

  private:
    struct Copy {
        std::shared_ptr<const AudioClip> clip;
        std::uint64_t used = 0;
    };

    std::shared_ptr<const AudioClip> original_;
    std::map<int, Copy> copies_;
    std::uint64_t uses_ = 0;
};

}  // namespace engine
