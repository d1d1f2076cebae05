#include "game/world/decor_visual.h"

#include "engine/scene/nodes/marker_2d.h"
#include "engine/scene/scene_loader.h"
#include "game/state/item_catalogue.h"

#include <utility>

namespace game {

DecorVisual::DecorVisual(const ItemCatalogue& catalogue, ReadStored read)
    : catalogue_(catalogue), read_(std::move(read)) {}

DecorVisual::DecorVisual(const ItemCatalogue& catalogue, engine::SceneLoader& loader)
    : DecorVisual(catalogue, [&loader](std::string_view path) { return loader.stored(path); }) {}

const SeatMarker& DecorVisual::seat_marker(std::string_view item_id) {
    auto found = seat_markers_.find(item_id);
    if (found == seat_markers_.end())
        found = seat_markers_.emplace(std::string(item_id), read_seat_marker(item_id)).first;
    return found->second;
}

SeatMarker DecorVisual::read_seat_marker(std::string_view item_id) const {
    std::string path = catalogue_.get_item_field(item_id, "scene");
    if (path.empty() || !read_) return {};
    std::optional<engine::StoredScene> scene = read_(path);
    if (!scene) return {};
    std::optional<std::string> seat = scene->path_of("Seat");
    if (!seat) return {};
    SeatMarker marker;
    marker.offset = scene->prop_as<engine::Vec2>(*seat, "position").value_or(engine::Vec2{});
    // A facing a seated body cannot take would leave it facing nowhere; keep its own.
    std::string facing = scene->prop_as<std::string>(*seat, "facing").value_or("");
    if (engine::Marker2D::is_facing(facing)) marker.facing = std::move(facing);
    return marker;
}

}  // namespace game
