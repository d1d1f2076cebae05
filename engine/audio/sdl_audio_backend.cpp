/*
 * Drives SDL2_mixer: effects are chunks on numbered channels, music is a single looping stream.
 * open() starts the audio subsystem and records the format the device really has; decoded sounds
 * are converted to that format, and clips play from those samples without another conversion.
 * Calls that need the device do nothing or report failure until open() succeeds and again after
 * close().
 */
#include "engine/audio/sdl_audio_backend.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <cstring>

namespace engine {

namespace {

// Small enough for a prompt click, large enough not to stutter in a browser.
constexpr int CHUNK_FRAMES = 1024;

// Scales to SDL_mixer's 0 to 128: 0.5 gives 64, anything above 1.0 stays at 128, and zero,
// negative or NaN gives 0.
int mixer_volume(double gain) {
    if (!(gain > 0.0)) return 0;
    return static_cast<int>(std::lround(std::min(gain, 1.0) * MIX_MAX_VOLUME));
}

// The chunk plays straight from the clip's own samples.
class SdlClip : public AudioClip {
  public:
    SdlClip(std::string path, double pitch, PcmBuffer pcm)
        : AudioClip(std::move(path), pitch, std::move(pcm)) {
        auto& samples = pcm_mut().samples;
        if (samples.empty()) return;
        // The chunk borrows the vector's memory and nothing is converted, so the samples must
        // already be in the device format and must not be resized while the chunk exists.
        chunk_ = Mix_QuickLoad_RAW(reinterpret_cast<Uint8*>(samples.data()),
                                   static_cast<Uint32>(samples.size() * sizeof(samples[0])));
    }
    // Runs before the base class releases the samples. Mix_FreeChunk first halts any channel still
    // playing the chunk, and leaves the borrowed memory alone.
    ~SdlClip() override {
        if (chunk_) Mix_FreeChunk(chunk_);
    }
    Mix_Chunk* chunk() const { return chunk_; }

  private:
    // Stays null for a clip without samples, which play() then skips.
    Mix_Chunk* chunk_ = nullptr;
};

}  // namespace

SdlAudioBackend::~SdlAudioBackend() {
    close();
}

bool SdlAudioBackend::open(AudioFormat wanted, int channel_count, std::string& error) {
    if (opened_) return true;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        error = std::string("no audio: ") + SDL_GetError();
        return false;
    }
    // Without these, OGG and MP3 files may not decode; WAV always does.
    Mix_Init(MIX_INIT_OGG | MIX_INIT_MP3);
    if (Mix_OpenAudio(wanted.rate, AUDIO_S16SYS, wanted.channels, CHUNK_FRAMES) != 0) {
        // The message is read before the teardown calls, which could replace it.
        error = std::string("cannot open the audio device: ") + Mix_GetError();
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    int rate = 0, channels = 0;
    Uint16 format = 0;
    // The device may settle on another rate or channel count than was asked for, so the real
    // values are read back.
    Mix_QuerySpec(&rate, &format, &channels);
    // PcmBuffer holds 16-bit samples, so any other layout would be misread by decode() and the
    // clips.
    if (format != AUDIO_S16SYS) {
        error = "the audio device refused 16-bit samples";
        Mix_CloseAudio();
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    format_ = AudioFormat{rate, channels};
    Mix_AllocateChannels(channel_count);
    opened_ = true;
    return true;
}

// Undoes open() in reverse. Music is halted and freed while the mixer is still open, and the flag
// turns a second call, such as the one from the destructor, into a no-op.
void SdlAudioBackend::close() {
    if (!opened_) return;
    stop_music();
    Mix_HaltChannel(-1);
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    opened_ = false;
}

std::optional<PcmBuffer> SdlAudioBackend::decode(const std::vector<std::uint8_t>& bytes) {
    if (!opened_ || bytes.empty()) return std::nullopt;
    // The reader only borrows the bytes, which is enough because decoding finishes within this
    // call.
    SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    if (!rw) return std::nullopt;
    // The 1 hands the reader to SDL_mixer, which closes it even when loading fails. The chunk
    // comes back converted to the device format.
    Mix_Chunk* chunk = Mix_LoadWAV_RW(rw, 1);
    if (!chunk) return std::nullopt;
    PcmBuffer pcm;
    pcm.format = format_;
    // alen counts bytes, so 4096 bytes become 2048 samples over all channels.
    pcm.samples.resize(chunk->alen / sizeof(std::int16_t));
    std::memcpy(pcm.samples.data(), chunk->abuf, pcm.samples.size() * sizeof(std::int16_t));
    Mix_FreeChunk(chunk);
    return pcm;
}

std::shared_ptr<AudioClip> SdlAudioBackend::make_clip(std::string path, double pitch,
                                                      PcmBuffer pcm) {
    return std::make_shared<SdlClip>(std::move(path), pitch, std::move(pcm));
}

void SdlAudioBackend::group_channel(int channel, int group) {
    if (opened_) Mix_GroupChannel(channel, group);
}

void SdlAudioBackend::play(const PlayRequest& request) {
    if (!opened_) return;
    // Halting comes first, so a request without a playable clip still silences what the channel
    // had.
    Mix_HaltChannel(request.channel);
    // Gives null for an empty pointer and for a clip that another backend made.
    auto* clip = dynamic_cast<const SdlClip*>(request.clip.get());
    if (!clip || !clip->chunk()) return;
    // Set before the start, so the sound does not begin at the channel's previous volume.
    Mix_Volume(request.channel, mixer_volume(request.gain));
    Mix_PlayChannel(request.channel, clip->chunk(), 0);
}

void SdlAudioBackend::stop(int channel) {
    if (opened_) Mix_HaltChannel(channel);
}

void SdlAudioBackend::set_gain(int channel, double gain) {
    if (opened_) Mix_Volume(channel, mixer_volume(gain));
}

// Mix_Playing counts paused channels too, so effects held by set_suspended() still keep their
// players busy.
bool SdlAudioBackend::playing(int channel) const {
    return opened_ && Mix_Playing(channel) != 0;
}

bool SdlAudioBackend::play_music(const std::filesystem::path& file, double gain) {
    if (!opened_) return false;
    // The old track is freed before the new one loads, so a failed load leaves no music at all.
    stop_music();
    music_ = Mix_LoadMUS(file.string().c_str());
    if (!music_) return false;
    Mix_VolumeMusic(mixer_volume(gain));
    // -1 loops without end. If the start fails, the loaded track is freed, so music_ is not left
    // pointing at a track that never played.
    if (Mix_PlayMusic(music_, -1) != 0) {
        stop_music();
        return false;
    }
    return true;
}

void SdlAudioBackend::stop_music() {
    if (!music_) return;
    Mix_HaltMusic();
    Mix_FreeMusic(music_);
    music_ = nullptr;
}

void SdlAudioBackend::set_music_gain(double gain) {
    if (opened_) Mix_VolumeMusic(mixer_volume(gain));
}

bool SdlAudioBackend::music_playing() const {
    return music_ && Mix_PlayingMusic() != 0;
}

// -1 addresses all effect channels; music needs its own calls. Positions are kept, so everything
// goes on from where it was held.
void SdlAudioBackend::set_suspended(bool suspended) {
    if (!opened_) return;
    if (suspended) {
        Mix_Pause(-1);
        Mix_PauseMusic();
    } else {
        Mix_Resume(-1);
        Mix_ResumeMusic();
    }
}

}  // namespace engine
