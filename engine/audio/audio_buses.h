#pragma once
// Named mixer buses, each with a level in dB and a mute, sending into another
// bus ("Master" by default). A bus's effective gain is the product along its
// chain of sends up to "Master", so muting "Master" silences everything.

#include <string>
#include <string_view>
#include <vector>

namespace engine {

class AudioBuses {
  public:
    static constexpr std::string_view MASTER = "Master";

    AudioBuses();

    // Appended after the existing buses; a name already there is left as it is.
    // A send to an unknown bus (or to itself) goes to "Master".
    void add(std::string_view name, std::string_view send = MASTER);
    bool has(std::string_view name) const { return index_of(name) >= 0; }
    // -1 when there is no such bus.
    int index_of(std::string_view name) const;
    int count() const { return static_cast<int>(buses_.size()); }
    // Names in creation order.
    std::vector<std::string> names() const;

    // Unknown buses are ignored when set and read as 0 dB, unmuted.
    void set_volume_db(std::string_view name, double db);
    double volume_db(std::string_view name) const;
    void set_mute(std::string_view name, bool mute);
    bool muted(std::string_view name) const;
    std::string send(std::string_view name) const;

    // Linear; an unknown bus plays as if it sent straight into "Master".
    double effective_gain(std::string_view name) const;

  private:
    struct Bus {
        std::string name;
        std::string send;
        double volume_db = 0.0;
        bool mute = false;
    };

    const Bus* find(std::string_view name) const;
    Bus* find(std::string_view name);
    double own_gain(const Bus& bus) const;

    std::vector<Bus> buses_;
};

}  // namespace engine
