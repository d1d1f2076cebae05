#pragma once
// The placed furniture and decorations of every area and the area unlocks.

#include "game/systems/global_service.h"

namespace game {

class DecorationSystem : public GlobalService {
public:
    explicit DecorationSystem(Services& services) : GlobalService(services, "DecorationSystem") {}
};

}  // namespace game
