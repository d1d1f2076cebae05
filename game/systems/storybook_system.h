#pragma once
// The per-guest storybook record.

#include "game/systems/global_service.h"

namespace game {

class StorybookSystem : public GlobalService {
public:
    explicit StorybookSystem(Services& services) : GlobalService(services, "StorybookSystem") {}
};

}  // namespace game
