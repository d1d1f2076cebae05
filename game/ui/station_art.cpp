/*
 * Finds the art for a station by building paths from its name and taking whatever exists there.
 * station_art_source() returns a function that does this on each call: appliance picture, first
 * available backdrop with its floor colour, then the anchor from the station's stored scene. Each
 * part is optional, and one that can't be found doesn't stop the others.
 */
#include "game/ui/station_art.h"

#include "engine/render/texture_cache.h"
#include "engine/scene/type_registry.h"

namespace game {
namespace {

constexpr std::string_view STATION_MARK = "%s";
constexpr std::string_view SCENE_SUFFIX = "_station.json";
constexpr std::string_view CONTROL_TYPE = "Control";

engine::TextureRegion picture(engine::TextureCache& textures, const std::string& path) {
    return textures.exists(path) ? textures.get(path) : engine::TextureRegion{};
}

// Samples the middle of the bottom row: for a 320 by 180 image, pixel (160, 179). The empty check
// keeps the row from becoming -1.
engine::Color bottom_colour(engine::TextureCache& textures, const std::string& path) {
    const engine::Image* image = textures.image(path);
    if (!image || image->empty()) return {};
    return image->get_pixel(image->width() / 2, image->height() - 1);
}

}  // namespace

std::string appliance_picture_path(std::string_view station) {
    return std::string(STATION_PICTURES_DIR) + std::string(station) + ".png";
}

// Only the first mark is replaced, so "back_%s.png" for "oven" ends in "back_oven.png"; a name
// without the mark gives the same path for every station.
std::string backdrop_picture_path(std::string_view name, std::string_view station) {
    std::string out(name);
    if (size_t at = out.find(STATION_MARK); at != std::string::npos)
        out.replace(at, STATION_MARK.size(), station);
    return std::string(STATION_PICTURES_DIR) + out;
}

std::string station_scene_path(std::string_view station) {
    return std::string(STATION_SCENES_DIR) + std::string(station) + std::string(SCENE_SUFFIX);
}

std::optional<engine::Vec2> appliance_anchor(const engine::StoredScene& scene,
                                             const engine::TypeRegistry& types) {
    const engine::StoredNode* node = scene.root().child(APPLIANCE_NODE);
    if (!node || !types.is_a(node->type, CONTROL_TYPE)) return std::nullopt;
    const std::string path(APPLIANCE_NODE);
    const engine::Rect2 rect = scene.rect(path).value_or(engine::Rect2{});
    // The anchor is the middle of the bottom edge: a 60 by 80 rect at (100, 40) gives (130, 120).
    return rect.position + engine::Vec2{rect.size.x * 0.5f, rect.size.y};
}

StationArtSource station_art_source(engine::TextureCache* textures, ReadStoredScene read,
                                    const engine::TypeRegistry* types) {
    // The textures and types are held as bare pointers, so both must outlive the returned
    // function.
    return [textures, read = std::move(read), types](std::string_view station) {
        StationArt art;
        if (textures) {
            art.appliance = picture(*textures, appliance_picture_path(station));
            // The order of BACKDROP_NAMES is the order of preference. The floor colour is read
            // from the same picture that was chosen, so the two match.
            for (std::string_view name : BACKDROP_NAMES) {
                const std::string path = backdrop_picture_path(name, station);
                if (!textures->exists(path)) continue;
                art.backdrop = textures->get(path);
                art.backdrop_floor = bottom_colour(*textures, path);
                break;
            }
        }
        if (read && types)
            if (auto scene = read(station_scene_path(station)))
                art.anchor = appliance_anchor(*scene, *types);
        return art;
    };
}

}  // namespace game
