#pragma once
// The garden patio as the world shows it: the side-room frame with the patio's own
// seat pieces and door. Its plots, hives and weather come later.

#include "game/cafe/cafe_room.h"

namespace game {

class GardenPatio : public CafeRoom {
  public:
    static constexpr const char* AREA_ID = "garden_patio";
    static constexpr float DOOR_CLICK_RADIUS = 45.0f;

    GardenPatio();

    // The patio takes no wall or floor skins.
    bool has_skins() const override { return false; }

  protected:
    std::vector<SeatDef> build_seats(DecorVisual& visuals) const override;
    void visibility_turned(bool visible) override;
    const char* piece_under_press(const engine::InputEvent& event) const override;
};

}  // namespace game
