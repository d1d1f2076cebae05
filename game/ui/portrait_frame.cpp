/*
 * Builds a themed square panel under the given parent, puts a picture control inside it and
 * returns the panel. Both are set to ignore the mouse, so the frame takes no clicks of its own.
 */
#include "game/ui/portrait_frame.h"

#include "engine/ui/panel_container.h"
#include "engine/ui/texture_rect.h"

namespace game {

engine::PanelContainer* add_portrait_frame(engine::Node& parent, const std::string& picture,
                                           float size) {
    auto* frame = parent.make_child<engine::PanelContainer>("Portrait");
    frame->set_theme_type_variation("Thumb");
    frame->set_custom_minimum_size({size, size});
    frame->set_v_size_flags(engine::SIZE_SHRINK_CENTER);
    frame->set_mouse_filter(engine::MouseFilter::IGNORE);
    auto* shown = frame->make_child<engine::TextureRect>("Picture");
    shown->set_expand(true);
    shown->set_stretch_mode(engine::StretchMode::KEEP_ASPECT_CENTERED);
    shown->set_mouse_filter(engine::MouseFilter::IGNORE);
    // An empty path is not passed on; the picture control is still made.
    if (!picture.empty()) shown->set_texture_path(picture);
    return frame;
}

}  // namespace game
