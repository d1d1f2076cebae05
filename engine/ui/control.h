#pragma once
// The base of every user-interface element: a rectangle placed by anchors and
// offsets in its parent control (or the canvas), or by a container; minimum
// sizes, size flags, mouse filters, focus, tooltips, cursor shapes and theme
// look-ups. Layout runs only after something invalidated it.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/automatable.h"
#include "engine/core/canvas_item.h"
#include "engine/core/math.h"
#include "engine/ui/theme.h"

namespace engine {

class Gui;
class KeptDrawing;
class TextMeasurer;

enum Side { SIDE_LEFT = 0, SIDE_TOP = 1, SIDE_RIGHT = 2, SIDE_BOTTOM = 3 };

// How a pointer event treats a control: STOP takes it (nothing behind or
// above sees it), PASS offers it to the parent when not used and lets it on
// to the world, IGNORE lets the pointer go through (its children still count).
enum class MouseFilter { STOP, PASS, IGNORE };

// CLICK: focus by pointer only; ALL: by pointer and keyboard navigation.
enum class FocusMode { NONE, CLICK, ALL };

enum class CursorShape { ARROW, POINTING_HAND, IBEAM, DRAG, FORBIDDEN, WAIT };

// Bits: FILL stretches the child over its cell, EXPAND claims spare room;
// without FILL the child keeps its minimum size, placed by the SHRINK bits.
enum SizeFlags : int {
    SIZE_SHRINK_BEGIN = 0,
    SIZE_FILL = 1,
    SIZE_EXPAND = 2,
    SIZE_EXPAND_FILL = 3,
    SIZE_SHRINK_CENTER = 4,
    SIZE_SHRINK_END = 8,
};

enum class LayoutPreset {
    TOP_LEFT,
    TOP_RIGHT,
    BOTTOM_LEFT,
    BOTTOM_RIGHT,
    CENTER_LEFT,
    CENTER_TOP,
    CENTER_RIGHT,
    CENTER_BOTTOM,
    CENTER,
    LEFT_WIDE,
    TOP_WIDE,
    RIGHT_WIDE,
    BOTTOM_WIDE,
    VCENTER_WIDE,
    HCENTER_WIDE,
    FULL_RECT,
};

class Control : public CanvasItem, public Automatable {
  public:
    explicit Control(std::string name = "Control");
    ~Control() override;

    // --- geometry, in the parent's space
    Vec2 position() const { return position_; }
    Vec2 size() const { return size_; }
    Rect2 rect() const { return {position_, size_}; }
    // Keeps the anchors; moves the offsets.
    void set_position(Vec2 p);
    void set_size(Vec2 s);
    void set_rect(Rect2 r);
    float anchor(Side side) const { return anchors_[side]; }
    float offset(Side side) const { return offsets_[side]; }
    // The offset keeps its value unless `keep_offset` is false, when the
    // edge stays where it is.
    void set_anchor(Side side, float value, bool keep_offset = true);
    void set_offset(Side side, float value);
    void set_anchors_preset(LayoutPreset preset);
    // Anchors and offsets for the preset with the current (or minimum) size; margin from the edges.
    void set_anchors_and_offsets_preset(LayoutPreset preset, float margin = 0.0f);
    void set_scale(Vec2 s);
    Vec2 scale() const { return scale_; }
    // The point scaling turns around, from the top-left corner.
    void set_pivot_offset(Vec2 p);
    Vec2 pivot_offset() const { return pivot_; }

    Transform2D get_transform() const override;
    // Canvas coordinates: the layer's (or camera's) placement included.
    Transform2D canvas_transform() const;
    Vec2 to_local(Vec2 canvas_point) const;
    Rect2 global_rect() const;

    // --- minimum size and size flags
    void set_custom_minimum_size(Vec2 s);
    Vec2 custom_minimum_size() const { return custom_min_; }
    // What the content needs; controls override it.
    virtual Vec2 get_minimum_size() const { return {}; }
    // The larger of the custom and the content minimum, per axis; cached.
    Vec2 combined_minimum_size() const;
    // The content's minimum changed (text, font, children).
    void update_minimum_size();
    void set_h_size_flags(int flags);
    void set_v_size_flags(int flags);
    int h_size_flags() const { return h_flags_; }
    int v_size_flags() const { return v_flags_; }
    void set_stretch_ratio(float r);
    float stretch_ratio() const { return stretch_ratio_; }

    // --- layout
    // Lays out this control's children again before the next use.
    void queue_layout();
    // Brings the layout of this subtree up to date when anything in it was invalidated.
    void ensure_layout();
    bool layout_pending() const { return layout_dirty_ || subtree_dirty_; }
    // Placement by a container: position and size, anchors left alone.
    void fit_in_rect(Rect2 r);

    // --- input
    void set_mouse_filter(MouseFilter f) { mouse_filter_ = f; }
    MouseFilter mouse_filter() const { return mouse_filter_; }
    // Local point inside the control's shape.
    virtual bool has_point(Vec2 local) const;
    // A pointer or key event in the control's own coordinates; true when used.
    virtual bool gui_input(const InputEvent& event) {
        (void)event;
        return false;
    }
    // Ancestors that scroll see pointer events passed up by their children
    // before those children act on them.
    virtual bool observes_children() const { return false; }
    virtual void observe_child_input(const InputEvent& event) { (void)event; }
    // The pointer press this control held was taken over (a list began scrolling).
    virtual void press_cancelled() {}
    bool is_hovered() const;
    // Children beyond the control's rect neither draw nor take the pointer.
    void set_clip_contents(bool on);
    bool clips_contents() const { return clip_contents_; }

    // --- focus
    void set_focus_mode(FocusMode m);
    FocusMode focus_mode() const { return focus_mode_; }
    void grab_focus();
    void release_focus();
    bool has_focus() const;

    void set_tooltip_text(std::string text) { tooltip_ = std::move(text); }
    const std::string& tooltip_text() const { return tooltip_; }
    void set_cursor_shape(CursorShape c) { cursor_ = c; }
    CursorShape cursor_shape() const { return cursor_; }

    // --- look
    // The class's theme type ("Button"); a variation picks a named style over it.
    virtual const char* theme_type_name() const { return "Control"; }
    void set_theme_type_variation(std::string variation);
    const std::string& theme_type_variation() const { return variation_; }
    const ThemeType& theme_type() const;
    // Font role and size of this control: overrides first, then the theme.
    void set_font_role_override(std::string role);
    void set_font_size_override(int size);
    void set_font_color_override(Color c);
    void clear_font_color_override();
    std::string font_role() const;
    int font_size() const;
    Color font_color(std::string_view key = "font_color") const;

    // --- services
    Gui* gui() const { return gui_; }
    // The text through the translation hook (the source without one).
    std::string tr(std::string_view source) const;
    TextMeasurer* measurer() const;

    // --- automation
    Rect2 automation_rect() const override { return global_rect(); }

    // --- notifications from the Gui
    virtual void translation_changed() {}
    virtual void theme_changed();
    virtual void focus_changed(bool focused) { (void)focused; }
    virtual void hover_changed(bool hovered) { (void)hovered; }

    // Draws the control cut to the clipping controls around it; looks go in draw_control.
    void draw(Canvas& canvas) override;
    virtual void draw_control(Canvas& canvas) { (void)canvas; }

    Signal<> resized;
    Signal<> minimum_size_changed;
    Signal<> mouse_entered;
    Signal<> mouse_exited;
    Signal<> focus_entered;
    Signal<> focus_exited;

  protected:
    void enter_tree() override;
    void exit_tree() override;

    // Places child controls; the default anchors each one in this rect.
    virtual void layout_children();
    // A child's minimum size or visibility changed.
    virtual void child_minimum_changed();
    // Containers' minimum sizes follow their children's.
    virtual bool minimum_follows_children() const { return false; }
    // Child controls that take part in layout: visible ones.
    std::vector<Control*> layout_children_list() const;
    // Size of what the control anchors in: the parent control, or the canvas.
    Vec2 parent_area() const;
    void draw_style(Canvas& canvas, const StyleBox* style, Rect2 r, Color tint = {}) const;
    // The same look, a flat one drawn from `kept` (see StyleBox::draw_kept).
    void draw_style_kept(Canvas& canvas, const StyleBox* style, Rect2 r, KeptDrawing& kept) const;
    // Canvas pixels a unit of the layer this control is drawn on (a camera's zoom),
    // whatever its own and its holders' scale; for a drawing kept as sharp as the live one.
    float layer_zoom(const Canvas& canvas) const;
    // The style's nine-slice picture, or an invalid region for the flat look.
    TextureRegion style_picture(const StyleBox* style) const;

  private:
    friend class Gui;

    void apply_anchors();
    // The cut of every clipping ancestor on the target, under the canvas's `view`.
    std::optional<Rect2> clip_on_screen(const Transform2D& view) const;
    void set_rect_internal(Vec2 pos, Vec2 size);
    void mark_subtree_dirty();
    void on_visibility_changed();
    Control* parent_control() const;

    Gui* gui_ = nullptr;
    Vec2 position_;
    Vec2 size_;
    float anchors_[4] = {0, 0, 0, 0};
    float offsets_[4] = {0, 0, 0, 0};
    Vec2 scale_{1, 1};
    Vec2 pivot_;
    Vec2 custom_min_;
    mutable Vec2 min_cache_;
    mutable bool min_dirty_ = true;
    int h_flags_ = SIZE_FILL;
    int v_flags_ = SIZE_FILL;
    float stretch_ratio_ = 1.0f;
    bool layout_dirty_ = true;
    bool subtree_dirty_ = true;
    bool placed_by_container_ = false;
    bool clip_contents_ = false;
    MouseFilter mouse_filter_ = MouseFilter::STOP;
    FocusMode focus_mode_ = FocusMode::NONE;
    CursorShape cursor_ = CursorShape::ARROW;
    std::string tooltip_;
    std::string variation_;
    mutable const ThemeType* theme_type_ = nullptr;
    std::string font_role_override_;
    int font_size_override_ = 0;
    Color font_color_override_;
    bool has_font_color_override_ = false;
    // Set while the control tells its parent that it leaves, so the parent's new
    // minimum no longer counts it.
    bool leaving_ = false;
};

}  // namespace engine
