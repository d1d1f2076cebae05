/*
 * Draws the background, then a fill as wide as the value's share of the bar, then the percentage
 * if wanted. The fill's colour can be overridden, which `draw_fill` settles for flat and pictured
 * styles.
 */
#include "engine/ui/progress_bar.h"

#include <cmath>

#include "engine/ui/ui_text.h"

namespace engine {

ProgressBar::ProgressBar(std::string name) : Range(std::move(name)) {
    set_mouse_filter(MouseFilter::IGNORE);
}

void ProgressBar::set_show_percentage(bool on) {
    show_percentage_ = on;
    update_minimum_size();
}

Vec2 ProgressBar::get_minimum_size() const {
    const StyleBox* bg = theme_type().style("background");
    Vec2 pad = bg ? bg->content_size() : Vec2{};
    // Without the text, a bar 4 pixels high inside the padding is enough.
    float h = show_percentage_ ? static_cast<float>(font_size()) : 4.0f;
    return {pad.x + 4.0f, pad.y + h};
}

void ProgressBar::set_fill_color(Color c) {
    fill_color_ = c;
    queue_redraw();
}

void ProgressBar::clear_fill_color() {
    fill_color_.reset();
    queue_redraw();
}

void ProgressBar::draw_fill(Canvas& canvas, const StyleBox& fill, Rect2 r) const {
    if (!fill_color_) {
        draw_style(canvas, &fill, r);
        return;
    }
    const Color want = *fill_color_;
    if (!style_picture(&fill).valid()) {
        // Recolours a copy, since the style belongs to the theme and other bars may draw with it.
        StyleBox flat = fill;
        flat.bg = want;
        draw_style(canvas, &flat, r);
        return;
    }
    // The picture is painted in the style's flat colour; a channel it lacks stays as drawn.
    auto towards = [](float from, float to) { return from > 0.0f ? to / from : 1.0f; };
    // The tint multiplies the picture: from 0.5 towards 0.25 it is 0.5, which halves that channel.
    // A channel at 0 in the style gets 1, which also avoids dividing by zero.
    Color tint{towards(fill.bg.r, want.r), towards(fill.bg.g, want.g), towards(fill.bg.b, want.b),
               want.a};
    draw_style(canvas, &fill, r, tint);
}

void ProgressBar::draw_control(Canvas& canvas) {
    const ThemeType& t = theme_type();
    Rect2 box{{}, size()};
    draw_style(canvas, t.style("background"), box);
    const StyleBox* fill = t.style("fill");
    float w = std::round(size().x * static_cast<float>(ratio()));
    // A pictured fill narrower than its two end caps is cut, not squeezed.
    float caps = fill && style_picture(fill).valid()
                     ? fill->texture_margins.left + fill->texture_margins.right
                     : 0.0f;
    // With end caps of 12 and 12 and a fill of 10, the picture is drawn 24 wide and clipped to 10.
    // A flat fill has `caps` 0 and never comes here.
    if (fill && w > 0 && w < caps) {
        canvas.push_clip({0, 0, w, size().y});
        draw_fill(canvas, *fill, {0, 0, caps, size().y});
        canvas.pop_clip();
    } else if (fill && w > 0) {
        draw_fill(canvas, *fill, {0, 0, w, size().y});
    }
    if (!show_percentage_) return;
    // Rounded to the nearest whole percent, so 0.996 already reads 100%.
    std::string text = std::to_string(static_cast<int>(std::lround(ratio() * 100))) + "%";
    TextLayout l = layout_control_text(*this, text, control_run_style(*this, font_color()), {});
    draw_control_text(
        *this, canvas,
        {std::floor((size().x - l.size.x) * 0.5f), std::floor((size().y - l.size.y) * 0.5f)}, l);
}

}  // namespace engine
