/*
 * Holds one Detour mesh with a tile for each enabled region and answers path, closest-point and
 * avoidance queries. Tiles come and go through region_changed, called by a region or, for regions
 * already in the tree, by enter_tree; tiles_ mirrors what the mesh holds. Each such change raises
 * revision_, by which an agent can tell that its path is stale. A path goes from the nearest
 * ground at both ends to a corridor of polygons and then to its corners, with a second search when
 * the target's ground is cut off from the start.
 */
#include "engine/nav/navigation_map.h"

#include <DetourAlloc.h>
#include <DetourNavMesh.h>
#include <DetourNavMeshQuery.h>

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/core/log.h"
#include "engine/core/node_2d.h"
#include "engine/core/scene_tree.h"
#include "engine/nav/detour_points.h"
#include "engine/nav/navigation_agent_2d.h"
#include "engine/nav/navigation_obstacle_2d.h"
#include "engine/nav/navigation_region_2d.h"

namespace engine {

namespace {

using detour_points::from3;
using detour_points::to3;

// Every region sits in tile (0, 0), on a layer of its own: one tile wider
// than any world keeps rooms that overlap on screen apart on the map.
constexpr float TILE_SPAN = 2.0e6f;
// With 32-bit references, 64 tiles take 6 bits and 16384 polygons take 14, which leaves 12 for the
// salt. Detour's init fails with fewer than 10, so neither limit has much room to grow.
constexpr int MAX_POLYS_PER_REGION = 1 << 14;
constexpr int SEARCH_NODES = 4096;
constexpr int MAX_CORRIDOR = 1024;
constexpr int MAX_CORNERS = 256;
// Ground is looked for near the point first, then anywhere.
constexpr float NEAR = 32.0f;
// Half sizes: this box is 64 pixels on a side.
constexpr float NEAR_EXTENTS[3] = {NEAR, 4.0f, NEAR};
constexpr float FAR_EXTENTS[3] = {TILE_SPAN, 4.0f, TILE_SPAN};

// A ref of 0 means no ground was found.
struct Ground {
    dtPolyRef ref = 0;
    float point[3] = {};
};

Ground nearest_ground(const dtNavMeshQuery& query, const dtQueryFilter& filter, Vec2 at) {
    Ground g;
    if (!std::isfinite(at.x) || !std::isfinite(at.y)) return g;
    float p[3];
    to3(at, p);
    // What the near box finds is the nearest only when it lies within the
    // box's inner circle: ground just past a side may be nearer than its corner.
    if (dtStatusSucceed(query.findNearestPoly(p, NEAR_EXTENTS, &filter, &g.ref, g.point)) &&
        g.ref && (from3(g.point) - at).length_squared() <= NEAR * NEAR)
        return g;
    // Ground 30 right and 30 down is in the near box but 42 away, so ground 35 straight to the
    // side would beat it; this wider search settles it.
    if (dtStatusSucceed(query.findNearestPoly(p, FAR_EXTENTS, &filter, &g.ref, g.point)) && g.ref)
        return g;
    return {};
}

// Of all the ground connected to `from`, the point nearest `to`, with the
// corridor leading there.
Ground nearest_reachable(const dtNavMeshQuery& query, const dtQueryFilter& filter,
                         const Ground& from, Vec2 to, std::vector<dtPolyRef>& corridor) {
    std::vector<dtPolyRef> reached(SEARCH_NODES);
    int count = 0;
    // The search follows links between polygons, so ground across a gap never shows up. Its nodes
    // stay in the query and getPathFromDijkstraSearch below reads them: run no other search in
    // between.
    query.findPolysAroundCircle(from.ref, from.point, TILE_SPAN, &filter, reached.data(), nullptr,
                                nullptr, &count, SEARCH_NODES);
    float target[3];
    to3(to, target);
    Ground best = from;
    float best_d = INFINITY;
    for (int i = 0; i < count; ++i) {
        float p[3];
        if (dtStatusFailed(query.closestPointOnPoly(reached[i], target, p, nullptr))) continue;
        float d = (from3(p) - to).length_squared();
        if (d < best_d) {
            best_d = d;
            best.ref = reached[i];
            std::memcpy(best.point, p, sizeof(p));
        }
    }
    int n = 0;
    corridor.resize(MAX_CORRIDOR);
    if (dtStatusFailed(
            query.getPathFromDijkstraSearch(best.ref, corridor.data(), &n, MAX_CORRIDOR)))
        n = 0;
    corridor.resize(n);
    return best;
}

bool runs(const Node& node) {
    return node.is_inside_tree() && !node.is_disabled_in_tree();
}

}  // namespace

void NavigationMap::MeshFree::operator()(dtNavMesh* mesh) const {
    dtFreeNavMesh(mesh);
}

void NavigationMap::QueryFree::operator()(dtNavMeshQuery* query) const {
    dtFreeNavMeshQuery(query);
}

NavigationMap::NavigationMap(std::string name)
    : Node(std::move(name)), filter_(std::make_unique<dtQueryFilter>()) {
    add_to_group(GROUP);
    // Leaves revision_ at 1, not the 0 an agent starts from.
    reset_mesh();
}

// Here dtQueryFilter is a complete type, which unique_ptr needs to delete it.
NavigationMap::~NavigationMap() = default;

NavigationMap* NavigationMap::of(const Node& node) {
    return node.tree() ? node.tree()->first_in_group<NavigationMap>(GROUP) : nullptr;
}

void NavigationMap::reset_mesh() {
    tiles_.clear();
    // The query points into the mesh, so it goes first.
    query_.reset();
    mesh_.reset(dtAllocNavMesh());
    dtNavMeshParams params{};
    // Tile (0, 0) then covers -1,000,000 to 1,000,000 on both axes, with the world's origin in its
    // middle.
    params.orig[0] = -TILE_SPAN / 2;
    params.orig[2] = -TILE_SPAN / 2;
    params.tileWidth = TILE_SPAN;
    params.tileHeight = TILE_SPAN;
    params.maxTiles = MAX_REGIONS;
    params.maxPolys = MAX_POLYS_PER_REGION;
    query_.reset(dtAllocNavMeshQuery());
    if (!mesh_ || dtStatusFailed(mesh_->init(&params)) || !query_ ||
        dtStatusFailed(query_->init(mesh_.get(), SEARCH_NODES))) {
        log_error("NavigationMap", "Detour would not start; paths go straight");
        // With both null, queries fall back to the point or the straight line given, and no region
        // joins.
        mesh_.reset();
        query_.reset();
    }
    ++revision_;
}

// Regions that entered the tree before the map had none to tell, so they are gathered here; one
// that reports again is just replaced.
void NavigationMap::enter_tree() {
    for (auto* region : tree()->nodes_in_group<NavigationRegion2D>(NavigationRegion2D::GROUP))
        region_changed(*region);
}

void NavigationMap::exit_tree() {
    // tiles_ keeps plain pointers to regions, so none is held once the map leaves the tree.
    reset_mesh();
}

void NavigationMap::region_changed(NavigationRegion2D& region) {
    // Removing first makes repeated calls harmless and swaps old ground for new after a bake. A
    // swap raises revision_ by two, a join or a leave by one.
    remove_tile(region);
    if (region.wants_map() && mesh_ && add_tile(region)) ++revision_;
}

void NavigationMap::remove_tile(const NavigationRegion2D& region) {
    auto it = std::find_if(tiles_.begin(), tiles_.end(),
                           [&](const Tile& t) { return t.region == &region; });
    if (it == tiles_.end()) return;
    // Detour frees the tile's memory itself, as it was added with DT_TILE_FREE_DATA. An entry in
    // tiles_ implies a live mesh_.
    mesh_->removeTile(static_cast<dtTileRef>(it->ref), nullptr, nullptr);
    tiles_.erase(it);
    ++revision_;
}

// The lowest layer not in use: with 0 and 2 taken it is 1. Detour refuses two tiles at the same
// place and layer.
int NavigationMap::free_layer() const {
    for (int layer = 0;; ++layer)
        if (std::none_of(tiles_.begin(), tiles_.end(),
                         [&](const Tile& t) { return t.layer == layer; }))
            return layer;
}

bool NavigationMap::add_tile(const NavigationRegion2D& region) {
    const auto& source = region.navigation_polygon().tile_data();
    if (tiles_.size() >= static_cast<size_t>(MAX_REGIONS)) {
        log_error("NavigationMap", "more than " + std::to_string(MAX_REGIONS) +
                                       " regions enabled; '" + region.name() + "' left off");
        return false;
    }
    // Detour writes its links into the tile's memory, so each joining gets its own copy.
    auto* data =
        static_cast<unsigned char*>(dtAlloc(static_cast<int>(source.size()), DT_ALLOC_PERM));
    if (!data) return false;
    std::memcpy(data, source.data(), source.size());
    const int layer = free_layer();
    // Every bake comes with layer 0, and addTile reads the header, so the layer is set before that
    // call.
    reinterpret_cast<dtMeshHeader*>(data)->layer = layer;
    dtTileRef ref = 0;
    if (dtStatusFailed(
            mesh_->addTile(data, static_cast<int>(source.size()), DT_TILE_FREE_DATA, 0, &ref))) {
        // A refused tile is still ours to free; an accepted one belongs to the mesh.
        dtFree(data);
        log_error("NavigationMap", "region '" + region.name() + "' would not join the map");
        return false;
    }
    tiles_.push_back({&region, static_cast<uint64_t>(ref), layer});
    return true;
}

Vec2 NavigationMap::closest_point(Vec2 point) const {
    if (tiles_.empty() || !query_) return point;
    Ground g = nearest_ground(*query_, *filter_, point);
    return g.ref ? from3(g.point) : point;
}

std::vector<Vec2> NavigationMap::find_path(Vec2 from, Vec2 to) const {
    if (tiles_.empty() || !query_) return {from, to};
    const Ground start = nearest_ground(*query_, *filter_, from);
    const Ground end = nearest_ground(*query_, *filter_, to);
    if (!start.ref || !end.ref) return {};

    std::vector<dtPolyRef> corridor(MAX_CORRIDOR);
    int n = 0;
    query_->findPath(start.ref, end.ref, start.point, end.point, filter_.get(), corridor.data(), &n,
                     MAX_CORRIDOR);
    corridor.resize(n);
    // When the target's polygon is cut off, findPath gives a partial corridor that ends elsewhere,
    // and when it fails, none. Either case picks a new goal and overwrites the corridor.
    Ground goal = end;
    if (corridor.empty() || corridor.back() != end.ref)
        goal = nearest_reachable(*query_, *filter_, start, to, corridor);
    if (corridor.empty()) return {from3(start.point)};

    float corners[MAX_CORNERS * 3];
    int count = 0;
    // Pulls the corridor taut: the first corner is the start's ground and the last the goal, with
    // points between where the walk turns.
    query_->findStraightPath(start.point, goal.point, corridor.data(),
                             static_cast<int>(corridor.size()), corners, nullptr, nullptr, &count,
                             MAX_CORNERS);
    std::vector<Vec2> out;
    out.reserve(count);
    for (int i = 0; i < count; ++i) out.push_back(from3(&corners[i * 3]));
    return out;
}

Vec2 NavigationMap::avoid(const NavigationAgent2D& agent, Vec2 wanted) {
    Node2D* body = agent.body();
    if (!body || !tree()) return wanted;
    std::vector<AvoidanceBody> others;
    for (auto* other : agents()) {
        // Left in the list, the agent would have to steer clear of itself.
        if (other == &agent || !other->is_avoidance_enabled() || !runs(*other)) continue;
        if (Node2D* b = other->body())
            others.push_back({b->global_position(), other->velocity(), other->radius()});
    }
    for (auto* obstacle : obstacles())
        if (obstacle->is_avoidance_enabled() && runs(*obstacle))
            others.push_back(
                {obstacle->global_position(), obstacle->velocity(), obstacle->radius()});
    return avoidance_.safe_velocity({body->global_position(), agent.velocity(), agent.radius()},
                                    wanted, agent.max_speed(), std::move(others));
}

std::vector<const NavigationRegion2D*> NavigationMap::regions() const {
    std::vector<const NavigationRegion2D*> out;
    for (const Tile& t : tiles_) out.push_back(t.region);
    return out;
}

std::vector<NavigationAgent2D*> NavigationMap::agents() const {
    if (!tree()) return {};
    return tree()->nodes_in_group<NavigationAgent2D>(NavigationAgent2D::GROUP);
}

std::vector<NavigationObstacle2D*> NavigationMap::obstacles() const {
    if (!tree()) return {};
    return tree()->nodes_in_group<NavigationObstacle2D>(NavigationObstacle2D::GROUP);
}

}  // namespace engine
