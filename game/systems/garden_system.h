#pragma once
// The garden's plots: planting, growth, harvest and the producers.

#include "game/systems/global_service.h"

namespace game {

class GardenSystem : public GlobalService {
public:
    explicit GardenSystem(Services& services) : GlobalService(services, "GardenSystem") {}
};

}  // namespace game
