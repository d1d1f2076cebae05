/*
 * Shows marked-up text by handing it, translated or raw, to a RichTextBox that does the layout and
 * holds the scroll offset. The setters refill that box, while measuring, scrolling and drawing
 * first push the control's current style, size and layout options into it through sync_box().
 * Without a text measurer the heights read 0 and nothing is drawn.
 */
#include "engine/ui/rich_text_label.h"

#include "engine/render/canvas.h"
#include "engine/text/utf8.h"
#include "engine/ui/ui_text.h"

namespace engine {

RichTextLabel::RichTextLabel(std::string name) : Control(std::move(name)) {
    set_mouse_filter(MouseFilter::PASS);
    // The wrapped height depends on the width, so with fit_content a resize calls for a new
    // minimum.
    resized.connect(this, [this] {
        if (fit_content_) update_minimum_size();
    });
}

void RichTextLabel::set_text(std::string markup) {
    text_ = std::move(markup);
    rebuild();
}

void RichTextLabel::set_auto_translate(bool on) {
    auto_translate_ = on;
    rebuild();
}

void RichTextLabel::set_fit_content(bool on) {
    fit_content_ = on;
    update_minimum_size();
}

void RichTextLabel::rebuild() {
    box_.set_text(auto_translate_ ? tr(text_) : text_);
    update_minimum_size();
    queue_redraw();
}

void RichTextLabel::theme_changed() {
    box_.set_text(auto_translate_ ? tr(text_) : text_);
    Control::theme_changed();
}

// Const because the measuring queries are; box_ is mutable for this.
void RichTextLabel::sync_box() const {
    RunStyle base = control_run_style(*this, font_color());
    box_.set_base_style(base);
    box_.set_size(size());
    LayoutOptions o;
    // At least 1, so a label with no width yet still wraps at a positive width.
    o.max_width = std::max(1.0f, size().x);
    o.line_spacing = theme_type().constant("line_spacing", 0.0f);
    box_.set_options(o);
}

float RichTextLabel::content_height() const {
    TextMeasurer* m = measurer();
    if (!m) return 0;
    sync_box();
    return box_.content_height(*m);
}

float RichTextLabel::max_scroll() const {
    TextMeasurer* m = measurer();
    if (!m) return 0;
    sync_box();
    return box_.max_scroll(*m);
}

void RichTextLabel::set_scroll_offset(float y) {
    TextMeasurer* m = measurer();
    if (!m) return;
    sync_box();
    box_.set_scroll_offset(y, *m);
    queue_redraw();
}

Vec2 RichTextLabel::get_minimum_size() const {
    // With no width yet, wrapping at the 1 unit floor would report a far too tall minimum.
    if (!fit_content_ || size().x <= 0) return {};
    return {0, content_height()};
}

bool RichTextLabel::gui_input(const InputEvent& e) {
    if (e.type != InputType::WHEEL || fit_content_ || max_scroll() <= 0) return false;
    set_scroll_offset(scroll_offset() - e.wheel.y * 32.0f);
    return true;
}

void RichTextLabel::draw_control(Canvas& canvas) {
    TextMeasurer* m = measurer();
    if (!m) return;
    sync_box();
    const TextLayout& l = box_.layout(*m);
    canvas.push_clip({{}, size()});
    draw_control_text(*this, canvas, {0, -box_.scroll_offset()}, l);
    canvas.pop_clip();
}

std::string RichTextLabel::automation_text() const {
    std::string out;
    // Reads the box's text, so the result is the translated string, joined span by span without
    // markup.
    for (const TextSpan& s : parse_rich_text(box_.text(), {})) out += s.text;
    return out;
}

}  // namespace engine
