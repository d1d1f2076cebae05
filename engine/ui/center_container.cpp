/*
 * Asks for the largest minimum width and height among its children, and centres each child
 * separately, so several overlap.
 */
#include "engine/ui/center_container.h"

#include <cmath>

namespace engine {

Vec2 CenterContainer::get_minimum_size() const {
    Vec2 m;
    for (Control* c : layout_children_list()) {
        Vec2 cm = c->combined_minimum_size();
        m = {std::max(m.x, cm.x), std::max(m.y, cm.y)};
    }
    return m;
}

void CenterContainer::layout_children() {
    for (Control* c : layout_children_list()) {
        Vec2 m = c->combined_minimum_size();
        // Floored to whole pixels: a 40 wide child in 101 starts at 30.
        Vec2 at{std::floor((size().x - m.x) * 0.5f), std::floor((size().y - m.y) * 0.5f)};
        c->fit_in_rect({at, m});
    }
}

}  // namespace engine
