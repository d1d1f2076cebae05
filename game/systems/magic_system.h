#pragma once
// The magic sense: auras, resonance and its rewards.

#include "game/systems/global_service.h"

namespace game {

class MagicSystem : public GlobalService {
public:
    explicit MagicSystem(Services& services) : GlobalService(services, "MagicSystem") {}
};

}  // namespace game
