/*
 * Keeps the buses in a vector in creation order and looks them up by name with a linear search.
 * Nothing removes or reorders entries, so "Master" stays at index 0 and an index once given out
 * remains valid. Setters only store a level or a mute; effective_gain() works out the product
 * afresh on each call.
 */
#include "engine/audio/audio_buses.h"

#include "engine/audio/decibels.h"

namespace engine {

AudioBuses::AudioBuses() {
    buses_.push_back(Bus{std::string(MASTER), std::string(), 0.0, false});
}

void AudioBuses::add(std::string_view name, std::string_view send) {
    if (name.empty() || has(name)) return;
    // The target already exists at this point, which keeps the sends free of cycles. It is also
    // never empty, so only "Master" has an empty send.
    std::string target = (send == name || !has(send)) ? std::string(MASTER) : std::string(send);
    buses_.push_back(Bus{std::string(name), std::move(target), 0.0, false});
}

int AudioBuses::index_of(std::string_view name) const {
    for (size_t i = 0; i < buses_.size(); ++i)
        if (buses_[i].name == name) return static_cast<int>(i);
    return -1;
}

std::vector<std::string> AudioBuses::names() const {
    std::vector<std::string> out;
    out.reserve(buses_.size());
    for (const Bus& bus : buses_) out.push_back(bus.name);
    return out;
}

void AudioBuses::set_volume_db(std::string_view name, double db) {
    if (Bus* bus = find(name)) bus->volume_db = db;
}

double AudioBuses::volume_db(std::string_view name) const {
    const Bus* bus = find(name);
    return bus ? bus->volume_db : 0.0;
}

void AudioBuses::set_mute(std::string_view name, bool mute) {
    if (Bus* bus = find(name)) bus->mute = mute;
}

bool AudioBuses::muted(std::string_view name) const {
    const Bus* bus = find(name);
    return bus && bus->mute;
}

std::string AudioBuses::send(std::string_view name) const {
    const Bus* bus = find(name);
    return bus ? bus->send : std::string();
}

// With Effects sending to "Master", the first pass multiplies in Effects, the second "Master",
// whose empty send ends the loop. A mute anywhere on the way contributes 0 and leaves the stored
// dB untouched.
double AudioBuses::effective_gain(std::string_view name) const {
    const Bus* bus = find(name);
    if (!bus) bus = find(MASTER);
    double gain = 1.0;
    // Sends only point at buses made earlier, so a chain ends within count() steps.
    for (int hops = 0; bus && hops < count(); ++hops) {
        gain *= own_gain(*bus);
        bus = bus->send.empty() ? nullptr : find(bus->send);
    }
    return gain;
}

double AudioBuses::own_gain(const Bus& bus) const {
    return bus.mute ? 0.0 : db_to_linear(bus.volume_db);
}

const AudioBuses::Bus* AudioBuses::find(std::string_view name) const {
    int i = index_of(name);
    return i < 0 ? nullptr : &buses_[static_cast<size_t>(i)];
}

// The pointer goes into buses_, so use it before the next add(), which may reallocate.
AudioBuses::Bus* AudioBuses::find(std::string_view name) {
    int i = index_of(name);
    return i < 0 ? nullptr : &buses_[static_cast<size_t>(i)];
}

}  // namespace engine
