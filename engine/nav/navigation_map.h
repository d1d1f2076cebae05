#pragma once
// The one navigation map of a scene tree, shared by every room: the
// walkable regions that are enabled (each a Detour tile of its own, so
// rooms that lie over one another never connect), the path and
// closest-point queries asked of them, and the avoidance between agents and
// obstacles. Regions, agents and obstacles find it through its group.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/node.h"
#include "engine/nav/avoidance.h"

class dtNavMesh;
class dtNavMeshQuery;
class dtQueryFilter;

namespace engine {

class NavigationAgent2D;
class NavigationObstacle2D;
class NavigationRegion2D;

class NavigationMap : public Node {
  public:
    static constexpr const char* GROUP = "navigation_map";
    // Regions on the map at once.
    static constexpr int MAX_REGIONS = 64;

    explicit NavigationMap(std::string name = "NavigationMap");
    ~NavigationMap() override;

    // The map of the tree `node` stands in; null when there is none.
    static NavigationMap* of(const Node& node);

    // Some enabled region has walkable ground.
    bool has_regions() const { return !tiles_.empty(); }
    // The nearest walkable point; the point itself when there is no region.
    Vec2 closest_point(Vec2 point) const;
    // The corners of the shortest walk from `from` (taken onto its nearest
    // ground) to `to`. When `to` cannot be reached the walk ends at the
    // reachable point nearest to it. Without any region the walk is the
    // straight line from `from` to `to`.
    std::vector<Vec2> find_path(Vec2 from, Vec2 to) const;
    // Changes whenever a region joins, leaves or is baked again.
    uint64_t revision() const { return revision_; }

    // The safe velocity for `agent`, among the other avoiding agents and the
    // obstacles outside disabled subtrees.
    Vec2 avoid(const NavigationAgent2D& agent, Vec2 wanted);

    // Regions call this whenever they join or leave the tree, are switched
    // or get a new polygon.
    void region_changed(NavigationRegion2D& region);

    // What is on the map, for drawing it.
    std::vector<const NavigationRegion2D*> regions() const;
    std::vector<NavigationAgent2D*> agents() const;
    std::vector<NavigationObstacle2D*> obstacles() const;

  protected:
    void enter_tree() override;
    void exit_tree() override;

  private:
    struct Tile {
        const NavigationRegion2D* region;
        uint64_t ref;  // dtTileRef
        int layer;
    };
    void reset_mesh();
    void remove_tile(const NavigationRegion2D& region);
    bool add_tile(const NavigationRegion2D& region);
    int free_layer() const;

    struct MeshFree {
        void operator()(dtNavMesh* mesh) const;
    };
    struct QueryFree {
        void operator()(dtNavMeshQuery* query) const;
    };
    std::unique_ptr<dtNavMesh, MeshFree> mesh_;
    std::unique_ptr<dtNavMeshQuery, QueryFree> query_;
    std::unique_ptr<dtQueryFilter> filter_;
    std::vector<Tile> tiles_;
    Avoidance avoidance_;
    uint64_t revision_ = 0;
};

}  // namespace engine
