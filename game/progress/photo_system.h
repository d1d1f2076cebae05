#pragma once
// The photo album's store: the photos of GameState, newest first, and their files in
// the per-user "photos" folder, which every story on this device shares. A photo is a
// rectangle of the logical canvas (1280 x 720 or 720 x 1280, whatever the window's
// size), cut from the frame the game screen hands over, at most 800 pixels wide.

#include "engine/core/math.h"
#include "engine/core/signal.h"
#include "engine/render/image.h"
#include "engine/render/texture.h"
#include "game/state/global_service.h"
#include "game/state/item_catalogue_record.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace engine {
class TextureCache;
}

namespace game {

inline constexpr const char* PHOTO_DIR = "photos";
inline constexpr int MAX_PHOTO_WIDTH = 800;
inline constexpr std::size_t MAX_PHOTOS = 100;

// What the game screen shows, handed over once it exists; each part may be unset.
struct PhotoScene {
    // The drawn frame on the logical canvas; an empty image when there is none.
    std::function<engine::Image()> frame;
    // Ids of the guests whose feet stand in a canvas rectangle, in scene order.
    std::function<std::vector<std::string>(engine::Rect2)> guests_in;
    // The area id of the room on screen, or empty.
    std::function<std::string()> area;
};

class PhotoSystem : public GlobalService {
  public:
    explicit PhotoSystem(Services& services) : GlobalService(services, "PhotoSystem") {}

    void set_scene(PhotoScene scene) { scene_ = std::move(scene); }
    // Whether another story's album names a stored photo path.
    void set_other_albums(std::function<bool(const std::string&)> lists) {
        other_albums_ = std::move(lists);
    }

    // Cuts `rect` (canvas pixels) out of the frame and files it as the newest photo
    // with `guests`; an empty record when the album is full, there is no frame, the
    // rectangle misses it or the file cannot be written.
    Record take_photo(engine::Rect2 rect, const std::vector<std::string>& guests);
    // Ids of the guests whose feet stand in `rect` (canvas pixels), in scene order.
    std::vector<std::string> characters_in_rect(engine::Rect2 rect);

    // A copy of the album, newest first.
    Record get_photos() const;
    bool is_album_full() const;
    // Removes the record, and its file unless another record or another story's album
    // still names it; an index outside the album is ignored.
    void delete_photo(int index);

    // The picture of an album record; nothing when its path is not of the stored form
    // (photo_file.h), the file is missing or it is not a picture.
    std::optional<engine::Image> load_image(const Record& entry) const;
    // The same as a texture of its own, freed with its last holder; invalid when none.
    engine::TextureRegion load_texture(const Record& entry, engine::TextureCache& textures) const;

    engine::Signal<const Record&> photo_taken;
    engine::Signal<int> photo_deleted;

  protected:
    void start() override;

  private:
    // The stored text of the new file, or empty when it could not be written.
    std::string write_photo(const engine::Image& picture);
    bool listed_elsewhere(const std::string& file, int skipped_index) const;

    PhotoScene scene_;
    std::function<bool(const std::string&)> other_albums_;
};

}  // namespace game
