/*
 * Loads sounds on first request and answers later ones from a map. load() reads, decodes and wraps
 * the file in a clip at normal pitch, and returns null as soon as a step fails.
 */
#include "engine/audio/sound_cache.h"

#include "engine/audio/audio_backend.h"
#include "engine/core/log.h"
#include "engine/io/content.h"

namespace engine {

SoundCache::SoundCache(const Content& content, AudioBackend& backend, bool log_missing)
    : content_(content), backend_(backend), log_missing_(log_missing) {}

std::shared_ptr<Sound> SoundCache::get(std::string_view path) {
    auto found = entries_.find(path);
    if (found != entries_.end()) return found->second;
    std::string key(path);
    auto sound = load(key);
    // A null result is stored as well, which is what keeps a failed path from being read and
    // logged again before clear().
    entries_.emplace(std::move(key), sound);
    return sound;
}

std::shared_ptr<Sound> SoundCache::load(const std::string& path) {
    auto bytes = content_.read_bytes(path);
    if (!bytes) {
        if (log_missing_) log_info("Audio", "no sound file " + path);
        return nullptr;
    }
    auto pcm = backend_.decode(*bytes);
    if (!pcm) {
        log_warn("Audio", "cannot decode " + path);
        return nullptr;
    }
    auto clip = backend_.make_clip(path, 1.0, std::move(*pcm));
    if (!clip) {
        log_warn("Audio", "cannot prepare " + path);
        return nullptr;
    }
    return std::make_shared<Sound>(std::move(clip));
}

}  // namespace engine
