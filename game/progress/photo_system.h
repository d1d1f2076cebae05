#pragma once
// The photo album's store: the photos of GameState, newest first, and their files in
// the per-user "photos" folder. Taking a photo needs the frame capture of the screen,
// which arrives with photo mode; until then the album only lists and deletes.

#include "engine/core/signal.h"
#include "game/state/global_service.h"
#include "game/state/item_catalogue_record.h"

#include <string>

namespace game {

inline constexpr const char* PHOTO_DIR = "photos";
inline constexpr int MAX_PHOTO_WIDTH = 800;
inline constexpr std::size_t MAX_PHOTOS = 100;

class PhotoSystem : public GlobalService {
  public:
    explicit PhotoSystem(Services& services) : GlobalService(services, "PhotoSystem") {}

    // A copy of the album, newest first.
    Record get_photos() const;
    bool is_album_full() const;
    // Removes the record and its file; an index outside the album is ignored. A path
    // that is not of the stored photo form (photo_file.h) deletes only its record.
    void delete_photo(int index);

    engine::Signal<const Record&> photo_taken;
    engine::Signal<int> photo_deleted;
};

}  // namespace game
