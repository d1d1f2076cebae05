#include "game/systems/save_system.h"

namespace game {

// No older version of the game wrote a per-user folder elsewhere, so there is
// nothing to bring forward yet.
bool SaveSystem::migrate_legacy_folder() {
    return false;
}

bool SaveSystem::save() {
    return false;
}

bool SaveSystem::load_save() {
    return false;
}

}  // namespace game
