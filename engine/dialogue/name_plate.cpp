/*
 * Draws the speaker's name on a plate filled with the character's colour. Both set_speaker() and a
 * theme change run apply_text_color(), as the label's colour depends on the plate's colour and on
 * the theme.
 */
#include "engine/dialogue/name_plate.h"

#include <utility>

namespace engine {

NamePlate::NamePlate(std::string name) : PanelContainer(std::move(name)) {
    set_mouse_filter(MouseFilter::IGNORE);
    label_ = make_child<Label>("Name");
    label_->set_theme_type_variation("DialogueName");
    label_->set_auto_translate(false);
    label_->set_align(TextAlign::CENTER);
}

void NamePlate::set_speaker(std::string shown_name, Color color) {
    color_ = color;
    label_->set_text(std::move(shown_name));
    apply_text_color();
    queue_redraw();
}

void NamePlate::apply_text_color() {
    const ThemeType& t = theme_type();
    // White (luminance 1) gets the dark text and black the light one; exactly 0.6 still counts as
    // dark.
    label_->set_font_color_override(color_.luminance() > LIGHT_LUMINANCE
                                        ? t.color("font_color", Color(0.2f, 0.14f, 0.1f, 1))
                                        : t.color("font_light_color", Color(1, 1, 1, 1)));
}

void NamePlate::theme_changed() {
    PanelContainer::theme_changed();
    apply_text_color();
}

void NamePlate::draw_control(Canvas& canvas) {
    const StyleBox* themed = theme_type().style("panel");
    // A copy, so the theme's shared style keeps its own colours.
    StyleBox plate = themed ? *themed : StyleBox{};
    plate.bg = color_.with_alpha(1.0f);
    // The border is the plate's colour moved 35% towards black: a channel of 0.8 becomes 0.52.
    plate.border = color_.lerp(Color(0, 0, 0, 1), 0.35f).with_alpha(1.0f);
    plate.texture.clear();
    draw_style(canvas, &plate, {{}, size()});
}

}  // namespace engine
