#pragma once
// A room's walking geometry: the walkable region baked from the floor outline minus the
// room's solid pieces, and the questions rooms, guests and the avatar ask of it (the
// outline itself, the wall band above it, the nearest walkable point, the nearest point
// inside an outline). Rooms bake after every rebuild of their pieces, never per frame.

#include "engine/core/math.h"

#include <vector>

namespace engine {
class Node;
class NavigationRegion2D;
class Shape2D;
}  // namespace engine

namespace game {

class FloorWalker;

class NavBake {
  public:
    using Outline = std::vector<engine::Vec2>;

    static constexpr const char* REGION_NAME = "NavRegion";
    static constexpr float DEFAULT_AGENT_RADIUS = 14.0f;
    static constexpr float DEFAULT_PAD = 6.0f;
    static constexpr int CIRCLE_POINTS = 12;

    // The region baked anew from the floor outline and every solid body under the host,
    // each collider shifted back by `obstacle_offset` (so the region marks where the
    // walker's origin may stand while its feet stay clear) and grown by `pad`. A region
    // that is missing or no longer the host's child is made anew, named REGION_NAME.
    static engine::NavigationRegion2D* rebake(
        engine::Node& host, engine::NavigationRegion2D* region, const FloorWalker* avatar,
        float agent_radius = DEFAULT_AGENT_RADIUS, const engine::Shape2D* floor_polygon = nullptr,
        engine::Vec2 obstacle_offset = {}, float pad = DEFAULT_PAD);

    // The floor polygon's points in world space when it has 3 or more, else the
    // walker's floor diamond (the default one without a walker).
    static Outline floor_outline(const FloorWalker* avatar, const engine::Shape2D* floor_polygon);

    // What the bake keeps clear, step by step: one outline per collider of every solid
    // body under the host, in world points; each grown by the pad; then merged.
    static std::vector<Outline> obstacle_outlines(const engine::Node& host, engine::Vec2 offset);
    // A collider node's outline in world points; empty for a disabled collider, one
    // that is no collider or one with fewer than 3 points.
    static Outline collider_outline(const engine::Node& collider);
    static std::vector<Outline> grow(const std::vector<Outline>& outlines, float pad);
    // Each outline united with the ones kept before it wherever the union is one single
    // piece; outlines that stay apart, or would enclose a hole together, are kept apart.
    static std::vector<Outline> merge_obstacles(const std::vector<Outline>& outlines);

    // The floor swept `height` up the screen: the floor with the wall band above it.
    static Outline wall_zone(const Outline& floor, float height);
    // The nearest walkable point of the tree's navigation map; the point itself when
    // the map has no region.
    static engine::Vec2 closest_navmesh_point(const engine::Node& any, engine::Vec2 point);
    // The point when it lies inside (or the outline has fewer than 3 points), else the
    // nearest point of the outline's edges.
    static engine::Vec2 clamp_to_outline(engine::Vec2 point, const Outline& outline);
};

}  // namespace game
