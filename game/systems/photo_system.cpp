#include "game/systems/photo_system.h"

#include "game/systems/game_state.h"
#include "game/systems/services.h"

namespace game {

Record PhotoSystem::get_photos() const {
    const nlohmann::json& photos = services().game_state().photos;
    return photos.is_array() ? Record::parse(photos.dump()) : Record::array();
}

}  // namespace game
