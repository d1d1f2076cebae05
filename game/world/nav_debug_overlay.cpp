/*
 * Draws the navigation map's debug picture over the world while the node is visible. F3 and a
 * script's "show" and "hide" change nothing but the visibility, and process repaints while it is
 * on.
 */
#include "game/world/nav_debug_overlay.h"

#include "engine/core/input_event.h"
#include "engine/core/scene_tree.h"
#include "engine/nav/nav_debug_draw.h"
#include "engine/nav/navigation_map.h"

#include <SDL_keycode.h>

namespace game {

NavDebugOverlay::NavDebugOverlay() : Node2D(NAME) {
    // Over everything of the world, under the screen-space layers.
    set_z_index(engine::CanvasItem::Z_MAX);
    set_visible(false);
    set_process(true);
    set_process_unhandled_input(true);
}

void NavDebugOverlay::process(double) {
    // Paths and walkers move every frame.
    if (is_visible()) queue_redraw();
}

void NavDebugOverlay::unhandled_input(const engine::InputEvent& event) {
    // A held key repeats its press, so without the repeat test the view would flicker for as long
    // as F3 is down.
    if (!event.is_key_press(SDLK_F3) || event.repeat) return;
    set_visible(!is_visible());
    if (tree()) tree()->set_input_as_handled();
}

void NavDebugOverlay::draw(engine::Canvas& canvas) {
    if (engine::NavigationMap* map = engine::NavigationMap::of(*this))
        engine::draw_nav_debug(canvas, *map);
}

bool NavDebugOverlay::automation_call(std::string_view action, std::string_view) {
    if (action != "show" && action != "hide") return false;
    set_visible(action == "show");
    return true;
}

}  // namespace game
