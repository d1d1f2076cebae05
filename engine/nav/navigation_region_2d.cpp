/*
 * Tells the tree's navigation map of each change that may put the region on it or take it off; the
 * map then asks wants_map().
 */
#include "engine/nav/navigation_region_2d.h"

#include "engine/nav/navigation_map.h"

namespace engine {

NavigationRegion2D::NavigationRegion2D(std::string name) : Node(std::move(name)) {
    add_to_group(GROUP);
}

void NavigationRegion2D::set_navigation_polygon(NavigationPolygon polygon) {
    polygon_ = std::move(polygon);
    tell_map();
}

void NavigationRegion2D::set_enabled(bool on) {
    if (on == enabled_) return;
    enabled_ = on;
    tell_map();
}

bool NavigationRegion2D::wants_map() const {
    return enabled_ && !leaving_ && is_inside_tree() && !polygon_.empty();
}

void NavigationRegion2D::enter_tree() {
    leaving_ = false;
    tell_map();
}

void NavigationRegion2D::exit_tree() {
    // Raised before telling the map, so wants_map() refuses even while the node still counts as
    // inside the tree.
    leaving_ = true;
    tell_map();
}

void NavigationRegion2D::tell_map() {
    if (NavigationMap* map = NavigationMap::of(*this)) map->region_changed(*this);
}

}  // namespace engine
