/*
 * Draws the shutter as a centred picture chosen by its state, and falls back to the ordinary
 * button when that picture can't be had.
 */
#include "game/ui/shutter_button.h"

#include "engine/render/canvas.h"
#include "engine/render/texture_cache.h"
#include "engine/ui/gui.h"

namespace game {

ShutterButton::ShutterButton(std::string name) : engine::Button(std::move(name)) {
    set_custom_minimum_size({SIZE, SIZE});
    set_focus_mode(engine::FocusMode::NONE);
}

void ShutterButton::hover_changed(bool hovered) {
    hovered_ = hovered;
    engine::Button::hover_changed(hovered);
}

void ShutterButton::draw_control(engine::Canvas& canvas) {
    engine::TextureCache* textures = gui() ? gui()->textures() : nullptr;
    // Held wins over hovered, since both can be true during a press.
    const char* picture = is_held() ? HELD_PICTURE : hovered_ ? HOVER_PICTURE : PICTURE;
    const engine::TextureRegion art = textures ? textures->get(picture) : engine::TextureRegion{};
    if (!art.valid()) return engine::Button::draw_control(canvas);
    // Half the spare space goes on each side: a 56 pixel picture in a 64 pixel button starts at 4.
    canvas.draw_texture(art, (size() - art.src.size) * 0.5f);
}

}  // namespace game
