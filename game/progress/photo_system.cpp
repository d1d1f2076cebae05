#include "game/progress/photo_system.h"

#include "engine/core/log.h"
#include "game/progress/photo_file.h"
#include "game/state/game_state.h"
#include "game/state/services.h"

#include <filesystem>

namespace game {

Record PhotoSystem::get_photos() const {
    const nlohmann::json& photos = services().game_state().photos;
    return photos.is_array() ? Record::parse(photos.dump()) : Record::array();
}

bool PhotoSystem::is_album_full() const {
    const nlohmann::json& photos = services().game_state().photos;
    return photos.is_array() && photos.size() >= MAX_PHOTOS;
}

void PhotoSystem::delete_photo(int index) {
    nlohmann::json& photos = services().game_state().photos;
    if (!photos.is_array() || index < 0 || static_cast<std::size_t>(index) >= photos.size()) return;
    const nlohmann::json& entry = photos[static_cast<std::size_t>(index)];
    const std::string path =
        entry.is_object() && entry.contains("file") && entry["file"].is_string()
            ? entry["file"].get<std::string>()
            : std::string();
    // The path came from a save or an import: only a file of the stored form is touched.
    const std::filesystem::path file = resolve_photo_file(services().user_dir(), path);
    if (!file.empty()) {
        services().user_dir().sub_dir(PHOTO_DIR).remove_file(file.filename().string());
    } else if (!path.empty()) {
        engine::log_warn("PhotoSystem", "kept a photo file outside the photos folder: " + path);
    }
    photos.erase(photos.begin() + index);
    photo_deleted.emit(index);
}

}  // namespace game
