/*
 * Keeps a control's rect, minimum size, theme and focus, and draws it cut to the clipping controls
 * above it. The rect comes from anchors and offsets in `apply_anchors`, or from a container
 * through `fit_in_rect`; `placed_by_container_` tells which one rules. `queue_layout` marks a
 * control and its ancestors, and `ensure_layout` later runs the marked parts from the topmost
 * control down. Minimum sizes are cached and their changes travel upwards, through
 * `update_minimum_size` and `child_minimum_changed`. The Gui, looked up on entering the tree,
 * supplies theme, translation, measurer, textures and focus.
 */
#include "engine/ui/control.h"

#include <algorithm>

#include "engine/core/canvas_layer.h"
#include "engine/core/scene_tree.h"
#include "engine/render/canvas.h"
#include "engine/render/texture_cache.h"
#include "engine/ui/gui.h"

namespace engine {

namespace {

// The area that anchors resolve against when there is neither a parent control nor a Gui.
constexpr Vec2 FALLBACK_CANVAS{1280, 720};
// Passes over a subtree before a layout that keeps changing is left for the next frame.
constexpr int MAX_LAYOUT_PASSES = 4;

// Static, so the reference that `theme_type` hands out stays valid after the call.
const ThemeType& no_theme() {
    static const ThemeType empty = [] {
        ThemeType t;
        t.name = Theme::ROOT_TYPE;
        return t;
    }();
    return empty;
}

struct PresetAnchors {
    float l, t, r, b;
};

// Anchors are fractions of the parent's area. An equal pair, such as 1 and 1, ties both edges to
// one point and keeps the size; 0 and 1 stretch with the parent.
PresetAnchors preset_anchors(LayoutPreset p) {
    switch (p) {
        case LayoutPreset::TOP_LEFT:
            return {0, 0, 0, 0};
        case LayoutPreset::TOP_RIGHT:
            return {1, 0, 1, 0};
        case LayoutPreset::BOTTOM_LEFT:
            return {0, 1, 0, 1};
        case LayoutPreset::BOTTOM_RIGHT:
            return {1, 1, 1, 1};
        case LayoutPreset::CENTER_LEFT:
            return {0, 0.5f, 0, 0.5f};
        case LayoutPreset::CENTER_TOP:
            return {0.5f, 0, 0.5f, 0};
        case LayoutPreset::CENTER_RIGHT:
            return {1, 0.5f, 1, 0.5f};
        case LayoutPreset::CENTER_BOTTOM:
            return {0.5f, 1, 0.5f, 1};
        case LayoutPreset::CENTER:
            return {0.5f, 0.5f, 0.5f, 0.5f};
        case LayoutPreset::LEFT_WIDE:
            return {0, 0, 0, 1};
        case LayoutPreset::TOP_WIDE:
            return {0, 0, 1, 0};
        case LayoutPreset::RIGHT_WIDE:
            return {1, 0, 1, 1};
        case LayoutPreset::BOTTOM_WIDE:
            return {0, 1, 1, 1};
        case LayoutPreset::VCENTER_WIDE:
            return {0, 0.5f, 1, 0.5f};
        case LayoutPreset::HCENTER_WIDE:
            return {0.5f, 0, 0.5f, 1};
        case LayoutPreset::FULL_RECT:
            return {0, 0, 1, 1};
    }
    return {0, 0, 0, 0};
}

// Where an edge pair lands when the span is below the minimum: a point anchor
// in the middle grows both ways, at the far edge it grows back, else forward.
void grow_to_minimum(float& begin, float& end, float minimum, float anchor_begin,
                     float anchor_end) {
    // For a span of 90 to 110 and a minimum of 40, point anchors at 0.5 give 80 to 120, at 1 give
    // 70 to 110, and others give 90 to 130.
    if (end - begin >= minimum) return;
    if (anchor_begin == anchor_end && anchor_begin == 0.5f) {
        float mid = (begin + end) * 0.5f;
        begin = mid - minimum * 0.5f;
        end = begin + minimum;
    } else if (anchor_begin == anchor_end && anchor_begin == 1.0f) {
        begin = end - minimum;
    } else {
        end = begin + minimum;
    }
}

}  // namespace

Control::Control(std::string name) : CanvasItem(std::move(name)) {
    visibility_changed.connect(this, [this] { on_visibility_changed(); });
}

Control::~Control() = default;

// --- tree

void Control::enter_tree() {
    CanvasItem::enter_tree();
    if (!gui_ && tree()) gui_ = tree()->first_in_group<Gui>(Gui::GROUP);
    if (gui_) gui_->control_entered(this);
    // With the cache already dirty, the `update_minimum_size` inside `theme_changed` skips its
    // check for an unchanged size and tells the parent.
    min_dirty_ = true;
    // The theme, measurer and translation may differ from outside the tree.
    theme_changed();
    queue_layout();
    if (Control* p = parent_control()) p->child_minimum_changed();
}

void Control::exit_tree() {
    if (gui_) gui_->control_exited(this);
    // The parent measures itself again now, while this control is still its child.
    leaving_ = true;
    // While `leaving_` is set, `layout_children_list` passes this control over, so a container's
    // new minimum no longer counts it.
    if (Control* p = parent_control(); p && p->is_inside_tree()) p->child_minimum_changed();
    leaving_ = false;
    gui_ = nullptr;
    // The container's hold ends with the stay in the tree; from here the anchors rule again until
    // some container places the control.
    placed_by_container_ = false;
    CanvasItem::exit_tree();
}

Control* Control::parent_control() const {
    Node* p = get_parent();
    // Only the direct parent counts. Under any other kind of node this is null, and the control is
    // the top of its own layout.
    return p && p->is_canvas_item() ? dynamic_cast<Control*>(p) : nullptr;
}

void Control::on_visibility_changed() {
    // Containers leave hidden children out, so both showing and hiding change what the parent has
    // to measure and place.
    if (Control* p = parent_control()) p->child_minimum_changed();
    if (is_visible()) queue_layout();
}

// --- geometry

Vec2 Control::parent_area() const {
    if (Control* p = parent_control()) return p->size_;
    if (gui_) return gui_->canvas_size();
    return FALLBACK_CANVAS;
}

void Control::set_position(Vec2 p) {
    // The offsets are worked out backwards, so that the next `apply_anchors` lands on the same
    // rect. With a right anchor of 1 in an area 800 wide, a right edge at 150 stores -650. Under a
    // container the offsets stay as they are, and the move lasts until the container places the
    // control again.
    if (!placed_by_container_) {
        Vec2 area = parent_area();
        offsets_[SIDE_LEFT] = p.x - anchors_[SIDE_LEFT] * area.x;
        offsets_[SIDE_TOP] = p.y - anchors_[SIDE_TOP] * area.y;
        offsets_[SIDE_RIGHT] = p.x + size_.x - anchors_[SIDE_RIGHT] * area.x;
        offsets_[SIDE_BOTTOM] = p.y + size_.y - anchors_[SIDE_BOTTOM] * area.y;
    }
    set_rect_internal(p, size_);
}

void Control::set_size(Vec2 s) {
    Vec2 m = combined_minimum_size();
    s = {std::max(s.x, m.x), std::max(s.y, m.y)};
    // The top left corner stays, so only the right and bottom offsets change.
    if (!placed_by_container_) {
        Vec2 area = parent_area();
        offsets_[SIDE_RIGHT] = position_.x + s.x - anchors_[SIDE_RIGHT] * area.x;
        offsets_[SIDE_BOTTOM] = position_.y + s.y - anchors_[SIDE_BOTTOM] * area.y;
    }
    set_rect_internal(position_, s);
}

void Control::set_rect(Rect2 r) {
    // Position goes first, because `set_size` works out the far offsets from `position_`.
    set_position(r.position);
    set_size(r.size);
}

void Control::set_anchor(Side side, float value, bool keep_offset) {
    Vec2 area = parent_area();
    float extent = (side == SIDE_LEFT || side == SIDE_RIGHT) ? area.x : area.y;
    // Moves the offset against the anchor so that the edge stays where it is: going from 0 to 1 in
    // an area of 800 turns an offset of 10 into -790.
    if (!keep_offset) offsets_[side] += (anchors_[side] - value) * extent;
    anchors_[side] = value;
    placed_by_container_ = false;
    // The rect does not move yet. A plain parent applies its children's anchors when it lays out,
    // and a control without a parent control applies its own as the top.
    if (Control* p = parent_control())
        p->queue_layout();
    else
        queue_layout();
}

void Control::set_offset(Side side, float value) {
    offsets_[side] = value;
    placed_by_container_ = false;
    if (Control* p = parent_control())
        p->queue_layout();
    else
        queue_layout();
}

void Control::set_anchors_preset(LayoutPreset preset) {
    PresetAnchors a = preset_anchors(preset);
    set_anchor(SIDE_LEFT, a.l);
    set_anchor(SIDE_TOP, a.t);
    set_anchor(SIDE_RIGHT, a.r);
    set_anchor(SIDE_BOTTOM, a.b);
}

void Control::set_anchors_and_offsets_preset(LayoutPreset preset, float margin) {
    PresetAnchors a = preset_anchors(preset);
    Vec2 m = combined_minimum_size();
    // Point anchors keep the present size, raised to the minimum; stretched axes ignore it.
    Vec2 s{std::max(size_.x, m.x), std::max(size_.y, m.y)};
    // With a margin of 8 and a length of 100, a point at 0 gives offsets 8 and 108, at 1 gives
    // -108 and -8, and in the middle gives -50 and 50 without the margin. A stretched axis gets 8
    // and -8.
    auto axis = [&](float ab, float ae, float len, float& ob, float& oe) {
        if (ab == ae) {
            if (ab == 0.0f) {
                ob = margin;
                oe = margin + len;
            } else if (ab == 1.0f) {
                ob = -margin - len;
                oe = -margin;
            } else {
                ob = -len * 0.5f;
                oe = len * 0.5f;
            }
        } else {
            ob = margin;
            oe = -margin;
        }
    };
    anchors_[SIDE_LEFT] = a.l;
    anchors_[SIDE_TOP] = a.t;
    anchors_[SIDE_RIGHT] = a.r;
    anchors_[SIDE_BOTTOM] = a.b;
    axis(a.l, a.r, s.x, offsets_[SIDE_LEFT], offsets_[SIDE_RIGHT]);
    axis(a.t, a.b, s.y, offsets_[SIDE_TOP], offsets_[SIDE_BOTTOM]);
    placed_by_container_ = false;
    // Applied at once, so the new rect can be read before the queued layout runs.
    apply_anchors();
    if (Control* p = parent_control())
        p->queue_layout();
    else
        queue_layout();
}

void Control::apply_anchors() {
    // Anchors must not undo what a container has set.
    if (placed_by_container_) return;
    Vec2 area = parent_area();
    float l = anchors_[SIDE_LEFT] * area.x + offsets_[SIDE_LEFT];
    float t = anchors_[SIDE_TOP] * area.y + offsets_[SIDE_TOP];
    float r = anchors_[SIDE_RIGHT] * area.x + offsets_[SIDE_RIGHT];
    float b = anchors_[SIDE_BOTTOM] * area.y + offsets_[SIDE_BOTTOM];
    // The minimum widens the rect but not the stored offsets, so the control shrinks back once its
    // content does.
    Vec2 m = combined_minimum_size();
    grow_to_minimum(l, r, m.x, anchors_[SIDE_LEFT], anchors_[SIDE_RIGHT]);
    grow_to_minimum(t, b, m.y, anchors_[SIDE_TOP], anchors_[SIDE_BOTTOM]);
    set_rect_internal({l, t}, {r - l, b - t});
}

void Control::fit_in_rect(Rect2 r) {
    placed_by_container_ = true;
    set_rect_internal(r.position, r.size);
}

void Control::set_rect_internal(Vec2 pos, Vec2 size) {
    // An unchanged rect does nothing here, which lets repeated layout passes settle.
    if (pos != position_) {
        position_ = pos;
        transform_changed();
    }
    if (size != size_) {
        size_ = size;
        queue_redraw();
        // Only a new size needs a layout of the children; they are placed relative to this
        // control, so a move carries them along.
        queue_layout();
        if (pivot_ != Vec2{} || scale_ != Vec2{1, 1}) transform_changed();
        // Emitted once `size_` holds the new value. Handlers may change the minimum size from
        // here, which marks the layout again.
        resized.emit();
    }
}

void Control::set_scale(Vec2 s) {
    if (s == scale_) return;
    scale_ = s;
    transform_changed();
}

void Control::set_pivot_offset(Vec2 p) {
    if (p == pivot_) return;
    pivot_ = p;
    transform_changed();
}

Transform2D Control::get_transform() const {
    Transform2D t;
    t.x = {scale_.x, 0};
    t.y = {0, scale_.y};
    // Keeps the pivot in place under scaling. With position 100, pivot 50 and scale 2 the origin
    // is 50, and the pivot lands at 50 + 100 = 150, as it does unscaled.
    t.origin = position_ + pivot_ - pivot_ * scale_;
    return t;
}

Transform2D Control::canvas_transform() const {
    Transform2D base;
    // The layer's transform replaces the tree's; the two are not combined.
    if (CanvasLayer* layer = canvas_layer())
        base = layer->get_transform();
    else if (tree())
        base = tree()->canvas_transform();
    return base * get_global_transform();
}

Vec2 Control::to_local(Vec2 canvas_point) const {
    return canvas_transform().affine_inverse().xform(canvas_point);
}

Rect2 Control::global_rect() const {
    // Brings the layout up to date first, so a rect asked for right after a change already
    // includes it.
    const_cast<Control*>(this)->ensure_layout();
    Transform2D t = canvas_transform();
    Vec2 a = t.xform({0, 0}), b = t.xform({size_.x, 0}), c = t.xform(size_),
         d = t.xform({0, size_.y});
    // The box around all four corners, since a rotation further up may tilt the rect.
    float x0 = std::min({a.x, b.x, c.x, d.x}), y0 = std::min({a.y, b.y, c.y, d.y});
    float x1 = std::max({a.x, b.x, c.x, d.x}), y1 = std::max({a.y, b.y, c.y, d.y});
    return {x0, y0, x1 - x0, y1 - y0};
}

// --- minimum size and flags

void Control::set_custom_minimum_size(Vec2 s) {
    if (s == custom_min_) return;
    custom_min_ = s;
    update_minimum_size();
}

Vec2 Control::combined_minimum_size() const {
    if (min_dirty_) {
        Vec2 m = get_minimum_size();
        // The custom minimum is a floor on each axis and cannot make the content's own minimum
        // smaller.
        min_cache_ = {std::max(m.x, custom_min_.x), std::max(m.y, custom_min_.y)};
        min_dirty_ = false;
    }
    return min_cache_;
}

void Control::update_minimum_size() {
    // A cache that was already dirty holds no size worth comparing, so in that case the change is
    // passed on without measuring.
    Vec2 before = min_cache_;
    bool was_dirty = min_dirty_;
    min_dirty_ = true;
    queue_redraw();
    // Unchanged sizes stop here, so a text edit of the same width costs no layout.
    if (!was_dirty && combined_minimum_size() == before) return;
    minimum_size_changed.emit();
    if (Control* p = parent_control())
        p->child_minimum_changed();
    else
        queue_layout();
}

void Control::child_minimum_changed() {
    if (minimum_follows_children()) {
        // Queued even if this control's own minimum turns out the same, because the children may
        // have to share the room differently.
        queue_layout();
        update_minimum_size();
    } else {
        // The climb ends here: this control's minimum does not depend on its children, so its own
        // parent has nothing to measure again.
        queue_layout();
    }
}

void Control::set_h_size_flags(int flags) {
    h_flags_ = flags;
    // The flags leave this control's minimum alone; they matter only to the parent that places it.
    if (Control* p = parent_control()) p->queue_layout();
}

void Control::set_v_size_flags(int flags) {
    v_flags_ = flags;
    if (Control* p = parent_control()) p->queue_layout();
}

void Control::set_stretch_ratio(float r) {
    stretch_ratio_ = std::max(0.0f, r);
    if (Control* p = parent_control()) p->queue_layout();
}

// --- layout

void Control::queue_layout() {
    layout_dirty_ = true;
    mark_subtree_dirty();
}

void Control::mark_subtree_dirty() {
    // Stops at the first marked ancestor, because marking it has already marked those above. This
    // relies on a dirty control having dirty ancestors up to the top.
    for (Control* p = parent_control(); p && !p->subtree_dirty_; p = p->parent_control())
        p->subtree_dirty_ = true;
    subtree_dirty_ = true;
}

void Control::ensure_layout() {
    // Starts from the top because a rect depends on the sizes of the controls above it.
    Control* top = this;
    while (Control* p = top->parent_control()) top = p;
    if (!top->layout_dirty_ && !top->subtree_dirty_) return;
    for (int pass = 0; pass < MAX_LAYOUT_PASSES && (top->layout_dirty_ || top->subtree_dirty_);
         ++pass) {
        // No parent places the top, so it resolves its own anchors before the children use its
        // size.
        if (top->layout_dirty_) top->apply_anchors();
        // Runs the subtree; a child whose minimum changes marks its parents again. The
        // top takes its anchors again first: a control sized by its content (a bubble
        // over a guest) grows when a wrapped text learns its width and needs more lines.
        struct Runner {
            static void run(Control* c, Control* top) {
                for (int i = 0; i < MAX_LAYOUT_PASSES && (c->layout_dirty_ || c->subtree_dirty_);
                     ++i) {
                    // Both flags are cleared before the work they stand for, so a request made
                    // during `layout_children` or by a child sets them again and brings another
                    // round.
                    c->subtree_dirty_ = false;
                    if (c->layout_dirty_) {
                        if (c == top && i > 0) c->apply_anchors();
                        c->layout_dirty_ = false;
                        c->layout_children();
                    }
                    for (auto& child : c->children()) {
                        if (!child->is_canvas_item()) continue;
                        auto* cc = dynamic_cast<Control*>(child.get());
                        // Unmarked branches are skipped, so a small change does not walk the whole
                        // tree.
                        if (cc && (cc->layout_dirty_ || cc->subtree_dirty_)) run(cc, top);
                    }
                }
            }
        };
        Runner::run(top, top);
    }
}

void Control::layout_children() {
    for (auto& child : children()) {
        if (!child->is_canvas_item()) continue;
        // Hidden children get their rects too, unlike with `layout_children_list`. Those placed by
        // a container are left alone by `apply_anchors`.
        if (auto* c = dynamic_cast<Control*>(child.get())) c->apply_anchors();
    }
}

std::vector<Control*> Control::layout_children_list() const {
    std::vector<Control*> out;
    out.reserve(child_count());
    for (auto& child : children()) {
        if (!child->is_canvas_item()) continue;
        auto* c = dynamic_cast<Control*>(child.get());
        // Containers measure and place from this same list, so a hidden or leaving child takes no
        // room in either step.
        if (c && c->is_visible() && !c->leaving_) out.push_back(c);
    }
    return out;
}

// --- input and focus

bool Control::has_point(Vec2 local) const {
    return Rect2({}, size_).has_point(local);
}

bool Control::is_hovered() const {
    return gui_ && gui_->hovered() == this;
}

void Control::set_clip_contents(bool on) {
    clip_contents_ = on;
    queue_redraw();
}

void Control::set_focus_mode(FocusMode m) {
    focus_mode_ = m;
    if (m == FocusMode::NONE) release_focus();
}

void Control::grab_focus() {
    if (gui_ && focus_mode_ != FocusMode::NONE) gui_->set_focus(this);
}

void Control::release_focus() {
    // `has_focus` implies a Gui, so `gui_` is not null here.
    if (has_focus()) gui_->set_focus(nullptr);
}

bool Control::has_focus() const {
    return gui_ && gui_->focus_owner() == this;
}

// --- look

void Control::set_theme_type_variation(std::string variation) {
    if (variation == variation_) return;
    variation_ = std::move(variation);
    theme_changed();
}

const ThemeType& Control::theme_type() const {
    if (!theme_type_) {
        // The empty type is not cached, so the real one is looked up once a Gui is there.
        if (!gui_) return no_theme();
        theme_type_ = &gui_->theme().resolve(variation_, theme_type_name());
    }
    return *theme_type_;
}

void Control::theme_changed() {
    // Dropped before measuring, so that `update_minimum_size` resolves the type afresh.
    theme_type_ = nullptr;
    update_minimum_size();
    queue_redraw();
}

void Control::set_font_role_override(std::string role) {
    font_role_override_ = std::move(role);
    theme_changed();
}

void Control::set_font_size_override(int size) {
    // Zero or less removes the override, and `font_size` goes back to the theme.
    font_size_override_ = std::max(0, size);
    theme_changed();
}

void Control::set_font_color_override(Color c) {
    font_color_override_ = c;
    has_font_color_override_ = true;
    // Colour does not affect the size, so a redraw is enough.
    queue_redraw();
}

void Control::clear_font_color_override() {
    has_font_color_override_ = false;
    queue_redraw();
}

std::string Control::font_role() const {
    if (!font_role_override_.empty()) return font_role_override_;
    const std::string& f = theme_type().font;
    return f.empty() ? std::string("body") : f;
}

int Control::font_size() const {
    if (font_size_override_ > 0) return font_size_override_;
    int s = theme_type().font_size;
    return s > 0 ? s : 16;
}

Color Control::font_color(std::string_view key) const {
    // The override beats every key, state colours included. After it come the key itself, the
    // theme's "font_color" and last the built-in colour.
    if (has_font_color_override_) return font_color_override_;
    const ThemeType& t = theme_type();
    auto it = t.colors.find(key);
    if (it != t.colors.end()) return it->second;
    return t.color("font_color", Color(0.30f, 0.22f, 0.17f));
}

std::string Control::tr(std::string_view source) const {
    if (gui_ && gui_->translation()) return gui_->translation()->translate(source);
    return std::string(source);
}

TextMeasurer* Control::measurer() const {
    return gui_ ? gui_->measurer() : nullptr;
}

// --- drawing

namespace {

Rect2 screen_bounds(const Transform2D& t, Vec2 size) {
    Vec2 a = t.xform({0, 0}), b = t.xform({size.x, 0}), c = t.xform(size), d = t.xform({0, size.y});
    float x0 = std::min({a.x, b.x, c.x, d.x}), y0 = std::min({a.y, b.y, c.y, d.y});
    float x1 = std::max({a.x, b.x, c.x, d.x}), y1 = std::max({a.y, b.y, c.y, d.y});
    return {x0, y0, x1 - x0, y1 - y0};
}

bool contains(const Rect2& outer, const Rect2& inner) {
    return inner.position.x >= outer.position.x && inner.position.y >= outer.position.y &&
           inner.end().x <= outer.end().x && inner.end().y <= outer.end().y;
}

// Room a control's look may take beyond its rect: shadows and focus rings.
constexpr float DRAW_OVERHANG = 12.0f;

}  // namespace

std::optional<Rect2> Control::clip_on_screen(const Transform2D& view) const {
    // No value means that nothing clips, which differs from an empty rect, where nothing shows.
    // Nested clips intersect: 0 to 100 and 60 to 200 leave 60 to 100. The control's own
    // `clip_contents_` plays no part in its own drawing.
    std::optional<Rect2> clip;
    for (const Control* a = parent_control(); a; a = a->parent_control()) {
        if (!a->clip_contents_) continue;
        Rect2 r = screen_bounds(view * a->get_global_transform(), a->size_);
        clip = clip ? clip->intersection(r) : r;
    }
    return clip;
}

void Control::draw(Canvas& canvas) {
    // A change made since the last layout is settled before drawing, so the control is not drawn
    // at a stale size.
    if (layout_dirty_ || subtree_dirty_) ensure_layout();
    // The renderer draws a flat list, so each control cuts itself to the
    // scroll areas around it, and skips drawing when it lies outside them.
    Transform2D view = canvas.transform() * get_global_transform().affine_inverse();
    std::optional<Rect2> clip = clip_on_screen(view);
    if (!clip) {
        draw_control(canvas);
        return;
    }
    // Grown so that a control just outside the clip can still show its shadow: one ending at 105
    // reaches 117 and meets a clip that begins at 110.
    Rect2 mine = screen_bounds(canvas.transform(), size_).grown(DRAW_OVERHANG);
    if (clip->size.x <= 0 || clip->size.y <= 0 || !mine.intersects(*clip)) return;
    // Nothing can stick out, so no clip is pushed.
    if (contains(*clip, mine)) {
        draw_control(canvas);
        return;
    }
    Transform2D own = canvas.transform();
    // The clip is already in screen coordinates, so it is pushed under the identity transform, and
    // the control's own is put back for drawing.
    canvas.set_transform({});
    canvas.push_clip(*clip);
    canvas.set_transform(own);
    draw_control(canvas);
    canvas.pop_clip();
}

void Control::draw_style(Canvas& canvas, const StyleBox* style, Rect2 r, Color tint) const {
    if (!style || !style->visible()) return;
    style->draw(canvas, r, style_picture(style), tint);
}

void Control::draw_style_kept(Canvas& canvas, const StyleBox* style, Rect2 r,
                              KeptDrawing& kept) const {
    if (!style || !style->visible()) return;
    // A style with a picture is drawn from it directly. One without is drawn through `kept`, at
    // the zoom of the layer.
    if (const TextureRegion picture = style_picture(style); picture.valid())
        style->draw(canvas, r, picture);
    else
        style->draw_kept(canvas, r, layer_zoom(canvas), kept);
}

float Control::layer_zoom(const Canvas& canvas) const {
    const Transform2D view = canvas.transform() * get_global_transform().affine_inverse();
    // The length of the x axis is the scale even under rotation. The control's own scale has been
    // divided out, so only the view's zoom counts.
    return view.x.length();
}

TextureRegion Control::style_picture(const StyleBox* style) const {
    if (!style || style->texture.empty() || !gui_ || !gui_->textures()) return {};
    return gui_->textures()->get(style->texture);
}

}  // namespace engine
