/*
 * Wraps children into lines, with one routine doing the arithmetic for both measuring and placing.
 * Height depends on width, so the minimum is worked out at the width of the last layout, and a
 * layout at a new width asks for it again. Changing a gap therefore invalidates minimum and
 * layout, while centring needs only a layout.
 */
#include "engine/ui/flow_container.h"

#include <algorithm>

namespace engine {

FlowContainer::FlowContainer(std::string name) : Container(std::move(name)) {}

void FlowContainer::set_h_separation(float s) {
    h_sep_ = s;
    update_minimum_size();
    queue_layout();
}

void FlowContainer::set_v_separation(float s) {
    v_sep_ = s;
    update_minimum_size();
    queue_layout();
}

float FlowContainer::h_separation() const {
    return h_sep_ >= 0 ? h_sep_ : theme_type().constant("h_separation", 4.0f);
}

float FlowContainer::v_separation() const {
    return v_sep_ >= 0 ? v_sep_ : theme_type().constant("v_separation", 4.0f);
}

void FlowContainer::set_centered(bool on) {
    centered_ = on;
    queue_layout();
}

float FlowContainer::arrange(float width, std::vector<Rect2>* out) const {
    const float hs = h_separation(), vs = v_separation();
    auto kids = layout_children_list();
    if (out) out->assign(kids.size(), Rect2{});
    float x = 0, y = 0, line_h = 0;
    size_t line_start = 0;
    // Moves the line ending before `end` to the middle; `x` is its width plus one gap.
    auto centre_line = [&](size_t end) {
        if (!out || !centered_ || end == line_start) return;
        // Two children 30 wide with a gap of 4 leave `x` at 68; at width 100 the line is 64 and
        // moves by 18.
        const float shift = std::max(0.0f, (width - (x - hs)) * 0.5f);
        for (size_t k = line_start; k < end; ++k) (*out)[k].position.x += shift;
    };
    for (size_t i = 0; i < kids.size(); ++i) {
        Vec2 m = kids[i]->combined_minimum_size();
        // `x > 0` keeps a child wider than the whole line from leaving an empty line above it.
        if (x > 0 && x + m.x > width) {
            centre_line(i);
            line_start = i;
            y += line_h + vs;
            x = 0;
            line_h = 0;
        }
        if (out) (*out)[i] = {x, y, m.x, m.y};
        x += m.x + hs;
        line_h = std::max(line_h, m.y);
    }
    centre_line(kids.size());
    return kids.empty() ? 0.0f : y + line_h;
}

Vec2 FlowContainer::get_minimum_size() const {
    float w = 0;
    for (Control* c : layout_children_list()) w = std::max(w, c->combined_minimum_size().x);
    // Before the first layout the widest child's width stands in.
    float width = laid_width_ > 0 ? laid_width_ : w;
    return {w, arrange(std::max(width, w), nullptr)};
}

void FlowContainer::layout_children() {
    auto kids = layout_children_list();
    std::vector<Rect2> rects;
    arrange(size().x, &rects);
    for (size_t i = 0; i < kids.size(); ++i) fit_child(kids[i], rects[i]);
    // Without this test every layout would invalidate the minimum again.
    if (laid_width_ != size().x) {
        laid_width_ = size().x;
        // The height at this width is the new minimum.
        update_minimum_size();
    }
}

}  // namespace engine
