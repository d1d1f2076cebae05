#pragma once
// How guests choose: their weighted order picks and reactions.

#include "game/systems/global_service.h"

namespace game {

class Behavior : public GlobalService {
public:
    explicit Behavior(Services& services) : GlobalService(services, "Behavior") {}
};

}  // namespace game
