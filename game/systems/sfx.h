#pragma once
// Plays the game's sounds by name.

#include "game/systems/global_service.h"

namespace game {

class Sfx : public GlobalService {
public:
    explicit Sfx(Services& services) : GlobalService(services, "Sfx") {}
};

}  // namespace game
