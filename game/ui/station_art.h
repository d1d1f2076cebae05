#pragma once
// Where a station's art is found: its appliance picture, the stage's backdrop and the
// station layout scene whose "Appliance" control marks where the appliance stands.
// Each may be missing; the stage then draws its own parts or keeps its default place.

#include "engine/core/math.h"
#include "engine/render/texture.h"
#include "engine/scene/stored_scene.h"

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace engine {
class TextureCache;
class TypeRegistry;
}  // namespace engine

namespace game {

inline constexpr std::string_view STATION_PICTURES_DIR = "assets/sprites/stations/";
// The first that exists is the backdrop; "%s" is the station id.
inline constexpr std::array<std::string_view, 3> BACKDROP_NAMES = {"%s_stage.png", "stage_%s.png",
                                                                   "stage.png"};
inline constexpr std::string_view STATION_SCENES_DIR = "scenes/ui/stations/";
inline constexpr std::string_view APPLIANCE_NODE = "Appliance";

struct StationArt {
    engine::TextureRegion appliance;  // invalid without a picture
    engine::TextureRegion backdrop;
    // The backdrop's bottom colour, which fills the panel around it.
    engine::Color backdrop_floor;
    // Where the layout scene puts the appliance's bottom centre, in the design frame.
    std::optional<engine::Vec2> anchor;
};

// The art of one station id (one of the eleven).
using StationArtSource = std::function<StationArt(std::string_view station)>;
// A scene's stored description, read without creating it; empty when there is none.
using ReadStoredScene = std::function<std::optional<engine::StoredScene>(std::string_view path)>;

std::string appliance_picture_path(std::string_view station);
std::string backdrop_picture_path(std::string_view name, std::string_view station);
std::string station_scene_path(std::string_view station);

// The bottom centre of the scene's "Appliance" child, when that child is a control.
std::optional<engine::Vec2> appliance_anchor(const engine::StoredScene& scene,
                                             const engine::TypeRegistry& types);

// Pictures through `textures` (null: none); anchors from the scenes `read` gives, typed
// through `types` (either unset: none). All must outlive the source.
StationArtSource station_art_source(engine::TextureCache* textures, ReadStoredScene read = {},
                                    const engine::TypeRegistry* types = nullptr);

}  // namespace game
