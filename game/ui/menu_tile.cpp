/*
 * Builds the tile's child controls once, in the constructor: a top row with the check box and the
 * new mark, a picture if there is one, then the name. Afterwards set_on_menu changes just the
 * check mark, so a row whose name, icon or sold-out state changed needs a new tile.
 */
#include "game/ui/menu_tile.h"

#include "engine/ui/box_container.h"
#include "engine/ui/label.h"
#include "engine/ui/texture_rect.h"

namespace game {

MenuTile::MenuTile(const MenuBoardRow& row, std::string name, std::string icon,
                   const TouchScroll& taps)
    : TapTile(row.item_id, taps) {
    set_theme_type_variation("TrayTile");
    // Height 0 lets the content decide at first; the board later raises it to the tallest tile's.
    set_custom_minimum_size({MIN_WIDTH, 0});
    set_h_size_flags(engine::SIZE_EXPAND_FILL);
    // Nothing here turns off the tap of a sold-out tile, so it can still be taken off the menu.
    if (row.sold_out) set_modulate(engine::Color(1, 1, 1, SOLD_OUT_OPACITY));

    auto* column = make_child<engine::VBoxContainer>("Column");
    column->set_separation(4);
    auto* top = column->make_child<engine::HBoxContainer>("Top");
    auto* check = top->make_child<engine::PanelContainer>("Check");
    check->set_theme_type_variation("MenuCheck");
    check->set_custom_minimum_size({CHECK_SIZE, CHECK_SIZE});
    mark_ = check->make_child<engine::Label>("Mark");
    mark_->set_theme_type_variation("MenuCheck");
    mark_->set_auto_translate(false);
    mark_->set_align(engine::TextAlign::CENTER);
    mark_->set_valign(engine::VAlign::CENTER);
    auto* gap = top->make_child<engine::Control>("Gap");
    // Takes the free width, which pushes the new mark to the far end of the row.
    gap->set_h_size_flags(engine::SIZE_EXPAND_FILL);
    gap->set_mouse_filter(engine::MouseFilter::IGNORE);
    auto* fresh = top->make_child<engine::Label>("New", MENU_NEW_MARK);
    fresh->set_theme_type_variation("PinkText");
    fresh->set_auto_translate(false);
    fresh->set_visible(row.is_new);

    if (!icon.empty()) {
        auto* picture = column->make_child<engine::TextureRect>("Icon");
        picture->set_expand(true);
        picture->set_stretch_mode(engine::StretchMode::KEEP_ASPECT_CENTERED);
        picture->set_custom_minimum_size({ICON_SIZE, ICON_SIZE});
        picture->set_texture_path(std::move(icon));
    }
    auto* label = column->make_child<engine::Label>("Name", std::move(name));
    label->set_theme_type_variation("EntryTitle");
    // The name arrives already translated, so a second lookup would use a translated text as its
    // key.
    label->set_auto_translate(false);
    label->set_autowrap(true);
    label->set_align(engine::TextAlign::CENTER);
    label->set_v_size_flags(engine::SIZE_EXPAND_FILL);
    label->set_valign(engine::VAlign::CENTER);
}

void MenuTile::set_on_menu(bool on) {
    on_menu_ = on;
    mark_->set_text(on ? MENU_ON_MARK : "");
}

}  // namespace game
