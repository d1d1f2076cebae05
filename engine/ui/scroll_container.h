#pragma once
// A viewport over one child that may be larger: scrolls by dragging anywhere
// on it (children that pass the pointer included), by the wheel, or by a set
// offset. A drag that starts on a button takes the press from it, so the
// button does not fire when the drag ends.

#include "engine/ui/container.h"

#include <memory>

namespace engine {

class Tween;

enum class ScrollMode {
    DISABLED,     // no scrolling on the axis; the child fits the width or height
    AUTO,         // scrolls, bar shown while the content is larger
    ALWAYS_SHOW,  // scrolls, bar always shown
    NEVER_SHOW,   // scrolls, bar hidden
};

class ScrollContainer : public Container {
  public:
    // Pointer travel before a press becomes a drag.
    static constexpr float DRAG_DEADZONE = 8.0f;
    // Pixels per wheel step.
    static constexpr float WHEEL_STEP = 48.0f;
    // Space on each side of a bar's strip.
    static constexpr float BAR_GAP = 2.0f;

    explicit ScrollContainer(std::string name = "ScrollContainer");
    const char* theme_type_name() const override { return "ScrollContainer"; }

    void set_horizontal_mode(ScrollMode m);
    void set_vertical_mode(ScrollMode m);
    ScrollMode horizontal_mode() const { return h_mode_; }
    ScrollMode vertical_mode() const { return v_mode_; }

    // Kept between 0 and how far the content reaches past the viewport.
    void set_scroll(Vec2 offset);
    Vec2 scroll() const { return scroll_; }
    Vec2 max_scroll() const;
    void set_scroll_vertical(float y) { set_scroll({scroll_.x, y}); }
    void set_scroll_horizontal(float x) { set_scroll({x, scroll_.y}); }
    // Eases the offset to `offset` over `seconds` (out of the tree, or for 0 s, at once);
    // a new glide, a set offset or a press on the view stops the one under way.
    void glide_to(Vec2 offset, double seconds);
    bool is_gliding() const;
    // Scrolls the least that shows all of `c` (a descendant).
    void ensure_visible(const Control* c);
    bool is_dragging() const { return dragging_; }

    Vec2 get_minimum_size() const override;
    bool gui_input(const InputEvent& event) override;
    bool observes_children() const override { return true; }
    void observe_child_input(const InputEvent& event) override;
    void draw_control(Canvas& canvas) override;

    Signal<> scrolled;

  protected:
    void layout_children() override;

  private:
    Control* content() const;
    bool track_drag(const InputEvent& event);
    bool bar_shown(bool vertical) const;
    Vec2 bar_room() const;
    bool scrolls_h() const { return h_mode_ != ScrollMode::DISABLED; }
    bool scrolls_v() const { return v_mode_ != ScrollMode::DISABLED; }

    ScrollMode h_mode_ = ScrollMode::DISABLED;
    ScrollMode v_mode_ = ScrollMode::AUTO;
    void stop_glide();

    Vec2 scroll_;
    std::shared_ptr<Tween> glide_;
    bool press_seen_ = false;
    bool dragging_ = false;
    Vec2 press_at_;
    Vec2 scroll_at_press_;
};

}  // namespace engine
