#pragma once
// The five skills: XP for rewarded actions, their stamina cost and the skill nodes.

#include "game/systems/global_service.h"

namespace game {

class SkillSystem : public GlobalService {
public:
    explicit SkillSystem(Services& services) : GlobalService(services, "SkillSystem") {}
};

}  // namespace game
