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
    const float length = main_of(size(), vertical_);
    const float cross = cross_of(size(), vertical_);

    struct Slot {
        float min = 0;
        float len = 0;
        bool expand = false;
        bool fixed = false;
    };
    std::vector<Slot> slots(kids.size());
    float used = sep * static_cast<float>(kids.size() - 1);
    float ratio_sum = 0;
    for (size_t i = 0; i < kids.size(); ++i) {
        Control* c = kids[i];
        slots[i].min = main_of(c->combined_minimum_size(), vertical_);
        slots[i].len = slots[i].min;
        int flags = vertical_ ? c->v_size_flags() : c->h_size_flags();
        slots[i].expand = (flags & SIZE_EXPAND) != 0;
        used += slots[i].min;
        if (slots[i].expand) ratio_sum += c->stretch_ratio();
    }
    // Spare room by stretch ratio; a child whose share is below its minimum
    // keeps the minimum and drops out, and the rest share again.
    float spare = length - used;
    if (ratio_sum > 0 && spare > 0) {
        float pool = spare;
        for (size_t i = 0; i < kids.size(); ++i)
            if (slots[i].expand) pool += slots[i].min;
        bool again = true;
        while (again) {
            again = false;
            float rs = 0;
            for (size_t i = 0; i < kids.size(); ++i)
                if (slots[i].expand && !slots[i].fixed) rs += kids[i]->stretch_ratio();
            if (rs <= 0) break;
            for (size_t i = 0; i < kids.size(); ++i) {
                if (!slots[i].expand || slots[i].fixed) continue;
                float share = pool * kids[i]->stretch_ratio() / rs;
                if (share < slots[i].min) {
                    slots[i].fixed = true;
                    slots[i].len = slots[i].min;
                    pool -= slots[i].min;
                    again = true;
                    break;
                }
                slots[i].len = share;
            }
        }
        spare = 0;
    }
    float pos = 0;
    if (ratio_sum <= 0 && spare > 0) {
        if (alignment_ == BoxAlignment::CENTER)
            pos = std::floor(spare * 0.5f);
        else if (alignment_ == BoxAlignment::END)
            pos = spare;
    }
    for (size_t i = 0; i < kids.size(); ++i) {
        // Whole pixels keep edges sharp; the last child takes the rounding.
        float start = std::round(pos);
        float end = std::round(pos + slots[i].len);
        Rect2 cell =
            vertical_ ? Rect2{0, start, cross, end - start} : Rect2{start, 0, end - start, cross};
        fit_child(kids[i], cell);
        pos += slots[i].len + sep;
    }
}

}  // namespace engine
