#pragma once
// The room that closes the café for the night when the player rests in the evening;
// the display's Rest button finds it through its group.

namespace game {

class RestingRoom {
  public:
    static constexpr const char* GROUP = "cafe_room";

    virtual ~RestingRoom() = default;
    // Does nothing outside the evening or while the room already winds down.
    virtual void rest() = 0;
};

}  // namespace game
