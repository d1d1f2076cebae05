/*
 * Shows a piece of text, translated if asked, and keeps two results cached: the laid-out glyphs
 * for drawing and the minimum size for containers. Changes to text, theme or options call
 * relayout(), which only marks both as outdated; the work happens when text_layout() or
 * get_minimum_size() is next called. With wrapping or ellipsis the layout depends on the label's
 * width, so resizing outdates it as well.
 */
#include "engine/ui/label.h"

#include <cmath>

#include "engine/ui/ui_text.h"

namespace engine {

Label::Label(std::string name, std::string text)
    : Control(std::move(name)), text_(std::move(text)) {
    set_mouse_filter(MouseFilter::IGNORE);
    shown_ = text_;
    resized.connect(this, [this] {
        // Text without wrapping or ellipsis is laid out the same at any width. Wrapped text
        // changes its height with the width, so its minimum size must be asked for again.
        if (!autowrap_ && !ellipsis_) return;
        relayout();
        if (autowrap_) update_minimum_size();
    });
}

void Label::set_text(std::string text) {
    if (text == text_) return;
    text_ = std::move(text);
    rebuild();
}

void Label::set_auto_translate(bool on) {
    auto_translate_ = on;
    rebuild();
}

void Label::rebuild() {
    shown_ = auto_translate_ ? tr(text_) : text_;
    relayout();
    update_minimum_size();
    queue_redraw();
}

void Label::translation_changed() {
    rebuild();
}

void Label::theme_changed() {
    relayout();
    // The Gui (and its translation) may have just been found.
    shown_ = auto_translate_ ? tr(text_) : text_;
    Control::theme_changed();
}

void Label::set_align(TextAlign a) {
    align_ = a;
    relayout();
    queue_redraw();
}

void Label::set_valign(VAlign a) {
    valign_ = a;
    // The vertical position is worked out while drawing, so the cached layout stays valid.
    queue_redraw();
}

void Label::set_autowrap(bool on) {
    autowrap_ = on;
    relayout();
    update_minimum_size();
}

void Label::set_max_lines(int n) {
    max_lines_ = std::max(0, n);
    relayout();
    update_minimum_size();
}

void Label::set_ellipsis(bool on) {
    ellipsis_ = on;
    relayout();
    update_minimum_size();
}

Rect2 Label::content_rect() const {
    const StyleBox* s = theme_type().style("normal");
    return s ? s->content_rect({{}, size()}) : Rect2{{}, size()};
}

LayoutOptions Label::options_for(float width) const {
    LayoutOptions o;
    o.align = align_;
    o.line_spacing = theme_type().constant("line_spacing", 0.0f);
    // At least 1, so a label with no room still passes a real limit. measure_minimum_size() sets 0
    // itself where it wants none.
    if (autowrap_ || ellipsis_) o.max_width = std::max(width, 1.0f);
    // Ellipsis without wrapping means a single line, whatever max_lines_ says.
    o.max_lines = ellipsis_ && !autowrap_ ? 1 : max_lines_;
    return o;
}

const TextLayout& Label::text_layout() const {
    float width = content_rect().size.x;
    // The colour is laid out with the glyphs; an override may change it on its own.
    const Color color = font_color();
    // The width counts only when it shapes the layout; other labels keep their glyphs through a
    // resize.
    if (text_dirty_ || color != layout_color_ ||
        ((autowrap_ || ellipsis_) && width != layout_width_)) {
        RunStyle style = control_run_style(*this, color);
        layout_ = layout_control_text(*this, shown_, style, options_for(width));
        layout_width_ = width;
        layout_color_ = color;
        text_dirty_ = false;
    }
    return layout_;
}

void Label::relayout() {
    text_dirty_ = true;
    min_size_dirty_ = true;
}

Vec2 Label::get_minimum_size() const {
    // Containers ask several times a layout; the text is laid out once for them.
    const float width = size().x;
    if (min_size_dirty_ || (autowrap_ && width != min_size_width_)) {
        min_size_ = measure_minimum_size();
        min_size_width_ = width;
        min_size_dirty_ = false;
    }
    return min_size_;
}

Vec2 Label::measure_minimum_size() const {
    const StyleBox* s = theme_type().style("normal");
    Vec2 pad = s ? s->content_size() : Vec2{};
    if (shown_.empty()) return pad;
    RunStyle style = control_run_style(*this, font_color());
    if (autowrap_) {
        // The height of the lines at the present width; no width of its own.
        float width = size().x - pad.x;
        TextLayout l =
            layout_control_text(*this, shown_, style, options_for(width > 0 ? width : 0));
        if (width <= 0) {
            LayoutOptions o = options_for(0);
            o.max_width = 0;
            l = layout_control_text(*this, shown_, style, o);
        }
        return {pad.x, l.size.y + pad.y};
    }
    LayoutOptions o = options_for(0);
    o.max_width = 0;
    if (ellipsis_) o.max_lines = 1;
    TextLayout l = layout_control_text(*this, shown_, style, o);
    // Only the padding is asked for as width; asking for the full text would keep the label from
    // getting narrow enough to need the ellipsis.
    if (ellipsis_) return {pad.x, l.size.y + pad.y};
    // Rounded up so that a text 40.2 wide gets 41 rather than a little too few.
    return {std::ceil(l.size.x) + pad.x, std::ceil(l.size.y) + pad.y};
}

void Label::draw_control(Canvas& canvas) {
    Rect2 area = content_rect();
    draw_style(canvas, theme_type().style("normal"), {{}, size()});
    const TextLayout& l = text_layout();
    if (l.lines.empty()) return;
    Vec2 pos = area.position;
    // With a width limit the layout has already aligned the lines within it, and shifting here
    // would align them twice. Otherwise the whole block moves: 15 spare, centred, gives 7.
    if (!(autowrap_ || ellipsis_)) {
        float spare = area.size.x - l.size.x;
        if (align_ == TextAlign::CENTER)
            pos.x += std::floor(spare * 0.5f);
        else if (align_ == TextAlign::RIGHT)
            pos.x += spare;
    }
    float vspare = area.size.y - l.size.y;
    if (valign_ == VAlign::CENTER)
        pos.y += std::floor(vspare * 0.5f);
    else if (valign_ == VAlign::BOTTOM)
        pos.y += vspare;
    // Whole coordinates keep the text from starting at a fraction of a canvas unit.
    draw_control_text(*this, canvas, {std::round(pos.x), std::round(pos.y)}, l);
}

}  // namespace engine
