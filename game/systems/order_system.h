#pragma once
// The road of one order, from its placing to its serve.

#include "game/systems/global_service.h"

namespace game {

class OrderSystem : public GlobalService {
public:
    explicit OrderSystem(Services& services) : GlobalService(services, "OrderSystem") {}
};

}  // namespace game
