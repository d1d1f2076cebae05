/*
 * Makes a styled label under `parent`, which owns it, so the caller must not delete the returned
 * pointer.
 */
#include "game/ui/row_label.h"

#include "engine/ui/label.h"

namespace game {

engine::Label* add_row_label(engine::Node& parent, const char* name, std::string text,
                             const char* style, bool translates) {
    auto* label = parent.make_child<engine::Label>(name, std::move(text));
    label->set_theme_type_variation(style);
    label->set_auto_translate(translates);
    return label;
}

}  // namespace game
