#pragma once
// The daily quests.

#include "game/systems/global_service.h"

namespace game {

class QuestSystem : public GlobalService {
public:
    explicit QuestSystem(Services& services) : GlobalService(services, "QuestSystem") {}
};

}  // namespace game
