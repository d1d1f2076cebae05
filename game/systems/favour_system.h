#pragma once
// The favours guests ask of the player.

#include "game/systems/global_service.h"

namespace game {

class FavourSystem : public GlobalService {
public:
    explicit FavourSystem(Services& services) : GlobalService(services, "FavourSystem") {}
};

}  // namespace game
