/*
 * Turns pointer positions and arrow keys into the Range's value and draws the track, fill and knob
 * from its ratio. A left press starts a drag and sets the value at once, motion updates it, and
 * the release emits drag_ended; a cancelled press ends the drag without that signal. Input and
 * drawing both inset the track by the grabber radius, so they share one scale.
 */
#include "engine/ui/slider.h"

#include <SDL_keycode.h>

#include "engine/render/canvas.h"

namespace engine {

Slider::Slider(std::string name) : Range(std::move(name)) {
    set_focus_mode(FocusMode::ALL);
    set_cursor_shape(CursorShape::POINTING_HAND);
}

float Slider::grabber_radius() const {
    return theme_type().constant("grabber_radius", 8.0f);
}

Vec2 Slider::get_minimum_size() const {
    float r = grabber_radius();
    // Two knob diameters wide and one high: 32 by 16 with the default radius of 8.
    return {r * 4, r * 2};
}

void Slider::set_from_x(float x) {
    float r = grabber_radius();
    // The knob's centre runs from r to width - r. At width 216 and radius 8 the length is 200, so
    // x = 58 gives (58 - 8) / 200 = 0.25. The floor of 1 avoids dividing by zero in a narrow
    // slider.
    float len = std::max(1.0f, size().x - 2 * r);
    set_ratio(std::clamp((x - r) / len, 0.0f, 1.0f));
}

bool Slider::gui_input(const InputEvent& e) {
    if (e.type == InputType::MOUSE_BUTTON && e.button == MOUSE_LEFT) {
        if (e.pressed) {
            dragging_ = true;
            set_from_x(e.position.x);
        } else if (dragging_) {
            // Cleared before the signal, so a handler already sees is_dragging() as false. A
            // release after press_cancelled() skips this branch and emits nothing.
            dragging_ = false;
            drag_ended.emit();
        }
        return true;
    }
    if (e.type == InputType::MOUSE_MOTION && dragging_) {
        set_from_x(e.position.x);
        return true;
    }
    if (e.type == InputType::KEY && e.pressed && has_focus()) {
        // Without a step the keys move a twentieth of the range: 5 for a range of 0 to 100.
        double s = step() > 0 ? step() : (max_value() - min_value()) / 20.0;
        if (e.keycode == SDLK_LEFT) {
            set_value(value() - s);
            return true;
        }
        if (e.keycode == SDLK_RIGHT) {
            set_value(value() + s);
            return true;
        }
    }
    return false;
}

void Slider::draw_control(Canvas& canvas) {
    const ThemeType& t = theme_type();
    float r = grabber_radius();
    float track_h = t.constant("track_height", 6.0f);
    float y = size().y * 0.5f;
    Rect2 track{r, std::round(y - track_h * 0.5f), std::max(0.0f, size().x - 2 * r), track_h};
    float x = std::round(r + track.size.x * static_cast<float>(ratio()));
    // The fill runs to the knob's centre, so the knob hides its end.
    Rect2 fill{track.position, {x - r, track_h}};
    if (const StyleBox* s = t.style("track"))
        draw_style(canvas, s, track);
    else
        canvas.draw_rounded_box(track, track_h * 0.5f,
                                t.color("track_color", Color(0.85f, 0.76f, 0.66f)));
    // At ratio 0 the fill has no width, and nothing is drawn for it.
    if (fill.size.x > 0) {
        if (const StyleBox* s = t.style("fill"))
            draw_style(canvas, s, fill);
        else
            canvas.draw_rounded_box(fill, track_h * 0.5f,
                                    t.color("fill_color", Color(0.85f, 0.44f, 0.56f)));
    }
    // A theme without a focused knob style falls back to the plain one.
    const StyleBox* knob =
        has_focus() && t.style("grabber_focus") ? t.style("grabber_focus") : t.style("grabber");
    // A pictured knob keeps its drawn size: pixel art is never stretched.
    if (TextureRegion picture = style_picture(knob); picture.valid()) {
        Vec2 s = picture.size();
        canvas.draw_texture_rect(
            picture, {std::floor(x - s.x * 0.5f), std::floor(y - s.y * 0.5f), s.x, s.y});
        // The picture replaces the whole knob, so the circle and its focus ring are skipped.
        return;
    }
    // On the drawn knob, focus shows only in the ring's colour.
    Color ring = has_focus() ? t.color("grabber_focus_color", Color(0.61f, 0.24f, 0.36f))
                             : t.color("grabber_border_color", Color(0.85f, 0.44f, 0.56f));
    canvas.draw_circle({x, y}, r, t.color("grabber_color", Color(1.0f, 0.97f, 0.91f)));
    canvas.draw_circle({x, y}, r, ring, false, 2.0f);
}

}  // namespace engine
