#pragma once
// What a room that seats guests tells the day loop: its area, how many seats it has
// and, if it keeps track, whether it is messy. A room registers itself with the loop
// (`add_hosting_room`) and must unregister before it goes away.

#include <optional>
#include <string>

namespace game {

class HostingRoom {
  public:
    virtual ~HostingRoom() = default;
    virtual std::string customer_area_id() const = 0;
    virtual int customer_seat_count() const = 0;
    // Nothing for a room that keeps no tidiness; such a room counts as tidy.
    virtual std::optional<bool> customer_room_messy() const { return std::nullopt; }
};

}  // namespace game
