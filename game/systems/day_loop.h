#pragma once
// One café day: the clock, the phases, guest arrivals and the day's end.

#include "game/systems/global_service.h"

namespace game {

class DayLoop : public GlobalService {
public:
    explicit DayLoop(Services& services) : GlobalService(services, "DayLoop") {}
};

}  // namespace game
