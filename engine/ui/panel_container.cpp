/*
 * Sizes, places and paints from the one "panel" style: its padding is added to the largest child's
 * minimum and taken off again when the children are laid out. Children share the same rect and
 * overlap.
 */
#include "engine/ui/panel_container.h"

namespace engine {

PanelContainer::PanelContainer(std::string name) : Container(std::move(name)) {
    // A card takes the pointer like a panel, unlike bare layout containers.
    set_mouse_filter(MouseFilter::STOP);
}

Vec2 PanelContainer::get_minimum_size() const {
    Vec2 m;
    for (Control* c : layout_children_list()) {
        Vec2 cm = c->combined_minimum_size();
        m = {std::max(m.x, cm.x), std::max(m.y, cm.y)};
    }
    const StyleBox* s = theme_type().style("panel");
    // Without a "panel" style there is no padding, and `layout_children` likewise gives children
    // the whole box.
    return s ? m + s->content_size() : m;
}

void PanelContainer::layout_children() {
    const StyleBox* s = theme_type().style("panel");
    Rect2 inner = s ? s->content_rect({{}, size()}) : Rect2{{}, size()};
    for (Control* c : layout_children_list()) fit_child(c, inner);
}

void PanelContainer::draw_control(Canvas& canvas) {
    // Both ways paint the same style and rect; `drawing_` holds the kept picture between draws.
    if (kept_)
        draw_style_kept(canvas, theme_type().style("panel"), {{}, size()}, drawing_);
    else
        draw_style(canvas, theme_type().style("panel"), {{}, size()});
}

}  // namespace engine
