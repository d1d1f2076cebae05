/*
 * Gives all children the same inner rect, so they lie over one another. Minimum size and layout
 * both read the margins through `margin`, so they agree.
 */
#include "engine/ui/margin_container.h"

namespace engine {

namespace {
// Indexed by `Side`, so the order must match its values.
const char* const MARGIN_KEYS[4] = {"margin_left", "margin_top", "margin_right", "margin_bottom"};
}

MarginContainer::MarginContainer(std::string name) : Container(std::move(name)) {}

void MarginContainer::set_margin(Side side, float value) {
    margins_[side] = value;
    update_minimum_size();
    queue_layout();
}

void MarginContainer::set_margin_all(float value) {
    for (int i = 0; i < 4; ++i) margins_[i] = value;
    update_minimum_size();
    queue_layout();
}

float MarginContainer::margin(Side side) const {
    // A margin set to 0 counts as set; only a negative one asks the theme.
    return margins_[side] >= 0 ? margins_[side] : theme_type().constant(MARGIN_KEYS[side], 0.0f);
}

// Takes the largest child on each axis: 40x10 and 20x30 need 40x30, plus the margins.
Vec2 MarginContainer::get_minimum_size() const {
    Vec2 m;
    for (Control* c : layout_children_list()) {
        Vec2 cm = c->combined_minimum_size();
        m = {std::max(m.x, cm.x), std::max(m.y, cm.y)};
    }
    return m + Vec2{margin(SIDE_LEFT) + margin(SIDE_RIGHT), margin(SIDE_TOP) + margin(SIDE_BOTTOM)};
}

void MarginContainer::layout_children() {
    // Margins wider than the box leave a width of 0, not a negative one.
    Rect2 inner{margin(SIDE_LEFT), margin(SIDE_TOP),
                std::max(0.0f, size().x - margin(SIDE_LEFT) - margin(SIDE_RIGHT)),
                std::max(0.0f, size().y - margin(SIDE_TOP) - margin(SIDE_BOTTOM))};
    for (Control* c : layout_children_list()) fit_child(c, inner);
}

}  // namespace engine
