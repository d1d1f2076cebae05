/*
 * Stands in for a mixer by keeping its state in maps keyed by channel and a growing list of plays.
 * open() must succeed before decode(), play() or play_music() have an effect, while stops, gains
 * and groups are recorded even when closed. A channel turns busy in play() and stays so until it
 * is stopped, finished or the backend is closed.
 */
#include "engine/audio/recording_audio_backend.h"

#include <cstring>

namespace engine {

bool RecordingAudioBackend::open(AudioFormat wanted, int channel_count, std::string& error) {
    if (!device_present_) {
        error = "no audio device";
        return false;
    }
    format_ = wanted;
    channel_count_ = channel_count;
    open_ = true;
    return true;
}

std::optional<PcmBuffer> RecordingAudioBackend::decode(const std::vector<std::uint8_t>& bytes) {
    if (!open_ || bytes.empty()) return std::nullopt;
    // Counts decode attempts that got this far, so a test can tell a cached sound from one decoded
    // again.
    ++decodes_;
    PcmBuffer pcm;
    pcm.format = format_;
    size_t frame_bytes = sizeof(std::int16_t) * static_cast<size_t>(format_.channels);
    // Whole frames only: in stereo a frame is 4 bytes, so 10 bytes give 2 frames and the last 2
    // bytes are dropped.
    size_t frames = bytes.size() / frame_bytes;
    pcm.samples.resize(frames * static_cast<size_t>(format_.channels));
    std::memcpy(pcm.samples.data(), bytes.data(), frames * frame_bytes);
    return pcm;
}

std::shared_ptr<AudioClip> RecordingAudioBackend::make_clip(std::string path, double pitch,
                                                            PcmBuffer pcm) {
    return std::make_shared<AudioClip>(std::move(path), pitch, std::move(pcm));
}

void RecordingAudioBackend::play(const PlayRequest& request) {
    if (!open_ || !request.clip) return;
    busy_[request.channel] = true;
    gains_[request.channel] = request.gain;
    // Path and bus are copied, so the record stays valid after the clip and the request are gone.
    plays_.push_back(Play{request.channel, request.clip->path(), std::string(request.bus),
                          request.gain, request.clip->pitch(), request.clip->frames()});
}

bool RecordingAudioBackend::playing(int channel) const {
    auto found = busy_.find(channel);
    return found != busy_.end() && found->second;
}

// The file is not opened or looked for, so a path to nothing also counts as playing; an empty path
// does not.
bool RecordingAudioBackend::play_music(const std::filesystem::path& file, double gain) {
    if (!open_) return false;
    music_file_ = file;
    music_gain_ = gain;
    return true;
}

double RecordingAudioBackend::gain(int channel) const {
    auto found = gains_.find(channel);
    return found == gains_.end() ? 0.0 : found->second;
}

// -1 means the channel was never given a group.
int RecordingAudioBackend::group(int channel) const {
    auto found = groups_.find(channel);
    return found == groups_.end() ? -1 : found->second;
}

}  // namespace engine
