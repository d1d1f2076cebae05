#pragma once
// A fixed set of effect players on one bus. A new effect takes the first idle
// player; when all are busy it takes one from a playing effect.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/audio_clip.h"

namespace engine {

class AudioBackend;

enum class StealPolicy {
    OLDEST,       // the player that has played longest
    ROUND_ROBIN,  // a cursor from 0 that steps on by one before each steal
};

class EffectPool {
  public:
    // Players use the mixer channels `first_channel` onwards.
    EffectPool(AudioBackend& backend, std::string bus, int first_channel, int size,
               StealPolicy policy);

    // Tags the players' channels with the bus's group; call once the device is open.
    void group_channels(int group);
    // The player used.
    int play(std::shared_ptr<const AudioClip> clip, double volume_db, double bus_gain);
    // Re-applies every player's volume after a bus level changed.
    void apply_bus_gain(double bus_gain);
    void stop_all();

    int size() const { return static_cast<int>(players_.size()); }
    bool busy(int player) const;
    int channel_of(int player) const { return first_channel_ + player; }
    const std::string& bus() const { return bus_; }
    // What the player was last given; null before its first play.
    const AudioClip* clip_of(int player) const;

  private:
    struct Player {
        std::shared_ptr<const AudioClip> clip;
        double volume_db = 0.0;
        std::uint64_t started = 0;
    };

    int pick();
    int oldest() const;

    AudioBackend& backend_;
    std::string bus_;
    int first_channel_;
    StealPolicy policy_;
    std::vector<Player> players_;
    int cursor_ = 0;
    std::uint64_t plays_ = 0;
};

}  // namespace engine
