#pragma once
// The photo album's store: the photos of GameState, newest first.

#include "game/systems/global_service.h"
#include "game/systems/item_catalogue_record.h"

namespace game {

class PhotoSystem : public GlobalService {
  public:
    explicit PhotoSystem(Services& services) : GlobalService(services, "PhotoSystem") {}

    // A copy of the album.
    Record get_photos() const;
};

}  // namespace game
