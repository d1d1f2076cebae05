/*
 * Plays effects on a fixed block of mixer channels, one per player. play() gets a player from
 * pick(), stores the clip and its own volume there, and sends the backend a gain that already
 * includes the bus level. The stored volumes let apply_bus_gain() work out new gains later without
 * the caller repeating them.
 */
#include "engine/audio/effect_pool.h"

#include "engine/audio/audio_backend.h"
#include "engine/audio/decibels.h"

namespace engine {

// A size of zero or less becomes one player, so pick() and oldest() have a player 0 and the modulo
// never divides by zero.
EffectPool::EffectPool(AudioBackend& backend, std::string bus, int first_channel, int size,
                       StealPolicy policy)
    : backend_(backend),
      bus_(std::move(bus)),
      first_channel_(first_channel),
      policy_(policy),
      players_(static_cast<size_t>(size > 0 ? size : 1)) {}

void EffectPool::group_channels(int group) {
    for (int i = 0; i < size(); ++i) backend_.group_channel(channel_of(i), group);
}

int EffectPool::play(std::shared_ptr<const AudioClip> clip, double volume_db, double bus_gain) {
    int index = pick();
    Player& player = players_[static_cast<size_t>(index)];
    player.clip = std::move(clip);
    player.volume_db = volume_db;
    // Counting starts at 1, so a lower number means an earlier start; oldest() compares these.
    player.started = ++plays_;
    PlayRequest request{channel_of(index), player.clip, bus_, db_to_linear(volume_db) * bus_gain};
    backend_.play(request);
    return index;
}

void EffectPool::apply_bus_gain(double bus_gain) {
    for (int i = 0; i < size(); ++i)
        backend_.set_gain(channel_of(i),
                          db_to_linear(players_[static_cast<size_t>(i)].volume_db) * bus_gain);
}

void EffectPool::stop_all() {
    for (int i = 0; i < size(); ++i) backend_.stop(channel_of(i));
}

bool EffectPool::busy(int player) const {
    return player >= 0 && player < size() && backend_.playing(channel_of(player));
}

const AudioClip* EffectPool::clip_of(int player) const {
    if (player < 0 || player >= size()) return nullptr;
    return players_[static_cast<size_t>(player)].clip.get();
}

int EffectPool::pick() {
    for (int i = 0; i < size(); ++i)
        if (!busy(i)) return i;
    if (policy_ == StealPolicy::OLDEST) return oldest();
    // With 8 players the first steal takes player 1, the seventh takes 7 and the eighth wraps to
    // 0.
    cursor_ = (cursor_ + 1) % size();
    return cursor_;
}

int EffectPool::oldest() const {
    int best = 0;
    for (int i = 1; i < size(); ++i)
        if (players_[static_cast<size_t>(i)].started < players_[static_cast<size_t>(best)].started)
            best = i;
    return best;
}

}  // namespace engine
