/*
 * Draws a dark track and, over it, a fill given as a fraction of the bar's current size. set_fill
 * stores the value and asks for a redraw only when it differs, so callers may repeat it every
 * frame.
 */
#include "game/ui/hud_bar.h"

#include "engine/render/canvas.h"

#include <cmath>

namespace game {

HudBar::HudBar(std::string name, Growth growth)
    : engine::Control(std::move(name)), growth_(growth) {
    set_custom_minimum_size({float(COMFORT_BAR_PX_W), float(COMFORT_BAR_PX_H)});
    set_v_size_flags(engine::SIZE_SHRINK_CENTER);
    set_mouse_filter(engine::MouseFilter::IGNORE);
}

void HudBar::set_fill(std::optional<BarFill> fill) {
    if (fill == fill_) return;
    fill_ = fill;
    queue_redraw();
}

void HudBar::draw_control(engine::Canvas& canvas) {
    const float w = size().x;
    const float h = size().y;
    canvas.draw_rect({{0, 0}, {w, h}}, BAR_BACKGROUND);
    if (growth_ == Growth::FROM_CENTRE) {
        const float centre = std::floor(w / 2);
        canvas.draw_rect({{centre, 0}, {1, h}}, COMFORT_CENTRE_LINE);
        if (!fill_) return;
        // At width 64 a fraction of -0.5 reaches 16 pixels, from 16 to the centre at 32; the sign
        // moves the left edge, never the width.
        const float reach = float(w / 2 * std::abs(fill_->fraction));
        const float left = fill_->fraction >= 0.0 ? centre : centre - reach;
        canvas.draw_rect({{left, 1}, {reach, h - 2}}, fill_->colour);
        return;
    }
    if (fill_) canvas.draw_rect({{1, 1}, {float((w - 2) * fill_->fraction), h - 2}}, fill_->colour);
}

}  // namespace game
