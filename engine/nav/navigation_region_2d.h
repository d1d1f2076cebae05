#pragma once
// One room's walkable region on the tree's navigation map. Its polygon is
// in world points (the node has no placement of its own). Only an enabled
// region inside the tree is on the map: rooms enable theirs while shown, so
// paths and closest points see the shown room alone.

#include <string>

#include "engine/core/node.h"
#include "engine/nav/navigation_polygon.h"

namespace engine {

class NavigationRegion2D : public Node {
  public:
    static constexpr const char* GROUP = "navigation_regions";

    explicit NavigationRegion2D(std::string name = "NavigationRegion2D");

    void set_navigation_polygon(NavigationPolygon polygon);
    const NavigationPolygon& navigation_polygon() const { return polygon_; }

    void set_enabled(bool on);
    bool is_enabled() const { return enabled_; }

    // On the map now: enabled, inside a tree and with walkable polygons.
    bool wants_map() const;

  protected:
    void enter_tree() override;
    void exit_tree() override;

  private:
    void tell_map();

    NavigationPolygon polygon_;
    bool enabled_ = true;
    bool leaving_ = false;
};

}  // namespace engine
