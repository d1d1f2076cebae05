#pragma once
// The garden patio as the world shows it: the side-room frame with the patio's own
// seat pieces, its door and the weather always over it. Its plots and hives come later.

#include "game/cafe/side_room.h"

namespace game {

class GardenPatio : public SideRoom {
  public:
    static constexpr const char* AREA_ID = "garden_patio";
    static constexpr float DOOR_CLICK_RADIUS = 45.0f;
    // The patio also counts an avatar that stopped this near as arrived.
    static constexpr float SETTLE_RADIUS = 90.0f;

    GardenPatio();

    // The patio takes no wall or floor skins.
    bool has_skins() const override { return false; }

  protected:
    std::vector<SeatDef> build_seats(DecorVisual& visuals) const override;
    void before_shown() override;
    const char* piece_under_press(const engine::InputEvent& event) const override;
    bool shows_weather() const override { return true; }
    bool exit_reached(const Player& avatar, engine::Vec2 target) const override;
};

}  // namespace game
