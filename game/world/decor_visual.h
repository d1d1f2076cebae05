#pragma once
// What the pictures of furniture and decoration pieces carry beyond their art. For now
// the seat marker: where on a seat piece a guest sits and which way they face. One per
// run: it remembers every item's marker so item scenes are read only once.

#include "engine/core/math.h"
#include "engine/scene/stored_scene.h"

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace engine {
class SceneLoader;
}

namespace game {

class ItemCatalogue;

struct SeatMarker {
    engine::Vec2 offset;  // from the piece's origin
    std::string facing;   // one of the eight facings, or "" to keep the body's own
};

class DecorVisual {
  public:
    // A scene's stored description, read without creating it; empty when unreadable.
    using ReadStored = std::function<std::optional<engine::StoredScene>(std::string_view path)>;

    // The catalogue must outlive this object; so must the loader.
    DecorVisual(const ItemCatalogue& catalogue, ReadStored read);
    DecorVisual(const ItemCatalogue& catalogue, engine::SceneLoader& loader);

    // The first `Seat` node of the item's scene; a zero offset and no facing when the item
    // has no scene or the scene has no seat.
    const SeatMarker& seat_marker(std::string_view item_id);

  private:
    SeatMarker read_seat_marker(std::string_view item_id) const;

    const ItemCatalogue& catalogue_;
    ReadStored read_;
    std::map<std::string, SeatMarker, std::less<>> seat_markers_;
};

}  // namespace game
