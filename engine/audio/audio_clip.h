#pragma once
// A sound ready to play at one pitch; a back end derives from it to keep its own
// handle next to the samples it plays.

#include <string>

#include "engine/audio/pcm_buffer.h"

namespace engine {

class AudioClip {
  public:
    AudioClip(std::string path, double pitch, PcmBuffer pcm)
        : path_(std::move(path)), pitch_(pitch), pcm_(std::move(pcm)) {}
    virtual ~AudioClip() = default;
    AudioClip(const AudioClip&) = delete;
    AudioClip& operator=(const AudioClip&) = delete;

    // The content path it was loaded from.
    const std::string& path() const { return path_; }
    // The quantised playback-speed factor it was resampled for.
    double pitch() const { return pitch_; }
    const PcmBuffer& pcm() const { return pcm_; }
    int frames() const { return pcm_.frames(); }

  protected:
    PcmBuffer& pcm_mut() { return pcm_; }

  private:
    std::string path_;
    double pitch_;
    PcmBuffer pcm_;
};

}  // namespace engine
