#pragma once
// Sounds by content path, each file decoded once. A file that is missing or
// does not decode is remembered as "none": it stays silent, is logged once
// (a missing one only when asked to) and is never looked for again.

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/audio/sound.h"

namespace engine {

class AudioBackend;
class Content;

class SoundCache {
  public:
    SoundCache(const Content& content, AudioBackend& backend, bool log_missing = true);

    // Null for "none".
    std::shared_ptr<Sound> get(std::string_view path);
    // Asked for before, whether found or not.
    bool known(std::string_view path) const { return entries_.count(path) > 0; }
    int size() const { return static_cast<int>(entries_.size()); }
    // Forgets everything; a device opened anew may want another format.
    void clear() { entries_.clear(); }

  private:
    std::shared_ptr<Sound> load(const std::string& path);

    const Content& content_;
    AudioBackend& backend_;
    bool log_missing_;
    std::map<std::string, std::shared_ptr<Sound>, std::less<>> entries_;
};

}  // namespace engine
