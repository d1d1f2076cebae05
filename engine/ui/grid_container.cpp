/*
 * Places children row by row in a grid of tracks. Both the minimum size and the layout start from
 * measure(), which sizes each column and row from its children, so the two agree on the same
 * tracks. layout_children() then hands any room beyond that minimum to the expanding tracks
 * through grow(). Setters only mark the size and layout as outdated.
 */
#include "engine/ui/grid_container.h"

#include <numeric>

namespace engine {

namespace {

// Spare room split evenly over the expanding tracks.
std::vector<float> grow(std::vector<float> tracks, const std::vector<bool>& expand, float spare) {
    int n = static_cast<int>(std::count(expand.begin(), expand.end(), true));
    // With no expanding track the spare room stays empty; a container smaller than its minimum
    // leaves the tracks as they are instead of shrinking them.
    if (n == 0 || spare <= 0) return tracks;
    for (size_t i = 0; i < tracks.size(); ++i)
        if (expand[i]) tracks[i] += spare / static_cast<float>(n);
    return tracks;
}

}  // namespace

GridContainer::GridContainer(std::string name) : Container(std::move(name)) {}

void GridContainer::set_columns(int columns) {
    // measure() divides by this value, so it must be at least 1.
    columns_ = std::max(1, columns);
    update_minimum_size();
    queue_layout();
}

void GridContainer::set_h_separation(float s) {
    h_sep_ = s;
    update_minimum_size();
    queue_layout();
}

void GridContainer::set_v_separation(float s) {
    v_sep_ = s;
    update_minimum_size();
    queue_layout();
}

float GridContainer::h_separation() const {
    return h_sep_ >= 0 ? h_sep_ : theme_type().constant("h_separation", 4.0f);
}

float GridContainer::v_separation() const {
    return v_sep_ >= 0 ? v_sep_ : theme_type().constant("v_separation", 4.0f);
}

GridContainer::Tracks GridContainer::measure(const std::vector<Control*>& kids) const {
    Tracks t;
    size_t cols = std::min<size_t>(columns_, std::max<size_t>(kids.size(), 1));
    // Rounds up, so a part-filled last row counts: 7 children in 3 columns give (7 + 2) / 3 = 3
    // rows.
    size_t rows = (kids.size() + columns_ - 1) / columns_;
    t.col_w.assign(cols, 0);
    t.col_expand.assign(cols, false);
    t.row_h.assign(rows, 0);
    t.row_expand.assign(rows, false);
    for (size_t i = 0; i < kids.size(); ++i) {
        size_t c = i % columns_, r = i / columns_;
        Vec2 m = kids[i]->combined_minimum_size();
        t.col_w[c] = std::max(t.col_w[c], m.x);
        t.row_h[r] = std::max(t.row_h[r], m.y);
        if (kids[i]->h_size_flags() & SIZE_EXPAND) t.col_expand[c] = true;
        if (kids[i]->v_size_flags() & SIZE_EXPAND) t.row_expand[r] = true;
    }
    return t;
}

Vec2 GridContainer::get_minimum_size() const {
    auto kids = layout_children_list();
    // Without this, the size() - 1 below would wrap around for zero rows.
    if (kids.empty()) return {};
    Tracks t = measure(kids);
    float w = std::accumulate(t.col_w.begin(), t.col_w.end(), 0.0f) +
              h_separation() * static_cast<float>(t.col_w.size() - 1);
    float h = std::accumulate(t.row_h.begin(), t.row_h.end(), 0.0f) +
              v_separation() * static_cast<float>(t.row_h.size() - 1);
    return {w, h};
}

void GridContainer::layout_children() {
    auto kids = layout_children_list();
    if (kids.empty()) return;
    Tracks t = measure(kids);
    Vec2 m = get_minimum_size();
    auto cols = grow(t.col_w, t.col_expand, size().x - m.x);
    auto rows = grow(t.row_h, t.row_expand, size().y - m.y);
    std::vector<float> xs(cols.size()), ys(rows.size());
    float x = 0, y = 0;
    // Each start is the sum of the tracks and gaps before it: widths 50 and 30 with a gap of 4
    // start at 0 and 54.
    for (size_t c = 0; c < cols.size(); ++c) {
        xs[c] = x;
        x += cols[c] + h_separation();
    }
    for (size_t r = 0; r < rows.size(); ++r) {
        ys[r] = y;
        y += rows[r] + v_separation();
    }
    for (size_t i = 0; i < kids.size(); ++i) {
        size_t c = i % columns_, r = i / columns_;
        fit_child(kids[i],
                  {std::round(xs[c]), std::round(ys[r]), std::round(cols[c]), std::round(rows[r])});
    }
}

}  // namespace engine
