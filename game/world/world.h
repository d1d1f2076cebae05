#pragma once
// game/world: the game screen's root, the travel between its rooms, the weather and
// light over them, and the player's avatar and the camera that follows it.
//
// The root of the game screen. It loads the chosen story before any room starts,
// keeps the four rooms alive under its "CurrentScene" holder, and shows and runs
// exactly one of them. Its group "world" also tells the game that a story is running.

#include "engine/core/automatable.h"
#include "engine/core/node.h"
#include "game/day/day_world.h"

#include <memory>
#include <string_view>

namespace engine {
class TextureCache;
class TypeRegistry;
}  // namespace engine

namespace game {

class DecorVisual;
class ItemArt;
class NavDebugOverlay;
class Services;

class World : public engine::Node, public DayWorld, public engine::Automatable {
  public:
    static constexpr const char* SCENE_PATH = "scenes/main.json";
    static constexpr const char* HOLDER = "CurrentScene";
    // The screen-space layer for the game screen's panels, above the rooms.
    static constexpr const char* PANELS = "Panels";
    // The heads-up display's own screen-space layer, between the rooms and the panels.
    static constexpr const char* HUD_LAYER = "HUDLayer";
    static constexpr const char* START_ROOM = "MainRoom";

    // The rooms' item pictures are made with these scene types and pictures; without
    // them every piece shows as a placeholder. Both must outlive the world.
    explicit World(const engine::TypeRegistry* types = nullptr,
                   engine::TextureCache* textures = nullptr);
    ~World() override;

    // Shows the child of the holder with that name and freezes every other one; the room
    // of an area (CAFE_AREAS) also makes its area the current one.
    void switch_to(std::string_view room_name) override;
    // False, changing nothing, for an area outside the table or still locked.
    bool go_to_area(std::string_view area_id);
    std::optional<bool> any_room_visible() const override;
    engine::Node* current_scene() const { return find_child(HOLDER); }
    // The panels' layer; the root itself for a scene without one.
    engine::Node& panels() { return find_child(PANELS) ? *find_child(PANELS) : *this; }
    // The display's layer; the panels' for a scene without one.
    engine::Node& hud_layer() { return find_child(HUD_LAYER) ? *find_child(HUD_LAYER) : panels(); }
    // The pictures every room draws its pieces with; null before the world enters the tree.
    DecorVisual* decor_visual() const { return visuals_.get(); }
    // The walkable-region view of development builds; null in other builds.
    NavDebugOverlay* nav_debug() const { return nav_debug_; }

    // Scripts reach "switch_to" and "go_to_area" with the name or id as argument, and
    // read the story's "gold", a skill's "xp:SKILL" and a guest's "points:GUEST".
    engine::Rect2 automation_rect() const override { return {}; }
    std::optional<std::string> automation_property(std::string_view name) const override;
    bool automation_call(std::string_view action, std::string_view argument) override;

  protected:
    void enter_tree() override;
    void ready() override;

  private:
    const engine::TypeRegistry* types_;
    engine::TextureCache* textures_;
    Services* services_ = nullptr;
    std::unique_ptr<ItemArt> art_;
    std::unique_ptr<DecorVisual> visuals_;
    NavDebugOverlay* nav_debug_ = nullptr;
};

}  // namespace game
