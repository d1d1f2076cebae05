/*
 * Builds a panel holding one label under the given parent and returns the panel, with the accent
 * flag choosing the theme variation of both.
 */
#include "game/ui/tag_chip.h"

#include "engine/ui/label.h"
#include "engine/ui/panel_container.h"

namespace game {

engine::PanelContainer& add_tag_chip(engine::Node& parent, const std::string& name,
                                     const std::string& text, bool accent) {
    auto* chip = parent.make_child<engine::PanelContainer>(name);
    chip->set_theme_type_variation(accent ? "FavChip" : "Chip");
    chip->set_v_size_flags(engine::SIZE_SHRINK_CENTER);
    auto* label = chip->make_child<engine::Label>("Text", text);
    label->set_theme_type_variation(accent ? "FavChipText" : "ChipLabel");
    // Shown as given: text that needs translating must arrive translated.
    label->set_auto_translate(false);
    return *chip;
}

}  // namespace game
