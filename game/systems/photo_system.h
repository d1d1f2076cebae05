#pragma once
// Photo mode's pictures and the album.

#include "game/systems/global_service.h"

namespace game {

class PhotoSystem : public GlobalService {
public:
    explicit PhotoSystem(Services& services) : GlobalService(services, "PhotoSystem") {}
};

}  // namespace game
