#pragma once
// Plays the game's sounds by name. Until the sound service lands every call is quiet.

#include "game/systems/global_service.h"

#include <string_view>

namespace game {

class Sfx : public GlobalService {
  public:
    explicit Sfx(Services& services) : GlobalService(services, "Sfx") {}

    // A sound that is missing plays nothing.
    void play_ui(std::string_view sound_name, double pitch = 1.0);
    void play_voice(std::string_view character_id);
    void play_notes(std::string_view family, int count = 4);
    void play_step();
    void play_babble(std::string_view character_id);
};

}  // namespace game
