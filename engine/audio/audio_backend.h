#pragma once
// What the audio engine needs of a mixer: numbered effect channels, one looping
// music stream and a decoder. SDL2_mixer plays for real; a recording back end
// stands in for tests.

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/audio/pcm_buffer.h"

namespace engine {

struct PlayRequest {
    int channel = 0;
    std::shared_ptr<const AudioClip> clip;
    std::string_view bus;
    // Linear, the player's volume times its bus chain; the mixer caps it at 1.
    double gain = 1.0;
};

class AudioBackend {
  public:
    virtual ~AudioBackend() = default;

    // `wanted` may be changed by the device; `format()` tells what it became.
    virtual bool open(AudioFormat wanted, int channel_count, std::string& error) = 0;
    virtual void close() = 0;
    virtual AudioFormat format() const = 0;

    // WAV, OGG or MP3 bytes into the device's format; empty when they don't decode.
    virtual std::optional<PcmBuffer> decode(const std::vector<std::uint8_t>& bytes) = 0;
    virtual std::shared_ptr<AudioClip> make_clip(std::string path, double pitch, PcmBuffer pcm) = 0;

    // Channel groups are the mixer's view of buses.
    virtual void group_channel(int channel, int group) = 0;
    // Stops whatever the channel played and starts the clip from its beginning.
    virtual void play(const PlayRequest& request) = 0;
    virtual void stop(int channel) = 0;
    virtual void set_gain(int channel, double gain) = 0;
    virtual bool playing(int channel) const = 0;

    // Streams the file from disk, looping for ever.
    virtual bool play_music(const std::filesystem::path& file, double gain) = 0;
    virtual void stop_music() = 0;
    virtual void set_music_gain(double gain) = 0;
    virtual bool music_playing() const = 0;

    // Holds every channel and the music where they are, or lets them go on.
    virtual void set_suspended(bool suspended) = 0;
};

}  // namespace engine
