/*
 * Declares the backend that owns the SDL audio device and at most one loaded music track. open()
 * and close() bracket the device's use, and the destructor closes whatever is still open.
 */
#pragma once
// The real mixer: SDL2_mixer channels for effects and a streamed Mix_Music for
// the music. Headless runs need SDL_AUDIODRIVER=dummy before `open`.

#include "engine/audio/audio_backend.h"

// The struct behind SDL_mixer's Mix_Music, declared here so that includers need no SDL headers.
struct _Mix_Music;

namespace engine {

class SdlAudioBackend : public AudioBackend {
  public:
    SdlAudioBackend() = default;
    ~SdlAudioBackend() override;
    // A copy would hold the same music pointer and close the same device a second time.
    SdlAudioBackend(const SdlAudioBackend&) = delete;
    SdlAudioBackend& operator=(const SdlAudioBackend&) = delete;

    bool open(AudioFormat wanted, int channel_count, std::string& error) override;
    void close() override;
    AudioFormat format() const override { return format_; }

    std::optional<PcmBuffer> decode(const std::vector<std::uint8_t>& bytes) override;
    std::shared_ptr<AudioClip> make_clip(std::string path, double pitch, PcmBuffer pcm) override;

    void group_channel(int channel, int group) override;
    void play(const PlayRequest& request) override;
    void stop(int channel) override;
    void set_gain(int channel, double gain) override;
    bool playing(int channel) const override;

    bool play_music(const std::filesystem::path& file, double gain) override;
    void stop_music() override;
    void set_music_gain(double gain) override;
    bool music_playing() const override;

    void set_suspended(bool suspended) override;

  private:
    bool opened_ = false;
    // What the device granted in open(), not what was asked for; close() leaves it unchanged.
    AudioFormat format_;
    // Owned; null while no track is loaded, and released by stop_music().
    _Mix_Music* music_ = nullptr;
};

}  // namespace engine
