#pragma once
// The café's main room as the world shows it: its seats from the tables and chairs
// placed there. Its service, fixtures, avatar and edit mode come later.

#include "game/cafe/cafe_room.h"

namespace game {

class MainRoom : public CafeRoom {
  public:
    static constexpr const char* AREA_ID = "main_room";

    MainRoom();

    // The main room's own facing rule; the side rooms mirror it.
    static std::string facing_from_flip(bool flipped) {
        return flipped ? "down-right" : "down-left";
    }

  protected:
    std::vector<SeatDef> build_seats(DecorVisual& visuals) const override;
};

}  // namespace game
