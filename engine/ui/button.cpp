/*
 * Turns pointer and key events into presses, and measures and draws an icon beside a text. A press
 * ends in `activate`, which flips a toggle, tells the Gui and then emits `pressed`. Whatever
 * changes the text, its translation or its wrapping sets `text_dirty_`, and `text_layout` lays the
 * text out again when it is next measured or drawn, so both use the same lines. `held_` and
 * `inside_` follow a pointer press from down to release, and the look is picked from them at draw
 * time.
 */
#include "engine/ui/button.h"

#include <SDL_keycode.h>

#include <algorithm>
#include <cmath>

#include "engine/render/canvas.h"
#include "engine/render/texture_cache.h"
#include "engine/ui/gui.h"
#include "engine/ui/ui_text.h"

namespace engine {

Button::Button(std::string name, std::string text)
    : Control(std::move(name)), text_(std::move(text)) {
    // The raw text stands in until the button enters the tree, where `theme_changed` runs and
    // translates it.
    shown_ = text_;
    set_focus_mode(FocusMode::ALL);
    set_cursor_shape(CursorShape::POINTING_HAND);
    // The height of a wrapped text depends on the button's width, so a new size has to be measured
    // again and reported to the parent.
    resized.connect(this, [this] {
        if (!autowrap_) return;
        text_dirty_ = true;
        update_minimum_size();
    });
}

void Button::enter_tree() {
    Control::enter_tree();
    // A path set outside the tree had no Gui to load through. The base call above has looked the
    // Gui up, so the load can happen now.
    if (!icon_path_.empty() && !icon_.valid()) set_icon_path(icon_path_);
}

void Button::set_text(std::string text) {
    if (text == text_) return;
    text_ = std::move(text);
    rebuild();
}

void Button::set_auto_translate(bool on) {
    auto_translate_ = on;
    rebuild();
}

void Button::set_autowrap(bool on) {
    autowrap_ = on;
    text_dirty_ = true;
    update_minimum_size();
    queue_redraw();
}

void Button::rebuild() {
    shown_ = auto_translate_ ? tr(text_) : text_;
    // Must come before `update_minimum_size`, which may measure the text at once.
    text_dirty_ = true;
    update_minimum_size();
    queue_redraw();
}

void Button::translation_changed() {
    rebuild();
}

void Button::theme_changed() {
    // The same steps as `rebuild`, but the base call does the measuring, after it has dropped the
    // old theme lookup.
    shown_ = auto_translate_ ? tr(text_) : text_;
    text_dirty_ = true;
    Control::theme_changed();
}

void Button::set_icon(TextureRegion icon) {
    icon_ = std::move(icon);
    update_minimum_size();
}

void Button::set_icon_path(std::string path) {
    icon_path_ = std::move(path);
    if (icon_path_.empty())
        set_icon({});
    else if (gui() && gui()->textures())
        set_icon(gui()->textures()->get(icon_path_));
}

void Button::set_align(TextAlign a) {
    align_ = a;
    queue_redraw();
}

void Button::set_disabled(bool on) {
    if (on == disabled_) return;
    disabled_ = on;
    // Dropping the hold makes the coming release do nothing, so a button disabled in mid-press
    // does not fire.
    if (on) held_ = false;
    queue_redraw();
}

void Button::set_toggle_mode(bool on) {
    toggle_mode_ = on;
    if (!on) on_ = false;
    queue_redraw();
}

void Button::set_pressed(bool on) {
    // An unchanged state emits nothing, so a `toggled` handler may set the same state again
    // without looping.
    if (!toggle_mode_ || on == on_) return;
    on_ = on;
    queue_redraw();
    toggled.emit(on_);
}

void Button::set_pressed_no_signal(bool on) {
    if (!toggle_mode_) return;
    on_ = on;
    queue_redraw();
}

void Button::activate() {
    if (disabled_) return;
    if (toggle_mode_) {
        // Flipped before any signal, so listeners to `toggled` and `pressed` already read the new
        // state from `is_pressed`.
        on_ = !on_;
        queue_redraw();
        toggled.emit(on_);
    }
    if (gui()) gui()->button_activated.emit(this);
    pressed.emit();
}

void Button::announce_down() {
    if (gui()) gui()->button_down.emit(this);
    button_down.emit();
}

bool Button::gui_input(const InputEvent& e) {
    if (e.type == InputType::MOUSE_BUTTON && e.button == MOUSE_LEFT) {
        if (e.pressed) {
            if (disabled_) return true;
            held_ = true;
            inside_ = true;
            queue_redraw();
            announce_down();
            return true;
        }
        if (!held_) return !disabled_ && has_point(e.position);
        // The hold ends before the signals go out, so handlers see `is_held` as false. `button_up`
        // fires wherever the release lands, `pressed` only over the button.
        held_ = false;
        queue_redraw();
        button_up.emit();
        if (has_point(e.position)) activate();
        return true;
    }
    if (e.type == InputType::MOUSE_MOTION && held_) {
        bool in = has_point(e.position);
        if (in != inside_) {
            inside_ = in;
            queue_redraw();
        }
        return false;
    }
    // Repeats are skipped, so holding Enter down fires once.
    if (e.type == InputType::KEY && e.pressed && !e.repeat && has_focus()) {
        if (e.keycode == SDLK_RETURN || e.keycode == SDLK_KP_ENTER || e.keycode == SDLK_SPACE) {
            // A key press is a press too: whoever clicks on presses hears it.
            if (!disabled_) announce_down();
            activate();
            return true;
        }
    }
    return false;
}

void Button::press_cancelled() {
    if (!held_) return;
    held_ = false;
    queue_redraw();
    button_up.emit();
}

void Button::hover_changed(bool) {
    queue_redraw();
}

const char* Button::state_style() const {
    if (disabled_) return "disabled";
    // A held button looks released while the pointer is off it, and a toggle that is on looks
    // pressed even under the pointer. `state_color` tests in the same order, so style and text
    // colour agree.
    if ((held_ && inside_) || (toggle_mode_ && on_)) return "pressed";
    if (is_hovered()) return "hover";
    return "normal";
}

const char* Button::state_color() const {
    if (disabled_) return "font_disabled_color";
    if ((held_ && inside_) || (toggle_mode_ && on_)) return "font_pressed_color";
    if (is_hovered()) return "font_hover_color";
    return "font_color";
}

Color Button::text_color() const {
    // A colour given to the button (a toggle's on and off) must not hide that it is disabled.
    if (disabled_) return theme_type().color("font_disabled_color", font_color());
    return font_color(state_color());
}

const TextLayout& Button::text_layout() const {
    // Zero stands for an unwrapped text. A wrapped one is laid out again whenever this width
    // differs from that of the kept layout.
    float width = autowrap_ ? text_width(size().x) : 0.0f;
    if (text_dirty_ || width != layout_width_) {
        RunStyle style = control_run_style(*this, font_color("font_color"));
        LayoutOptions options;
        // Before its first placement the button has no width: one line until then.
        if (autowrap_ && width > 0) {
            options.max_width = width;
            options.align = align_;
        }
        layout_ = layout_control_text(*this, shown_, style, options);
        layout_width_ = width;
        text_dirty_ = false;
    }
    return layout_;
}

Vec2 Button::icon_size() const {
    if (!icon_.valid()) return {};
    Vec2 icon = icon_.size();
    float max_w = theme_type().constant("icon_max_width", 0.0f);
    // Scales both sides alike: a 64 by 32 icon with a limit of 16 becomes 16 by 8. A limit of zero
    // means none.
    if (max_w > 0 && icon.x > max_w) icon = icon * (max_w / icon.x);
    return icon;
}

float Button::text_width(float button_width) const {
    const StyleBox* s = theme_type().style("normal");
    float pad = s ? s->content_size().x : 0.0f;
    Vec2 icon = icon_size();
    float gap = icon.x > 0 ? theme_type().constant("icon_separation", 4.0f) : 0.0f;
    // For example, 200 wide with 20 of padding, a 24 wide icon and a gap of 4 leaves 152.
    return std::max(0.0f, button_width - pad - icon.x - gap);
}

Vec2 Button::get_minimum_size() const {
    // The padding is taken from "normal" in every state, so hovering or pressing leaves the
    // minimum size alone.
    const StyleBox* s = theme_type().style("normal");
    Vec2 pad = s ? s->content_size() : Vec2{};
    Vec2 text = text_layout().size;
    Vec2 icon = icon_size();
    float gap = (icon.x > 0 && text.x > 0) ? theme_type().constant("icon_separation", 4.0f) : 0.0f;
    if (autowrap_) return {std::ceil(icon.x) + pad.x, std::ceil(std::max(icon.y, text.y)) + pad.y};
    // Rounded up so that a fractional width still fits: 16 + 4 + 40.3 asks for 61, plus padding.
    return {std::ceil(icon.x + gap + text.x) + pad.x, std::ceil(std::max(icon.y, text.y)) + pad.y};
}

void Button::draw_control(Canvas& canvas) {
    Rect2 box{{}, size()};
    const ThemeType& t = theme_type();
    const StyleBox* s = t.style(state_style());
    if (!s) s = t.style("normal");
    draw_style(canvas, s, box);
    // `has_focus` is false without a Gui, so `gui()` is not null behind it.
    if (has_focus() && gui()->focus_shown() && !disabled_)
        draw_style(canvas, t.style("focus"), box);
    Rect2 inner = s ? s->content_rect(box) : box;

    Vec2 icon = icon_size();
    const TextLayout& l = text_layout();
    float gap = (icon.x > 0 && l.size.x > 0) ? t.constant("icon_separation", 4.0f) : 0.0f;
    // Icon, gap and text are aligned as one block: 16 + 4 + 60 centred in 120 starts 20 in.
    float total = icon.x + gap + l.size.x;
    float x = inner.position.x;
    if (align_ == TextAlign::CENTER)
        x += std::floor((inner.size.x - total) * 0.5f);
    else if (align_ == TextAlign::RIGHT)
        x += inner.size.x - total;
    if (icon.x > 0) {
        float y = inner.position.y + std::floor((inner.size.y - icon.y) * 0.5f);
        canvas.draw_texture_rect(icon_, {std::round(x), y, icon.x, icon.y},
                                 disabled_ ? Color(1, 1, 1, 0.5f) : Color{});
        x += icon.x + gap;
    }
    if (l.lines.empty()) return;
    Color want = text_color();
    // `l` refers to `layout_`, so this recolours the text drawn below, and a change of state needs
    // no new layout.
    for (RunStyle& style : layout_.styles) style.color = want;
    float y = inner.position.y + std::floor((inner.size.y - l.size.y) * 0.5f);
    draw_control_text(*this, canvas, {std::round(x), y}, l);
}

std::optional<std::string> Button::automation_property(std::string_view name) const {
    if (name == "disabled") return disabled_ ? "true" : "false";
    // This is the toggle state, not whether the pointer holds the button down.
    if (name == "pressed") return on_ ? "true" : "false";
    if (name == "text") return shown_;
    return std::nullopt;
}

}  // namespace engine
