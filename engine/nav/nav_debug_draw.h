#pragma once
// What a developer's overlay shows of the navigation map, drawn in world
// space (the caller sets the canvas transform): the walkable polygons of
// each enabled region with the floor and obstruction outlines it was baked
// from, every agent's path, and the obstacles and avoiding agents as
// circles with their velocity. Hidden rooms' agents and obstacles are left out.

#include "engine/core/math.h"

namespace engine {

class Canvas;
class NavigationMap;

struct NavDebugStyle {
    Color walkable{0.2f, 0.8f, 0.4f, 0.25f};
    Color walkable_edge{0.2f, 0.8f, 0.4f, 0.8f};
    Color floor{1.0f, 1.0f, 1.0f, 0.6f};
    Color obstruction{0.95f, 0.35f, 0.25f, 0.9f};
    Color path{0.3f, 0.6f, 1.0f, 0.9f};
    Color obstacle{1.0f, 0.75f, 0.2f, 0.9f};
    float line_width = 1.0f;
};

void draw_nav_debug(Canvas& canvas, NavigationMap& map, const NavDebugStyle& style = {});

}  // namespace engine
