#pragma once
// The game's mixer, owned by the App: named buses, a pool of effect players
// with per-play pitch, a cache of sounds by content path, and one looping
// music stream. Nothing here pauses with the game: the music goes on under a
// paused tree. When the device cannot open, every call is quietly silent.

#include <memory>
#include <string>
#include <string_view>

#include "engine/audio/audio_backend.h"
#include "engine/audio/audio_buses.h"
#include "engine/audio/effect_pool.h"
#include "engine/audio/pitch_steps.h"
#include "engine/audio/sound_cache.h"

namespace engine {

class Content;

struct AudioConfig {
    AudioFormat format{44100, 2};
    int effect_players = 8;
    std::string effects_bus = "SFX";
    std::string music_bus = "Music";
    PitchSteps pitch_steps;
    StealPolicy steal = StealPolicy::OLDEST;
    // Off where the game looks for optional files (voices, notes) and expects many to be absent.
    bool log_missing_sounds = true;
};

class AudioEngine {
  public:
    AudioEngine(const Content& content, std::unique_ptr<AudioBackend> backend,
                AudioConfig config = {});
    ~AudioEngine();
    AudioEngine(const AudioEngine&) = delete;
    AudioEngine& operator=(const AudioEngine&) = delete;

    // False (and one log line) when there is no device; the game then runs silent.
    bool open();
    void close();
    bool is_open() const { return open_; }
    // While the app is in the background everything holds, music included;
    // a paused game is not a suspended mixer.
    void set_suspended(bool suspended);
    AudioBackend& backend() { return *backend_; }
    const AudioConfig& config() const { return config_; }

    // --- buses: "Master" always exists; the music and effects buses are made at start
    const AudioBuses& buses() const { return buses_; }
    void add_bus(std::string_view name, std::string_view send = AudioBuses::MASTER);
    void set_bus_volume_db(std::string_view name, double db);
    void set_bus_mute(std::string_view name, bool mute);

    // --- effects
    // The player used, or -1 when nothing plays (a missing file, no device).
    int play_effect(std::string_view path, double volume_db = 0.0, double pitch = 1.0);
    void stop_effects();
    EffectPool& effects() { return pool_; }
    SoundCache& sounds() { return cache_; }

    // --- music
    // Loops until stopped; the same track asked again goes on where it is.
    // False when the file is missing or does not play.
    bool play_music(std::string_view path, double volume_db = 0.0);
    void stop_music();
    bool music_playing() const;
    const std::string& music_path() const { return music_path_; }

  private:
    void apply_gains();
    double music_gain() const;

    const Content& content_;
    std::unique_ptr<AudioBackend> backend_;
    AudioConfig config_;
    AudioBuses buses_;
    SoundCache cache_;
    EffectPool pool_;
    bool open_ = false;
    std::string music_path_;
    double music_volume_db_ = 0.0;
};

}  // namespace engine
