/*
 * Keeps a progress and a target and paints their ratio as a rounded fill; set_progress() stores
 * the pair and asks for a redraw, and draw_control() reads it back.
 */
#include "game/ui/quest_progress.h"

#include "engine/render/canvas.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace game {

QuestProgress::QuestProgress(std::string name) : Control(std::move(name)) {
    set_mouse_filter(engine::MouseFilter::IGNORE);
}

void QuestProgress::set_progress(int progress, int target) {
    progress_ = std::max(0, progress);
    // A target of at least 1 keeps ratio() from dividing by zero.
    target_ = std::max(1, target);
    queue_redraw();
}

float QuestProgress::ratio() const {
    return std::clamp(static_cast<float>(progress_) / static_cast<float>(target_), 0.0f, 1.0f);
}

void QuestProgress::draw_control(engine::Canvas& canvas) {
    const engine::Vec2 box = size();
    canvas.draw_rounded_box({0.0f, 0.0f, box.x, box.y}, RADIUS, TRACK);
    const float width = std::round(box.x * ratio());
    if (width <= 0.0f) return;
    // A sliver narrower than the corners would bulge; it is drawn cut from a full cap.
    const float cap = std::min(box.x, 2.0f * RADIUS);
    // With a box 200 wide and 1 of 100 done, width is 2 and cap 8: a full 8-wide cap is drawn and
    // clipped to 2.
    if (width < cap) {
        canvas.push_clip({0.0f, 0.0f, width, box.y});
        canvas.draw_rounded_box({0.0f, 0.0f, cap, box.y}, RADIUS, complete() ? DONE : RUNNING);
        canvas.pop_clip();
        return;
    }
    canvas.draw_rounded_box({0.0f, 0.0f, width, box.y}, RADIUS, complete() ? DONE : RUNNING);
}

std::optional<std::string> QuestProgress::automation_property(std::string_view name) const {
    // Other names go to the base class.
    if (name != "ratio") return Control::automation_property(name);
    char text[16];
    std::snprintf(text, sizeof text, "%g", static_cast<double>(ratio()));
    return std::string(text);
}

}  // namespace game
