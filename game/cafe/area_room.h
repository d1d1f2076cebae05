#pragma once
// The frame of the two indoor side rooms, the reading nook and the moonlit terrace;
// each room's scene sets its values. It answers the room protocol, builds its seats
// from the pieces placed in its area and lets the player leave through its door.
// Its guest host, bar, shelf and weather layer come later.

#include "game/cafe/cafe_room.h"

#include <array>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

namespace game {

class AreaRoom : public CafeRoom {
  public:
    static constexpr std::array<std::string_view, 2> AREAS = {"reading_nook", "moonlit_terrace"};
    static constexpr float DOOR_CLICK_RADIUS = 48.0f;
    static constexpr const char* FEEDBACK_NODE = "NamePlate/Feedback";
    static constexpr double FEEDBACK_SECONDS = 2.5;

    AreaRoom();

    // One of AREAS; any other area is refused and the room keeps its own.
    bool set_area(const std::string& area);
    std::string area() const { return customer_area_id(); }

    bool show_weather = false;
    bool cocktail_service = false;
    std::vector<std::string> seat_table_items;
    std::vector<std::string> seat_chair_items;

    // Glasses left standing make a cocktail room messy; no guest leaves any yet.
    std::optional<bool> customer_room_messy() const override { return false; }

    // Pulled onto the floor outline when it falls outside.
    std::optional<engine::Vec2> door_approach() const override;

    // The room's feedback line for FEEDBACK_SECONDS, which run only outside edit mode.
    void show_feedback(const std::string& text) override;
    std::string feedback() const;
    void process(double dt) override;
    // Also "feedback", the line's text.
    std::optional<std::string> automation_property(std::string_view name) const override;

  protected:
    std::vector<SeatDef> build_seats(DecorVisual& visuals) const override;
    void visibility_turned(bool visible) override;
    const char* piece_under_press(const engine::InputEvent& event) const override;

  private:
    double feedback_left_ = 0.0;
};

}  // namespace game
