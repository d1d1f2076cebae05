/*
 * Draws the navigation map's regions, agents and obstacles onto a canvas, reading their present
 * state. Regions are drawn first, so that paths and circles come after the filled polygons. Agents
 * and obstacles share one helper for their circle and velocity line.
 */
#include "engine/nav/nav_debug_draw.h"

#include "engine/core/node_2d.h"
#include "engine/nav/navigation_agent_2d.h"
#include "engine/nav/navigation_map.h"
#include "engine/nav/navigation_obstacle_2d.h"
#include "engine/nav/navigation_region_2d.h"
#include "engine/render/canvas.h"

namespace engine {

namespace {

// Seconds of motion a velocity line stands for.
constexpr float VELOCITY_SECONDS = 0.5f;

// The line ends where the body would be after VELOCITY_SECONDS at its present velocity: at 60
// pixels a second it is 30 pixels long. A body at rest gets a circle only.
void draw_moving_circle(Canvas& canvas, Vec2 at, float radius, Vec2 velocity, Color color,
                        float width) {
    canvas.draw_circle(at, radius, color, false, width);
    if (velocity.length_squared() > 0)
        canvas.draw_line(at, at + velocity * VELOCITY_SECONDS, color, width);
}

}  // namespace

void draw_nav_debug(Canvas& canvas, NavigationMap& map, const NavDebugStyle& style) {
    const float w = style.line_width;
    for (const NavigationRegion2D* region : map.regions()) {
        const NavigationPolygon& polygon = region->navigation_polygon();
        for (const auto& piece : polygon.polygons()) {
            canvas.draw_polygon(piece, style.walkable, false);
            canvas.draw_polyline(piece, style.walkable_edge, w, true);
        }
        // An outline needs two points to give a line; a region without a floor outline is passed
        // over here.
        if (polygon.floor().size() >= 2)
            canvas.draw_polyline(polygon.floor(), style.floor, w, true);
        for (const auto& outline : polygon.obstructions())
            if (outline.size() >= 2) canvas.draw_polyline(outline, style.obstruction, w, true);
    }
    for (NavigationAgent2D* agent : map.agents()) {
        // Skipping the agent here leaves out both its path and its circle.
        if (agent->is_disabled_in_tree()) continue;
        if (agent->path().size() >= 2) canvas.draw_polyline(agent->path(), style.path, w);
        Node2D* body = agent->body();
        // An agent is a plain Node without a position, so its circle sits on its parent body, and
        // there is none if the parent is not a Node2D. The velocity is the one the agent's last
        // safe_velocity() call stored.
        if (body && agent->is_avoidance_enabled())
            draw_moving_circle(canvas, body->global_position(), agent->radius(), agent->velocity(),
                               style.path, w);
    }
    for (NavigationObstacle2D* obstacle : map.obstacles())
        if (!obstacle->is_disabled_in_tree())
            draw_moving_circle(canvas, obstacle->global_position(), obstacle->radius(),
                               obstacle->velocity(), style.obstacle, w);
}

}  // namespace engine
