/*
 * Keeps one offset, scroll_, and lays the children out at minus that offset. Dragging, wheel,
 * glides and ensure_visible() go through set_scroll(), which clamps the offset, queues a layout
 * and emits scrolled. Events on the view and events observed on its children both feed
 * track_drag(), so they share one press and drag state. A glide is a tween that calls set_scroll()
 * at each step.
 */
#include "engine/ui/scroll_container.h"

#include "engine/core/scene_tree.h"
#include "engine/core/tween.h"
#include "engine/render/canvas.h"
#include "engine/ui/gui.h"

namespace engine {

ScrollContainer::ScrollContainer(std::string name) : Container(std::move(name)) {
    set_mouse_filter(MouseFilter::STOP);
    // Children may be larger than the view and sit at negative positions, so they have to be cut
    // at its edge.
    set_clip_contents(true);
}

void ScrollContainer::set_horizontal_mode(ScrollMode m) {
    h_mode_ = m;
    // The mode decides whether the content's minimum counts towards the container's own, so both
    // are refreshed.
    update_minimum_size();
    queue_layout();
}

void ScrollContainer::set_vertical_mode(ScrollMode m) {
    v_mode_ = m;
    update_minimum_size();
    queue_layout();
}

Control* ScrollContainer::content() const {
    // The first laid-out child alone sets the scroll range and the bars, though layout_children()
    // places every child in this list.
    auto kids = layout_children_list();
    return kids.empty() ? nullptr : kids.front();
}

Vec2 ScrollContainer::get_minimum_size() const {
    // A scrolling axis needs nothing of the content; a fixed one needs all of it.
    Vec2 m;
    if (Control* c = content()) {
        Vec2 cm = c->combined_minimum_size();
        if (!scrolls_h()) m.x = cm.x;
        if (!scrolls_v()) m.y = cm.y;
    }
    return m;
}

Vec2 ScrollContainer::max_scroll() const {
    Control* c = content();
    if (!c) return {};
    Vec2 cm = c->combined_minimum_size();
    // The strip of a shown bar is lost to the content, so it adds to the range: content 300 high
    // in a 200 high view with a horizontal bar strip of 8 scrolls by 300 - 192 = 108.
    Vec2 view = size() - bar_room();
    return {scrolls_h() ? std::max(0.0f, cm.x - view.x) : 0.0f,
            scrolls_v() ? std::max(0.0f, cm.y - view.y) : 0.0f};
}

void ScrollContainer::set_scroll(Vec2 offset) {
    // A set offset takes over from a running glide, even when it turns out equal to the present
    // one.
    stop_glide();
    Vec2 top = max_scroll();
    Vec2 s{std::clamp(offset.x, 0.0f, top.x), std::clamp(offset.y, 0.0f, top.y)};
    // Pushing on against either end changes nothing, so it neither lays out again nor emits.
    if (s == scroll_) return;
    scroll_ = s;
    queue_layout();
    queue_redraw();
    scrolled.emit();
}

void ScrollContainer::glide_to(Vec2 offset, double seconds) {
    // Written as a negation so that a NaN duration also sets the offset at once.
    if (!tree() || !(seconds > 0)) return set_scroll(offset);
    stop_glide();
    // The start is fixed here, while the target stays unclamped and set_scroll() clamps each step:
    // from 0 towards 200 with a range of 100, the view rests at its end once t passes 0.5.
    const Vec2 from = scroll_;
    glide_ = tree()->create_tween(this);
    glide_->tween_value(
        0.0, 1.0, seconds,
        [this, from, offset](double t) {
            // Each step sets the offset itself, so the glide's own steps do not stop it.
            std::shared_ptr<Tween> running = std::move(glide_);
            set_scroll(from + (offset - from) * static_cast<float>(t));
            glide_ = std::move(running);
        },
        EaseType::CUBIC_OUT);
}

bool ScrollContainer::is_gliding() const {
    return glide_ && glide_->is_running();
}

void ScrollContainer::stop_glide() {
    if (glide_) glide_->kill();
    glide_.reset();
}

void ScrollContainer::ensure_visible(const Control* c) {
    if (!c || !is_ancestor_of(c)) return;
    // A pending layout would leave the rects below out of date.
    ensure_layout();
    Rect2 r = c->global_rect();
    Rect2 view = global_rect();
    Vec2 s = scroll_;
    // Both rects are global, so their differences can be added to the present offset. The second
    // term of each min keeps the start of an oversized target in view: in a view from 0 to 100, a
    // target from 80 to 130 scrolls by 30, but one from 80 to 280 scrolls by 80, not 180.
    if (r.position.y < view.position.y)
        s.y -= view.position.y - r.position.y;
    else if (r.end().y > view.end().y)
        s.y += std::min(r.end().y - view.end().y, r.position.y - view.position.y);
    if (r.position.x < view.position.x)
        s.x -= view.position.x - r.position.x;
    else if (r.end().x > view.end().x)
        s.x += std::min(r.end().x - view.end().x, r.position.x - view.position.x);
    set_scroll(s);
}

void ScrollContainer::layout_children() {
    // The offset may have to come back after the content shrank.
    Vec2 top = max_scroll();
    // Clamped in place, since set_scroll() would queue another layout from within this one;
    // scrolled is not emitted for it.
    scroll_ = {std::clamp(scroll_.x, 0.0f, top.x), std::clamp(scroll_.y, 0.0f, top.y)};
    // A shown bar gets its own strip, so rows never cover it.
    Vec2 view = size() - bar_room();
    for (Control* c : layout_children_list()) {
        Vec2 cm = c->combined_minimum_size();
        // On a scrolling axis the child gets at least the view's size, so short content still
        // fills it; on a fixed axis it gets exactly the view's.
        Vec2 s{scrolls_h() ? std::max(cm.x, view.x) : view.x,
               scrolls_v() ? std::max(cm.y, view.y) : view.y};
        // Children land on whole units while scroll_ keeps its fraction, so small steps still add
        // up.
        c->fit_in_rect({{-std::round(scroll_.x), -std::round(scroll_.y)}, s});
    }
}

bool ScrollContainer::bar_shown(bool vertical) const {
    Control* c = content();
    if (!c) return false;
    ScrollMode m = vertical ? v_mode_ : h_mode_;
    Vec2 cm = c->combined_minimum_size();
    // Compares with the full size and not with the room left by the other bar: bar_room() calls
    // this method, so asking it here would recurse without end.
    bool over = vertical ? cm.y > size().y : cm.x > size().x;
    return m == ScrollMode::ALWAYS_SHOW || (m == ScrollMode::AUTO && over);
}

Vec2 ScrollContainer::bar_room() const {
    // With the default width the strip is 4 + 2 * 2 = 8. The vertical bar takes it from the width,
    // the horizontal one from the height.
    float strip = theme_type().constant("bar_width", 4.0f) + BAR_GAP * 2;
    return {bar_shown(true) ? strip : 0.0f, bar_shown(false) ? strip : 0.0f};
}

// Returns true only for events that belong to a drag. A press is merely recorded, because it may
// still turn out to be a click on a child.
bool ScrollContainer::track_drag(const InputEvent& e) {
    if (e.type == InputType::MOUSE_BUTTON && e.button == MOUSE_LEFT) {
        if (e.pressed) {
            stop_glide();
            press_seen_ = true;
            dragging_ = false;
            press_at_ = e.position;
            // The drag is measured from this pair, not from event to event, so clamping at an end
            // adds no drift.
            scroll_at_press_ = scroll_;
            return false;
        }
        bool was = dragging_;
        press_seen_ = false;
        dragging_ = false;
        return was;
    }
    // The mask check ignores motion after a release that did not arrive here, when press_seen_ is
    // still set.
    if (e.type == InputType::MOUSE_MOTION && press_seen_ &&
        (e.button_mask & mouse_button_bit(MOUSE_LEFT))) {
        Vec2 travel = e.position - press_at_;
        if (!dragging_) {
            // Only travel along scrolling axes counts: in a vertical list, 20 sideways and 5 down
            // make 5, below the dead zone of 8.
            float along = (scrolls_h() ? std::abs(travel.x) : 0.0f) +
                          (scrolls_v() ? std::abs(travel.y) : 0.0f);
            if (along < DRAG_DEADZONE) return false;
            // With nothing to scroll no drag begins, and the pressed child keeps its press.
            Vec2 top = max_scroll();
            if (top.x <= 0 && top.y <= 0) return false;
            dragging_ = true;
            // The drag is the list's now: the pressed button lets go without firing.
            if (gui()) gui()->cancel_press(this);
        }
        // The content follows the pointer: pressed at offset 100 and moved up by 30, travel is -30
        // and the offset becomes 130.
        set_scroll(scroll_at_press_ - travel);
        return true;
    }
    return false;
}

void ScrollContainer::observe_child_input(const InputEvent& e) {
    track_drag(e);
}

bool ScrollContainer::gui_input(const InputEvent& e) {
    if (e.type == InputType::WHEEL) {
        Vec2 before = scroll_;
        // Vertical range has first claim on wheel.y; without it, either wheel direction moves the
        // horizontal axis.
        if (scrolls_v() && max_scroll().y > 0)
            set_scroll({scroll_.x, scroll_.y - e.wheel.y * WHEEL_STEP});
        else if (scrolls_h())
            set_scroll({scroll_.x - (e.wheel.x + e.wheel.y) * WHEEL_STEP, scroll_.y});
        if (e.wheel.x != 0 && scrolls_h() && scrolls_v())
            set_scroll({scroll_.x - e.wheel.x * WHEEL_STEP, scroll_.y});
        // Counts as handled whenever there is range, even at an end where the offset did not move.
        return !(before == scroll_) || max_scroll().y > 0 || max_scroll().x > 0;
    }
    if (e.type == InputType::MOUSE_BUTTON && e.button == MOUSE_LEFT) {
        // Its own presses (on the viewport between rows) start a drag too.
        bool was_drag = dragging_;
        // A press already recorded, for instance through observe_child_input(), keeps its start
        // point.
        if (e.pressed && !press_seen_)
            track_drag(e);
        else if (!e.pressed)
            track_drag(e);
        return e.pressed || was_drag;
    }
    if (e.type == InputType::MOUSE_MOTION) return track_drag(e);
    return false;
}

void ScrollContainer::draw_control(Canvas& canvas) {
    const ThemeType& t = theme_type();
    draw_style(canvas, t.style("panel"), {{}, size()});
    Control* c = content();
    if (!c) return;
    Vec2 cm = c->combined_minimum_size();
    const float w = t.constant("bar_width", 4.0f);
    const StyleBox* track = t.style("scroll");
    const StyleBox* grabber = t.style("grabber");
    Color bar = t.color("bar_color", Color(0.5f, 0.36f, 0.27f, 0.45f));
    auto draw_bar = [&](Rect2 strip, Rect2 knob) {
        if (track) draw_style(canvas, track, strip);
        if (grabber)
            draw_style(canvas, grabber, knob);
        else
            canvas.draw_rounded_box(knob, w * 0.5f, bar);
    };
    Vec2 top = max_scroll();
    // Knob length is the visible share of the content, at least 16: a view of 200 over 800 gives
    // 200 * 200 / 800 = 50. Its position is the scrolled share of the free track: offset 300 of
    // 600 puts it at 150 * 0.5 = 75. The inner max covers ALWAYS_SHOW over short content, where
    // the knob fills the track.
    if (bar_shown(true) && cm.y > 0) {
        float len = std::max(16.0f, size().y * size().y / std::max(cm.y, size().y));
        float at = top.y > 0 ? std::round((size().y - len) * scroll_.y / top.y) : 0.0f;
        float x = size().x - w - BAR_GAP;
        draw_bar({x, 0, w, size().y}, {x, at, w, std::round(len)});
    }
    if (bar_shown(false) && cm.x > 0) {
        float len = std::max(16.0f, size().x * size().x / std::max(cm.x, size().x));
        float at = top.x > 0 ? std::round((size().x - len) * scroll_.x / top.x) : 0.0f;
        float y = size().y - w - BAR_GAP;
        draw_bar({0, y, size().x, w}, {at, y, std::round(len), w});
    }
}

}  // namespace engine
