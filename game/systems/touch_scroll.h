#pragma once
// Tells a tap from a drag for every scrolling list.

#include "game/systems/global_service.h"

namespace game {

class TouchScroll : public GlobalService {
public:
    explicit TouchScroll(Services& services) : GlobalService(services, "TouchScroll") {}
};

}  // namespace game
