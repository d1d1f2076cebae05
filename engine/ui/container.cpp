/*
 * Places a child in a cell, one axis at a time, from its size flags and minimum size.
 */
#include "engine/ui/container.h"

namespace engine {

namespace {

// FILL wins over the other flags, and no flag means the start. With a cell at 10, 100 long, and a
// minimum of 31, centre gives 44 and end gives 79.
void place_axis(int flags, float cell_pos, float cell_len, float min_len, float& pos, float& len) {
    if (flags & SIZE_FILL) {
        pos = cell_pos;
        len = std::max(cell_len, min_len);
        return;
    }
    len = min_len;
    if (flags & SIZE_SHRINK_CENTER)
        pos = cell_pos + std::floor((cell_len - min_len) * 0.5f);
    else if (flags & SIZE_SHRINK_END)
        pos = cell_pos + cell_len - min_len;
    else
        pos = cell_pos;
}

}  // namespace

Container::Container(std::string name) : Control(std::move(name)) {
    set_mouse_filter(MouseFilter::PASS);
}

void Container::fit_child(Control* child, Rect2 cell) {
    Vec2 m = child->combined_minimum_size();
    Rect2 r;
    place_axis(child->h_size_flags(), cell.position.x, cell.size.x, m.x, r.position.x, r.size.x);
    place_axis(child->v_size_flags(), cell.position.y, cell.size.y, m.y, r.position.y, r.size.y);
    child->fit_in_rect(r);
}

}  // namespace engine
