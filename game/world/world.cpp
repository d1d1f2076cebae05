/*
 * Runs the scene that holds the rooms. On entering the tree it finds the services, loads the save
 * and shares one set of decor visuals among the rooms; when ready, it shows the start room. From
 * then on each change of room goes through `switch_to`, which shows one room, freezes the others
 * and keeps the story's current area in step. The services may be missing, so the methods that use
 * them check first.
 */
#include "game/world/world.h"

#include "engine/core/canvas_item.h"
#include "engine/core/log.h"
#include "engine/io/content.h"
#include "engine/nav/navigation_map.h"
#include "game/progress/relationship_system.h"
#include "game/save/save_system.h"
#include "game/state/cafe_areas.h"
#include "game/state/game_state.h"
#include "game/state/services.h"
#include "game/world/decor_visual.h"
#include "game/world/decor_visual_user.h"
#include "game/world/item_art.h"
#include "game/world/nav_debug_overlay.h"
#include "game/world/service_lookup.h"

#include <algorithm>

namespace game {

namespace {

constexpr const char* LOG = "World";

const CafeArea* area_shown_in(std::string_view room_name) {
    auto found = std::find_if(CAFE_AREAS.begin(), CAFE_AREAS.end(),
                              [&](const CafeArea& a) { return a.room_name == room_name; });
    return found == CAFE_AREAS.end() ? nullptr : &*found;
}

}  // namespace

World::World(const engine::TypeRegistry* types, engine::TextureCache* textures)
    : Node("World"), types_(types), textures_(textures) {
    // Before the rooms, so their regions join the one map the moment they are baked.
    make_child<engine::NavigationMap>();
#ifdef BW_DEV_TOOLS
    nav_debug_ = make_child<NavDebugOverlay>();
#endif
}

// Defined here, where `ItemArt` and `DecorVisual` are complete types, as their owning pointers
// need in order to delete them.
World::~World() = default;

void World::enter_tree() {
    services_ = find_services(*this);
    if (!services_) {
        engine::log_error(LOG, "no services in the tree; no story is loaded");
        return;
    }
    // Before any room starts, so that every room reads the story as saved.
    services_->save_system().load_save();
    // Item art needs both the type registry and the content. Without either, the visuals below are
    // built with a null art pointer. The reader keeps the raw content pointer, so the content must
    // outlive the art.
    const engine::Content* content = services_->content();
    if (types_ && content)
        art_ = std::make_unique<ItemArt>(
            *types_, [content](std::string_view path) { return content->read_text(path); },
            textures_);
    visuals_ = std::make_unique<DecorVisual>(services_->game_state().catalogue(), art_.get());
    visuals_->set_clock(&services_->clock());
    visuals_->set_locale(&services_->locale());
    // Only direct children of the holder are offered the visuals; a user nested deeper in a room
    // is not reached from here. The rooms get a plain pointer, and ownership stays with the world.
    if (engine::Node* holder = current_scene())
        for (const auto& child : holder->children())
            if (auto* room = dynamic_cast<DecorVisualUser*>(child.get()))
                room->set_decor_visual(visuals_.get());
}

void World::ready() {
    add_to_group(GROUP);
    if (!current_scene()) engine::log_error(LOG, std::string("the scene has no ") + HOLDER);
    // Comes after the save is loaded, so if the start room belongs to a listed area, that area
    // replaces the saved current one.
    switch_to(START_ROOM);
}

void World::switch_to(std::string_view room_name) {
    if (engine::Node* holder = current_scene()) {
        for (const auto& child : holder->children()) {
            // A name that no child bears hides and freezes every room.
            bool active = child->name() == room_name;
            if (child->is_canvas_item())
                static_cast<engine::CanvasItem*>(child.get())->set_visible(active);
            // Frozen, not gone: a room switched back to resumes where it stood.
            child->set_process_mode(active ? engine::ProcessMode::INHERIT
                                           : engine::ProcessMode::DISABLED);
        }
    }
    // Rooms are switched by node name but the story stores area ids, hence the lookup. A room that
    // belongs to no listed area leaves the current area as it was.
    const CafeArea* shown = area_shown_in(room_name);
    if (shown && services_) services_->game_state().current_area = std::string(shown->id);
}

bool World::go_to_area(std::string_view area_id) {
    const CafeArea* area = find_cafe_area(area_id);
    // An unknown or still locked area is refused before anything changes, so the room on show
    // stays. `switch_to` itself makes no such check.
    if (!area || !services_) return false;
    const std::vector<std::string>& unlocked = services_->game_state().unlocked_areas;
    if (std::find(unlocked.begin(), unlocked.end(), area_id) == unlocked.end()) return false;
    switch_to(area->room_name);
    return true;
}

std::optional<bool> World::any_room_visible() const {
    engine::Node* holder = current_scene();
    // No value means there is no holder to ask, which differs from false, where the holder exists
    // but shows no room.
    if (!holder) return std::nullopt;
    return std::any_of(holder->children().begin(), holder->children().end(), [](const auto& c) {
        return c->is_canvas_item() && static_cast<engine::CanvasItem*>(c.get())->is_visible();
    });
}

std::optional<std::string> World::automation_property(std::string_view name) const {
    if (!services_) return std::nullopt;
    if (name == "gold") return std::to_string(services_->game_state().gold);
    // The number passed to `substr` is the length of the prefix: "xp:" has 3 characters and
    // "points:" has 7. So "xp:baking" asks for the skill "baking".
    if (name.starts_with("xp:"))
        return std::to_string(services_->game_state().get_skill_xp(name.substr(3)));
    if (name.starts_with("points:"))
        return std::to_string(services_->relationship_system().get_points(name.substr(7)));
    return std::nullopt;
}

bool World::automation_call(std::string_view action, std::string_view argument) {
    if (action == "switch_to") {
        switch_to(argument);
        return true;
    }
    if (action == "go_to_area") {
        // The result is dropped: true tells the caller that the action is known, and a locked area
        // answers true as well.
        go_to_area(argument);
        return true;
    }
    return false;
}

}  // namespace game
