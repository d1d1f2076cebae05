#pragma once
// The frame of the two indoor side rooms, the reading nook and the moonlit terrace;
// each room's scene sets its values. It answers the room protocol, builds its seats
// from the pieces placed in its area, and in the room that serves cocktails counts as
// messy while its guests' empty glasses stand about.

#include "game/cafe/side_room.h"

#include <array>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

namespace game {

class AreaRoom : public SideRoom {
  public:
    static constexpr std::array<std::string_view, 2> AREAS = {"reading_nook", "moonlit_terrace"};
    static constexpr float DOOR_CLICK_RADIUS = 48.0f;

    AreaRoom();

    // One of AREAS; any other area is refused and the room keeps its own.
    bool set_area(const std::string& area);
    std::string area() const { return customer_area_id(); }

    bool show_weather = false;
    bool cocktail_service = false;
    std::vector<std::string> seat_table_items;
    std::vector<std::string> seat_chair_items;

    // From the third empty glass standing, in the room that serves cocktails.
    std::optional<bool> customer_room_messy() const override;

    // Pulled onto the floor outline when it falls outside.
    std::optional<engine::Vec2> door_approach() const override;

  protected:
    std::vector<SeatDef> build_seats(DecorVisual& visuals) const override;
    const char* piece_under_press(const engine::InputEvent& event) const override;
    bool shows_weather() const override { return show_weather; }
    bool serves_cocktails() const override { return cocktail_service; }
};

}  // namespace game
