/*
 * Shows a short text on a rounded box in the colour given at construction, letting the mouse pass.
 */
#include "game/ui/pill.h"

#include "engine/render/canvas.h"
#include "engine/ui/label.h"

namespace game {

Pill::Pill(std::string name, std::string text, engine::Color color)
    : PanelContainer(std::move(name)), color_(color) {
    set_theme_type_variation("Chip");
    set_mouse_filter(engine::MouseFilter::IGNORE);
    label_ = make_child<engine::Label>("Text", std::move(text));
    // The text appears as given, so a caller who wants it translated does that first.
    label_->set_auto_translate(false);
    label_->set_theme_type_variation("ChipLabel");
    label_->set_font_color_override(TEXT_COLOR);
}

void Pill::draw_control(engine::Canvas& canvas) {
    canvas.draw_rounded_box({0.0f, 0.0f, size().x, size().y}, RADIUS, color_);
}

}  // namespace game
