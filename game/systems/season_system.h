#pragma once
// The calendar: days, seasons and the weather.

#include "game/systems/global_service.h"

namespace game {

class SeasonSystem : public GlobalService {
public:
    explicit SeasonSystem(Services& services) : GlobalService(services, "SeasonSystem") {}
};

}  // namespace game
