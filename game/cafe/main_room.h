#pragma once
// The café's main room as the world shows it: its seats from the tables and chairs
// placed there, the garden door out to the patio and the areas sign that opens the
// travel board. Its service, fixtures, avatar and edit mode come later.

#include "game/cafe/cafe_room.h"

namespace game {

class MainRoom : public CafeRoom {
  public:
    static constexpr const char* AREA_ID = "main_room";
    static constexpr const char* GARDEN_DOOR_NODE = "GardenDoor";
    static constexpr const char* AREAS_SIGN_NODE = "Objects/Furniture/AreasSign";
    static constexpr const char* GARDEN_ROOM_NAME = "GardenPatio";
    static constexpr const char* TRAVEL_PANEL_GROUP = "travel_panel";
    // Holds the seat markers, "Seat0" on; made when the scene has none.
    static constexpr const char* SEAT_LAYER_NODE = "SpawnPoints";
    static constexpr float OBJECT_CLICK_RADIUS = 60.0f;

    MainRoom();

    // How a seat piece whose marker names no facing turns in the main room; the side
    // rooms turn the other way.
    static std::string facing_from_flip(bool flipped) {
        return flipped ? "down-right" : "down-left";
    }

    // A press near the garden door goes out to the patio, one near the areas sign opens
    // the travel board; the door is tried first even when the sign is nearer. While a
    // hint holds the room, only what the hint names answers.
    void unhandled_input(const engine::InputEvent& event) override;

  protected:
    std::vector<SeatDef> build_seats(DecorVisual& visuals) const override;
    // "door" or "areas"; the door is tried first.
    const char* piece_under_press(const engine::InputEvent& event) const override;
    // The previous seat markers go and one per seat takes their place.
    void seats_rebuilt(const std::vector<SeatDef>& seats) override;
};

}  // namespace game
