/*
 * Joins the bus levels, the sound cache, the pool of effect players and one music stream over a
 * single backend. Bus levels may be set at any time, but playing needs a successful open(); until
 * then play calls fail quietly. Each bus change goes through apply_gains(), which pushes fresh
 * gains to the sounds already playing.
 */
#include "engine/audio/audio_engine.h"

#include "engine/audio/decibels.h"
#include "engine/core/log.h"
#include "engine/io/content.h"

namespace engine {

AudioEngine::AudioEngine(const Content& content, std::unique_ptr<AudioBackend> backend,
                         AudioConfig config)
    : content_(content),
      backend_(std::move(backend)),
      config_(std::move(config)),
      cache_(content, *backend_, config_.log_missing_sounds),
      pool_(*backend_, config_.effects_bus, 0, config_.effect_players, config_.steal) {
    // Created right after "Master", so with two distinct new names music gets index 1 and effects
    // index 2; open() passes the effects index on as the mixer group.
    buses_.add(config_.music_bus);
    buses_.add(config_.effects_bus);
}

AudioEngine::~AudioEngine() {
    close();
}

bool AudioEngine::open() {
    if (open_) return true;
    std::string error;
    if (!backend_->open(config_.format, pool_.size(), error)) {
        log_warn("Audio", error + "; the game stays silent");
        return false;
    }
    // Set before apply_gains(), which does nothing while closed. That call delivers the levels and
    // mutes stored before the device opened.
    open_ = true;
    pool_.group_channels(buses_.index_of(pool_.bus()));
    apply_gains();
    return true;
}

void AudioEngine::close() {
    if (!open_) return;
    // Runs while open_ is still true, since stop_music() skips the backend once it is false.
    stop_music();
    pool_.stop_all();
    // Clips were decoded for this device's format.
    cache_.clear();
    backend_->close();
    open_ = false;
}

// A request made while closed is dropped, not remembered for open().
void AudioEngine::set_suspended(bool suspended) {
    if (open_) backend_->set_suspended(suspended);
}

void AudioEngine::add_bus(std::string_view name, std::string_view send) {
    buses_.add(name, send);
}

void AudioEngine::set_bus_volume_db(std::string_view name, double db) {
    buses_.set_volume_db(name, db);
    apply_gains();
}

void AudioEngine::set_bus_mute(std::string_view name, bool mute) {
    buses_.set_mute(name, mute);
    apply_gains();
}

int AudioEngine::play_effect(std::string_view path, double volume_db, double pitch) {
    if (!open_) return -1;
    auto sound = cache_.get(path);
    if (!sound) return -1;
    auto clip = sound->at_pitch(pitch, config_.pitch_steps, *backend_);
    return pool_.play(std::move(clip), volume_db, buses_.effective_gain(pool_.bus()));
}

void AudioEngine::stop_effects() {
    if (open_) pool_.stop_all();
}

bool AudioEngine::play_music(std::string_view path, double volume_db) {
    if (!open_) return false;
    music_volume_db_ = volume_db;
    // Asking for the track already playing only changes its level, without a restart. The path
    // alone is not enough, as it stays set if the backend stops playing by itself.
    if (path == music_path_ && backend_->music_playing()) {
        backend_->set_music_gain(music_gain());
        return true;
    }
    // The old track ends before the new one is checked, so a failure below leaves silence and an
    // empty music_path_.
    stop_music();
    if (!content_.exists(path)) {
        log_info("Audio", "no music file " + std::string(path));
        return false;
    }
    if (!backend_->play_music(content_.full_path(path), music_gain())) {
        log_warn("Audio", "cannot play music " + std::string(path));
        return false;
    }
    music_path_ = std::string(path);
    return true;
}

void AudioEngine::stop_music() {
    if (open_) backend_->stop_music();
    music_path_.clear();
}

bool AudioEngine::music_playing() const {
    return open_ && backend_->music_playing();
}

void AudioEngine::apply_gains() {
    if (!open_) return;
    pool_.apply_bus_gain(buses_.effective_gain(pool_.bus()));
    backend_->set_music_gain(music_gain());
}

double AudioEngine::music_gain() const {
    return db_to_linear(music_volume_db_) * buses_.effective_gain(config_.music_bus);
}

}  // namespace engine
