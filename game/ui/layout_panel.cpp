/*
 * Base for panels that take ownership of a stored layout and count as wired only once every part
 * they ask for is found.
 */
#include "game/ui/layout_panel.h"

#include "engine/core/log.h"

namespace game {

LayoutPanel::LayoutPanel(std::string name, const char* log, const char* self_name)
    : Control(std::move(name)), log_(log), self_name_(self_name) {
    set_anchors_preset(engine::LayoutPreset::FULL_RECT);
    set_mouse_filter(engine::MouseFilter::IGNORE);
}

bool LayoutPanel::adopt_layout(std::unique_ptr<engine::Control> layout,
                               const std::string& missing) {
    if (!layout) {
        engine::log_error(log_, missing);
        return false;
    }
    // Taken before the move empties the pointer; the parts are searched for through it.
    engine::Control& root = *layout;
    add_child(std::move(layout));
    LayoutParts parts(root, log_, self_name_);
    find_parts(parts);
    // With a part missing, the layout still stays as a child, but the panel reports itself
    // unwired.
    wired_ = parts.complete();
    return wired_;
}

}  // namespace game
