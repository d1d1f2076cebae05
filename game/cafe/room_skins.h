#pragma once
// A room's wall and floor skins: the pictures under the "RoomSkins" layer's "WallSkin"
// and "FloorSkin" anchors, shown as the room's applied skin in its colour. The main
// room falls back on the game's default skins and logs a missing part; a side room
// falls back on its scene's own picture, silently.

#include "engine/core/math.h"
#include "engine/render/texture.h"

#include <array>
#include <string>
#include <string_view>

namespace engine {
class Node;
class Sprite;
}  // namespace engine

namespace game {

class DecorVisual;
class GameState;

class RoomSkins {
  public:
    static constexpr const char* LAYER_NODE = "RoomSkins";
    static constexpr std::array<std::string_view, 2> LAYERS = {"wall", "floor"};
    static constexpr const char* PICTURE_NODE = "Picture";

    // `main_room`: the defaults and the log lines, and an empty picture made for an anchor
    // that holds none.
    RoomSkins(engine::Node& room, std::string area, bool main_room);

    void apply(const GameState& state, DecorVisual& visuals);
    // The sprite of a layer, or null when the layer is skipped.
    engine::Sprite* picture(std::string_view layer) const;

  private:
    struct Layer {
        engine::Sprite* picture = nullptr;
        engine::Vec2 base;
        engine::TextureRegion scene_image;
        std::string scene_path;
    };

    void show_scene_image(Layer& layer) const;

    std::string area_;
    bool main_room_;
    std::array<Layer, 2> layers_;
};

}  // namespace game
