#include "engine/ui/box_container.h"

#include <vector>

namespace engine {

namespace {

float main_of(Vec2 v, bool vertical) {
    return vertical ? v.y : v.x;
}
float cross_of(Vec2 v, bool vertical) {
    return vertical ? v.x : v.y;
}

// One child along the box's axis: its minimum, the length it gets, whether it takes a
// share of the spare room and by which stretch ratio.
struct Slot {
    float min = 0;
    float len = 0;
    float ratio = 0;
    bool expand = false;
    bool fixed = false;
};

// Every child at its minimum length.
std::vector<Slot> measure(const std::vector<Control*>& kids, bool vertical) {
    std::vector<Slot> slots(kids.size());
    for (size_t i = 0; i < kids.size(); ++i) {
        Control* c = kids[i];
        slots[i].min = main_of(c->combined_minimum_size(), vertical);
        slots[i].len = slots[i].min;
        int flags = vertical ? c->v_size_flags() : c->h_size_flags();
        slots[i].expand = (flags & SIZE_EXPAND) != 0;
        slots[i].ratio = c->stretch_ratio();
    }
    return slots;
}

// Spare room by stretch ratio; a child whose share is below its minimum keeps the
// minimum and drops out, and the rest share again. False, changing nothing, when no
// child expands: the spare room then stays for the alignment.
bool share(std::vector<Slot>& slots, float spare) {
    float ratio_sum = 0;
    for (const Slot& slot : slots)
        if (slot.expand) ratio_sum += slot.ratio;
    if (ratio_sum <= 0) return false;
    if (spare <= 0) return true;
    float pool = spare;
    for (const Slot& slot : slots)
        if (slot.expand) pool += slot.min;
    bool again = true;
    while (again) {
        again = false;
        float rs = 0;
        for (const Slot& slot : slots)
            if (slot.expand && !slot.fixed) rs += slot.ratio;
        if (rs <= 0) break;
        for (Slot& slot : slots) {
            if (!slot.expand || slot.fixed) continue;
            float portion = pool * slot.ratio / rs;
            if (portion < slot.min) {
                slot.fixed = true;
                slot.len = slot.min;
                pool -= slot.min;
                again = true;
                break;
            }
            slot.len = portion;
        }
    }
    return true;
}

// The children's cells one after the other from `pos`, `sep` apart. Whole pixels keep
// edges sharp; the last child takes the rounding.
std::vector<Rect2> place(const std::vector<Slot>& slots, float pos, float sep, float cross,
                         bool vertical) {
    std::vector<Rect2> cells;
    cells.reserve(slots.size());
    for (const Slot& slot : slots) {
        float start = std::round(pos);
        float end = std::round(pos + slot.len);
        cells.push_back(vertical ? Rect2{0, start, cross, end - start}
                                 : Rect2{start, 0, end - start, cross});
        pos += slot.len + sep;
    }
    return cells;
}

}  // namespace

BoxContainer::BoxContainer(bool vertical, std::string name)
    : Container(std::move(name)), vertical_(vertical) {}

void BoxContainer::set_alignment(BoxAlignment a) {
    alignment_ = a;
    queue_layout();
}

void BoxContainer::set_separation(float s) {
    separation_ = s;
    update_minimum_size();
    queue_layout();
}

float BoxContainer::separation() const {
    return separation_ >= 0.0f ? separation_ : theme_type().constant("separation", 4.0f);
}

Vec2 BoxContainer::get_minimum_size() const {
    float main = 0, cross = 0;
    int n = 0;
    for (Control* c : layout_children_list()) {
        Vec2 m = c->combined_minimum_size();
        main += main_of(m, vertical_);
        cross = std::max(cross, cross_of(m, vertical_));
        ++n;
    }
    if (n > 1) main += separation() * static_cast<float>(n - 1);
    return vertical_ ? Vec2{cross, main} : Vec2{main, cross};
}

void BoxContainer::layout_children() {
    std::vector<Control*> kids = layout_children_list();
    if (kids.empty()) return;
    const float sep = separation();
    std::vector<Slot> slots = measure(kids, vertical_);
    float used = sep * static_cast<float>(kids.size() - 1);
    for (const Slot& slot : slots) used += slot.min;
    const float spare = main_of(size(), vertical_) - used;
    float pos = 0;
    if (!share(slots, spare) && spare > 0) {
        if (alignment_ == BoxAlignment::CENTER)
            pos = std::floor(spare * 0.5f);
        else if (alignment_ == BoxAlignment::END)
            pos = spare;
    }
    const std::vector<Rect2> cells = place(slots, pos, sep, cross_of(size(), vertical_), vertical_);
    for (size_t i = 0; i < kids.size(); ++i) fit_child(kids[i], cells[i]);
}

}  // namespace engine
