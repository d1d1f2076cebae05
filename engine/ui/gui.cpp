/*
 * Tracks the controls of one scene tree and decides which of them hears each input event. Pointer
 * events go to the press owner if there is one, otherwise to the control found by hit testing, and
 * climb from there through the parents; keys start at the focused control. The topmost visible
 * modal layer limits both hit testing and focus to its own subtree. Focus, hover and press are raw
 * pointers, so a control leaving the tree must be reported through control_exited(). Layouts are
 * updated before input is handled and again on each processed frame, so hit tests see current
 * rectangles.
 */
#include "engine/ui/gui.h"

#include <SDL_keycode.h>

#include <algorithm>

#include "engine/core/canvas_layer.h"
#include "engine/core/scene_tree.h"
#include "engine/ui/label.h"
#include "engine/ui/modal_layer.h"
#include "engine/ui/panel_container.h"
#include "engine/ui/scroll_container.h"

namespace engine {

namespace {

// The path of child indices from the top of the tree: later paths draw later.
std::vector<int> tree_path(const Node* n) {
    std::vector<int> path;
    // The loop stops at the node without a parent, so the root adds no index and its own path is
    // empty.
    for (; n && n->get_parent(); n = n->get_parent()) path.push_back(n->get_index());
    std::reverse(path.begin(), path.end());
    return path;
}

int layer_of(const Control* c) {
    CanvasLayer* layer = c->canvas_layer();
    return layer ? layer->layer() : 0;
}

bool is_ancestor_or_self(const Node* a, const Node* n) {
    return a == n || (a && a->is_ancestor_of(n));
}

}  // namespace

Gui::Gui() : Node("Gui"), theme_(std::make_shared<Theme>()) {
    add_to_group(GROUP);
    set_process_mode(ProcessMode::ALWAYS);
    set_process(true);
}

Gui::~Gui() = default;

void Gui::enter_tree() {
    tree()->set_control_input_handler([this](InputEvent& e) { return handle_input(e); });
    // Controls that entered before the Gui learn of it now.
    std::vector<Node*> stack{tree()->root()};
    // Children are pushed in reverse, so the stack pops them in tree order, parents before
    // children. Controls that already point at this Gui are skipped but their children are still
    // walked.
    while (!stack.empty()) {
        Node* n = stack.back();
        stack.pop_back();
        if (n->is_canvas_item())
            if (auto* c = dynamic_cast<Control*>(n); c && c->gui_ != this) {
                c->gui_ = this;
                c->theme_type_ = nullptr;
                control_entered(c);
                c->update_minimum_size();
                c->queue_layout();
            }
        for (auto it = n->children().rbegin(); it != n->children().rend(); ++it)
            stack.push_back(it->get());
    }
}

void Gui::exit_tree() {
    if (tree()) tree()->set_control_input_handler(nullptr);
    roots_.clear();
    modals_.clear();
    focus_ = hovered_ = pressed_ = nullptr;
    tooltip_for_ = nullptr;
}

// --- services

void Gui::set_theme(std::shared_ptr<Theme> theme) {
    // A null theme becomes an empty default one, which keeps theme_ non-null for theme(), where it
    // is dereferenced.
    theme_ = theme ? std::move(theme) : std::make_shared<Theme>();
    if (is_inside_tree()) propagate(tree()->root(), &Control::theme_changed);
}

void Gui::set_translation(Translation* translation) {
    translation_ = translation;
    // The old link goes first, so a replaced translation can no longer trigger updates here.
    // Controls are told even when the new translation is null, since the text they show may change
    // then too.
    translation_link_.disconnect();
    if (translation_)
        translation_link_ = translation_->changed.connect(this, [this] { translation_changed(); });
    translation_changed();
}

void Gui::set_measurer(TextMeasurer* measurer) {
    measurer_ = measurer;
    if (is_inside_tree()) propagate(tree()->root(), &Control::theme_changed);
}

void Gui::set_clipboard(std::function<std::string()> read,
                        std::function<bool(const std::string&)> write) {
    clipboard_read_ = std::move(read);
    clipboard_write_ = std::move(write);
}

void Gui::translation_changed() {
    if (is_inside_tree()) propagate(tree()->root(), &Control::translation_changed);
}

void Gui::propagate(Node* n, void (Control::*fn)()) {
    // Nodes that are not controls of this Gui are not called, but the walk goes on through them to
    // the controls below.
    if (n->is_canvas_item())
        if (auto* c = dynamic_cast<Control*>(n); c && c->gui_ == this) (c->*fn)();
    for (size_t i = 0; i < n->child_count(); ++i) propagate(n->get_child(i), fn);
}

void Gui::set_canvas_size(Vec2 size) {
    if (size == canvas_size_) return;
    canvas_size_ = size;
    for (Control* r : roots_) r->queue_layout();
}

void Gui::update_layout() {
    // A layout may add or free controls; walk a copy.
    std::vector<Control*> roots = roots_;
    for (Control* r : roots)
        if (r->is_visible() && std::find(roots_.begin(), roots_.end(), r) != roots_.end())
            r->ensure_layout();
}

void Gui::process(double dt) {
    update_layout();
    update_tooltip(dt);
}

void Gui::control_entered(Control* c) {
    Node* p = c->get_parent();
    // A control is a root when its parent is not a control, so one below a plain canvas item or a
    // canvas layer counts too. hit() descends through controls only and relies on this list to
    // reach the others. The search keeps a control from being listed twice.
    bool is_root = !(p && p->is_canvas_item() && dynamic_cast<Control*>(p));
    if (is_root && std::find(roots_.begin(), roots_.end(), c) == roots_.end()) roots_.push_back(c);
}

void Gui::control_exited(Control* c) {
    std::erase(roots_, c);
    // Each pointer is cleared before its callbacks run, so a handler that asks the Gui for the
    // focus or hover no longer gets the leaving control.
    if (focus_ == c) {
        focus_ = nullptr;
        c->focus_changed(false);
        c->focus_exited.emit();
    }
    if (hovered_ == c) {
        hovered_ = nullptr;
        c->mouse_exited.emit();
    }
    if (pressed_ == c) pressed_ = nullptr;
    if (tooltip_for_ == c) hide_tooltip();
}

// --- modal layers

void Gui::push_modal(ModalLayer* layer) {
    // Erasing first means that pushing a layer again moves it to the top instead of listing it
    // twice.
    std::erase(modals_, layer);
    modals_.push_back(layer);
    if (focus_ && !in_scope(focus_)) set_focus(nullptr);
    if (pressed_ && !in_scope(pressed_)) pressed_ = nullptr;
    // The control under the pointer is behind the layer now: its hover and tooltip end.
    if (hovered_ && !in_scope(hovered_)) set_hovered(nullptr);
}

void Gui::remove_modal(ModalLayer* layer) {
    std::erase(modals_, layer);
}

ModalLayer* Gui::top_modal() const {
    // Hidden layers may stay in the list; they are passed over and do not block input.
    for (auto it = modals_.rbegin(); it != modals_.rend(); ++it)
        if ((*it)->is_visible_in_tree()) return *it;
    return nullptr;
}

bool Gui::in_scope(const Control* c) const {
    ModalLayer* m = top_modal();
    return !m || is_ancestor_or_self(m, c);
}

bool Gui::accepts_input(const Control* c) const {
    return c->is_inside_tree() && c->can_process();
}

// --- hit testing

std::vector<Control*> Gui::roots_in_order() {
    struct Entry {
        Control* c;
        int layer;
        int z;
        std::vector<int> path;
    };
    std::vector<Entry> entries;
    entries.reserve(roots_.size());
    for (Control* r : roots_)
        if (r->is_visible_in_tree())
            entries.push_back({r, layer_of(r), r->global_z_index(), tree_path(r)});
    // Front to back: higher layer first, then higher z, then later tree path. Paths compare index
    // by index, so {0, 2} comes before {0, 1, 5}, and a descendant {0, 1, 5} before its ancestor
    // {0, 1}.
    std::sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) {
        if (a.layer != b.layer) return a.layer > b.layer;
        if (a.z != b.z) return a.z > b.z;
        return a.path > b.path;
    });
    std::vector<Control*> out;
    out.reserve(entries.size());
    for (auto& e : entries) out.push_back(e.c);
    return out;
}

Control* Gui::hit(Control* c, Vec2 canvas_point) {
    if (!c->is_visible()) return nullptr;
    Vec2 local = c->to_local(canvas_point);
    bool inside = c->has_point(local);
    // Only a clipping control rules out its children here. Without clipping, a child that sticks
    // out of its parent can still be hit.
    if (c->clips_contents() && !inside) return nullptr;
    const auto& kids = c->children();
    // Last child first, since later children draw on top. Children are tried before the control
    // itself, so even one that ignores the mouse can have a child that is hit.
    for (auto it = kids.rbegin(); it != kids.rend(); ++it) {
        if (!(*it)->is_canvas_item()) continue;
        if (auto* child = dynamic_cast<Control*>(it->get()))
            if (Control* h = hit(child, canvas_point)) return h;
    }
    if (inside && c->mouse_filter() != MouseFilter::IGNORE && accepts_input(c)) return c;
    return nullptr;
}

Control* Gui::control_at(Vec2 canvas_point) {
    update_layout();
    // While a modal layer is up the other roots are not searched, so a miss inside it gives null
    // rather than a control behind it.
    if (ModalLayer* m = top_modal()) return hit(m, canvas_point);
    for (Control* r : roots_in_order())
        if (Control* h = hit(r, canvas_point)) return h;
    return nullptr;
}

InputEvent Gui::localised(const InputEvent& event, const Control* c) const {
    InputEvent e = event;
    Transform2D inv = c->canvas_transform().affine_inverse();
    // A position takes the whole inverse transform, a movement only its basis. For a control
    // scaled by 2 and moved by 100, x = 140 becomes 20, while a movement of 10 becomes 5.
    e.position = inv.xform(event.position);
    e.relative = inv.basis_xform(event.relative);
    return e;
}

// --- dispatch

bool Gui::handle_input(InputEvent& event) {
    update_layout();
    switch (event.type) {
        case InputType::MOUSE_BUTTON:
        case InputType::MOUSE_MOTION:
        case InputType::WHEEL:
        case InputType::TOUCH:
        case InputType::PINCH:
            return pointer_event(event);
        case InputType::KEY:
        case InputType::TEXT:
            return key_event(event);
    }
    return false;
}

bool Gui::deliver(Control* target, const InputEvent& event, bool& stopped) {
    stopped = false;
    // Scrolling ancestors reached through passing children look first; one may take the press.
    std::vector<Control*> watchers;
    // Collects up to and including the first control that stops the mouse. A target that stops it
    // therefore has no watchers.
    for (Control* c = target; c; c = c->parent_control()) {
        if (c != target && c->observes_children()) watchers.push_back(c);
        if (c->mouse_filter() == MouseFilter::STOP) break;
    }
    Control* owner_before = pressed_;
    // Outermost watcher first, the reverse of the order they were collected in.
    for (auto it = watchers.rbegin(); it != watchers.rend(); ++it)
        if (accepts_input(*it)) (*it)->observe_child_input(localised(event, *it));
    // A watcher took the press from the target, which cancel_press() has told already. The target
    // must not get this event as well, so delivery ends and counts as used.
    if (owner_before == target && pressed_ != target) {
        stopped = true;
        return true;
    }
    const bool wheel = event.type == InputType::WHEEL;
    for (Control* c = target; c; c = c->parent_control()) {
        if (c->mouse_filter() != MouseFilter::IGNORE && accepts_input(c) &&
            c->gui_input(localised(event, c))) {
            // The control that used the press becomes its owner, unless its handler has already
            // set one. Later motion and the release then go straight to it.
            if (event.is_button_press(event.button) && pressed_ == nullptr) {
                pressed_ = c;
                pressed_button_ = event.button;
            }
            return true;
        }
        if (c->mouse_filter() == MouseFilter::STOP) {
            stopped = true;
            // A wheel over a button still scrolls the list around it.
            if (!wheel) break;
        }
    }
    return false;
}

bool Gui::pointer_event(InputEvent& event) {
    // A wheel and a pinch come at a point of their own, not where the pointer went.
    if (event.type != InputType::WHEEL && event.type != InputType::PINCH) pointer_ = event.position;
    // Touches are not handed to controls here; the result only says whether a stopping control, at
    // the point or among its parents, covers what lies behind.
    if (event.type == InputType::TOUCH) {
        Control* c = control_at(event.position);
        for (; c; c = c->parent_control())
            if (c->mouse_filter() == MouseFilter::STOP) return true;
        return false;
    }
    const bool release = event.type == InputType::MOUSE_BUTTON && !event.pressed;
    const bool press = event.type == InputType::MOUSE_BUTTON && event.pressed;
    Control* target = nullptr;
    // During a press the owner gets motion and release even when the pointer is outside it. Hover
    // is not updated by that motion, which is why the release below works it out afresh.
    if (pressed_ && (event.type == InputType::MOUSE_MOTION || release)) {
        target = pressed_;
    } else {
        target = control_at(event.position);
        if (event.type == InputType::MOUSE_MOTION) set_hovered(target);
    }
    if (press) {
        hide_tooltip();
        Control* focus_taker = nullptr;
        // The nearest control up the chain that can take focus gets it, but the search does not go
        // past one that stops the mouse. Pressing a label that lets the mouse through can so focus
        // the row around it.
        for (Control* c = target; c; c = c->parent_control()) {
            if (c->focus_mode() != FocusMode::NONE) {
                focus_taker = c;
                break;
            }
            if (c->mouse_filter() == MouseFilter::STOP) break;
        }
        // The focus is set quietly, without its ring. If nothing takes it, the old focus is
        // dropped unless the press landed on or inside the focused control.
        if (focus_taker && accepts_input(focus_taker))
            set_focus(focus_taker, false);
        else if (focus_ && !is_ancestor_or_self(focus_, target))
            set_focus(nullptr);
    }
    if (!target) {
        if (release && event.button == pressed_button_) pressed_ = nullptr;
        // With a modal layer up nothing behind it hears the pointer.
        return top_modal() != nullptr;
    }
    bool stopped = false;
    bool used = deliver(target, event, stopped);
    // Nobody used the press, but something stopped it. The target still becomes the owner, so the
    // drag and release that follow do not reach other controls.
    if (press && !used && stopped && !pressed_) {
        pressed_ = target;
        pressed_button_ = event.button;
    }
    // Only the button that began the press ends it; releasing another one during a drag leaves the
    // owner in place.
    if (release && event.button == pressed_button_ && pressed_) {
        pressed_ = nullptr;
        set_hovered(control_at(event.position));
    }
    update_cursor();
    return used || stopped || top_modal() != nullptr;
}

void Gui::set_hovered(Control* c) {
    if (c == hovered_) return;
    Control* old = hovered_;
    // The new state is stored before the callbacks, so handlers that read hovered() see the new
    // control. The hover time restarts for the tooltip delay.
    hovered_ = c;
    hover_time_ = 0;
    if (tooltip_for_ && tooltip_for_ != c) hide_tooltip();
    if (old) {
        old->hover_changed(false);
        old->mouse_exited.emit();
    }
    if (c) {
        c->hover_changed(true);
        c->mouse_entered.emit();
    }
    update_cursor();
}

void Gui::update_cursor() {
    CursorShape shape = CursorShape::ARROW;
    // The press owner decides the cursor, so it does not flicker while a drag crosses other
    // controls.
    if (Control* c = pressed_ ? pressed_ : hovered_) shape = c->cursor_shape();
    if (shape == cursor_) return;
    cursor_ = shape;
    cursor_changed.emit(shape);
}

void Gui::cancel_press(Control* taker) {
    // With no other owner there is nobody to notify. Otherwise the owner is replaced before the
    // old one hears of it, and deliver() detects the takeover by that change.
    if (!pressed_ || pressed_ == taker) {
        pressed_ = taker;
        return;
    }
    Control* old = pressed_;
    pressed_ = taker;
    old->press_cancelled();
}

// --- keys and focus

void Gui::set_focus(Control* c, bool shown) {
    // The ring may have to appear or vanish although the focus stays put, so this comes before the
    // early return for an unchanged control.
    if (shown != focus_shown_ && focus_) focus_->queue_redraw();
    focus_shown_ = shown;
    if (c == focus_) return;
    Control* old = focus_;
    focus_ = c;
    if (old) {
        old->focus_changed(false);
        old->queue_redraw();
        old->focus_exited.emit();
    }
    // A focus-out handler may have moved the focus on already.
    if (c && focus_ == c) {
        c->focus_changed(true);
        c->queue_redraw();
        c->focus_entered.emit();
    }
}

bool Gui::key_event(InputEvent& event) {
    // The focused control may have been hidden, paused or covered by a modal layer since the last
    // key, so it is checked again before it can receive one.
    if (focus_ && (!focus_->is_visible_in_tree() || !accepts_input(focus_) || !in_scope(focus_)))
        set_focus(nullptr);
    // Text goes to the focused control alone and does not climb to its parents.
    if (event.type == InputType::TEXT) return focus_ && focus_->gui_input(event);
    // Controls get a key before navigation does, so a text field can keep the arrows for its
    // caret. What neither uses goes to the modal layer, which swallows it in any case.
    for (Control* c = focus_; c; c = c->parent_control())
        if (accepts_input(c) && c->gui_input(event)) return true;
    if (event.pressed && navigation_key(event)) return true;
    if (ModalLayer* m = top_modal()) {
        if (accepts_input(m)) m->gui_input(event);
        return true;
    }
    return false;
}

bool Gui::navigation_key(const InputEvent& event) {
    switch (event.keycode) {
        case SDLK_TAB:
            focus_next((event.modifiers & MOD_SHIFT) != 0);
            return true;
        case SDLK_LEFT:
            // Arrows need a focused control to start from, whereas Tab can set the first focus.
            // With a focus, an arrow counts as used even if no control lies that way.
            if (!focus_) return false;
            focus_towards({-1, 0});
            return true;
        case SDLK_RIGHT:
            if (!focus_) return false;
            focus_towards({1, 0});
            return true;
        case SDLK_UP:
            if (!focus_) return false;
            focus_towards({0, -1});
            return true;
        case SDLK_DOWN:
            if (!focus_) return false;
            focus_towards({0, 1});
            return true;
        default:
            return false;
    }
}

void Gui::collect_focusable(Node* n, std::vector<Control*>& out) {
    if (n->is_canvas_item()) {
        auto* item = static_cast<CanvasItem*>(n);
        // A hidden item ends the walk for its whole subtree. Parents are listed before their
        // children, which gives the Tab order.
        if (!item->is_visible()) return;
        if (auto* c = dynamic_cast<Control*>(n);
            c && c->focus_mode() == FocusMode::ALL && accepts_input(c))
            out.push_back(c);
    }
    if (n->is_canvas_layer() && !static_cast<CanvasLayer*>(n)->is_visible()) return;
    for (size_t i = 0; i < n->child_count(); ++i) collect_focusable(n->get_child(i), out);
}

void Gui::focus_by_keyboard(Control* c) {
    set_focus(c);
    // A row reached by the keys scrolls into view in every list around it.
    for (Node* n = c->get_parent(); n; n = n->get_parent())
        if (n->is_canvas_item())
            if (auto* list = dynamic_cast<ScrollContainer*>(n)) list->ensure_visible(c);
}

void Gui::focus_next(bool backwards) {
    if (!is_inside_tree()) return;
    std::vector<Control*> list;
    Node* scope = top_modal() ? static_cast<Node*>(top_modal()) : tree()->root();
    // The walk below checks each item's own visibility but not that of the scope's ancestors.
    if (scope->is_canvas_item() && !static_cast<CanvasItem*>(scope)->is_visible_in_tree()) return;
    collect_focusable(scope, list);
    if (list.empty()) return;
    auto it = std::find(list.begin(), list.end(), focus_);
    int n = static_cast<int>(list.size());
    // Without a listed focus, start at the first or, going backwards, the last. Otherwise step and
    // wrap; adding n keeps the index positive: from 0 backwards among 3, (-1 % 3 + 3) % 3 = 2.
    int i = it == list.end()
                ? (backwards ? n - 1 : 0)
                : ((static_cast<int>(it - list.begin()) + (backwards ? -1 : 1)) % n + n) % n;
    focus_by_keyboard(list[i]);
}

void Gui::focus_towards(Vec2 direction) {
    if (!focus_ || !is_inside_tree()) return;
    std::vector<Control*> list;
    Node* scope = top_modal() ? static_cast<Node*>(top_modal()) : tree()->root();
    collect_focusable(scope, list);
    Vec2 from = focus_->global_rect().center();
    Control* best = nullptr;
    float best_score = 0;
    for (Control* c : list) {
        if (c == focus_) continue;
        Vec2 d = c->global_rect().center() - from;
        float along = d.dot(direction);
        // Skips controls that are behind or level with the focused one in this direction.
        if (along <= 0.5f) continue;
        float across = std::abs(d.cross(direction));
        // Sideways distance counts double, which favours controls in line. Going right, an offset
        // of (100, 10) scores 120 and beats the nearer (60, 40) with 140.
        float score = along + across * 2.0f;
        if (!best || score < best_score) {
            best = c;
            best_score = score;
        }
    }
    if (best) focus_by_keyboard(best);
}

// --- tooltips

void Gui::update_tooltip(double dt) {
    // A panel may have opened over the hovered control without the pointer moving.
    if (hovered_ && !pressed_ && !hovered_->tooltip_text().empty()) {
        Control* under = control_at(pointer_);
        if (under != hovered_) set_hovered(under);
    }
    Control* c = hovered_;
    if (!c || pressed_ || c->tooltip_text().empty() || !c->is_visible_in_tree()) {
        if (tooltip_for_) hide_tooltip();
        return;
    }
    if (tooltip_for_ == c) {
        if (pointer_.distance_to(tooltip_anchor_) > TOOLTIP_MOVE_OUT * 4) hide_tooltip();
        return;
    }
    hover_time_ += dt;
    if (hover_time_ < TOOLTIP_DELAY) return;
    // Built on first use and then kept. Panel and label ignore the mouse, so the tooltip cannot
    // become the hovered control and hide itself.
    if (!tooltip_layer_) {
        tooltip_layer_ = make_child<CanvasLayer>("TooltipLayer");
        tooltip_layer_->set_layer(TOOLTIP_LAYER);
        tooltip_ = tooltip_layer_->make_child<PanelContainer>("Tooltip");
        tooltip_->set_theme_type_variation("TooltipPanel");
        tooltip_->set_mouse_filter(MouseFilter::IGNORE);
        tooltip_label_ = tooltip_->make_child<Label>("Text");
        tooltip_label_->set_theme_type_variation("TooltipLabel");
        tooltip_label_->set_mouse_filter(MouseFilter::IGNORE);
    }
    tooltip_for_ = c;
    tooltip_anchor_ = pointer_;
    tooltip_label_->set_text(c->tooltip_text());
    tooltip_->set_size({0, 0});
    tooltip_->show();
    // The size is known only after this layout with the new text, and the placement below needs
    // it.
    tooltip_->ensure_layout();
    Vec2 s = tooltip_->size();
    Vec2 p = pointer_ + Vec2{12, 18};
    // Kept on the canvas: 200 wide with the pointer at x = 1200 of 1280, 1212 becomes 1080. At the
    // lower edge it flips above the pointer instead, so it does not cover the spot.
    p.x = std::clamp(p.x, 0.0f, std::max(0.0f, canvas_size_.x - s.x));
    if (p.y + s.y > canvas_size_.y) p.y = pointer_.y - s.y - 6;
    tooltip_->set_position(p);
}

void Gui::hide_tooltip() {
    tooltip_for_ = nullptr;
    hover_time_ = 0;
    if (tooltip_) tooltip_->hide();
}

const Control* Gui::tooltip_panel() const {
    return tooltip_;
}

std::string Gui::tooltip_shown() const {
    if (!tooltip_ || !tooltip_->is_visible() || !tooltip_label_) return {};
    return tooltip_label_->shown_text();
}

}  // namespace engine
