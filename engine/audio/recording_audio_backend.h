#pragma once
// A mixer that plays nothing and remembers what it was asked: which clip on
// which channel and bus, at what gain and pitch. Channels stay busy until a
// test finishes them. Its "decoder" takes a file's bytes as raw 16-bit samples
// in the device's format, so a fixture's length in frames is bytes / 4 in stereo.

#include <map>

#include "engine/audio/audio_backend.h"

namespace engine {

class RecordingAudioBackend : public AudioBackend {
  public:
    struct Play {
        int channel = 0;
        std::string path;
        std::string bus;
        double gain = 0.0;
        double pitch = 1.0;
        int frames = 0;
    };

    // `device_present` false makes `open` fail, as on a machine without audio.
    explicit RecordingAudioBackend(bool device_present = true) : device_present_(device_present) {}

    bool open(AudioFormat wanted, int channel_count, std::string& error) override;
    void close() override {
        open_ = false;
        busy_.clear();
        music_file_.clear();
    }
    AudioFormat format() const override { return format_; }

    std::optional<PcmBuffer> decode(const std::vector<std::uint8_t>& bytes) override;
    std::shared_ptr<AudioClip> make_clip(std::string path, double pitch, PcmBuffer pcm) override;

    void group_channel(int channel, int group) override { groups_[channel] = group; }
    void play(const PlayRequest& request) override;
    void stop(int channel) override { busy_[channel] = false; }
    void set_gain(int channel, double gain) override { gains_[channel] = gain; }
    bool playing(int channel) const override;

    bool play_music(const std::filesystem::path& file, double gain) override;
    void stop_music() override { music_file_.clear(); }
    void set_music_gain(double gain) override { music_gain_ = gain; }
    bool music_playing() const override { return !music_file_.empty(); }

    void set_suspended(bool suspended) override { suspended_ = suspended; }
    bool suspended() const { return suspended_; }

    bool is_open() const { return open_; }
    int channel_count() const { return channel_count_; }
    const std::vector<Play>& plays() const { return plays_; }
    int decodes() const { return decodes_; }
    double gain(int channel) const;
    int group(int channel) const;
    const std::filesystem::path& music_file() const { return music_file_; }
    double music_gain() const { return music_gain_; }
    // The channel's sound comes to its end.
    void finish(int channel) { busy_[channel] = false; }

  private:
    bool device_present_;
    bool open_ = false;
    AudioFormat format_;
    int channel_count_ = 0;
    int decodes_ = 0;
    std::vector<Play> plays_;
    std::map<int, bool> busy_;
    std::map<int, double> gains_;
    std::map<int, int> groups_;
    std::filesystem::path music_file_;
    double music_gain_ = 0.0;
    bool suspended_ = false;
};

}  // namespace engine
