/*
 * Builds the node trees for a shop card and a section head, each in full in its constructor, from
 * texts the model has already composed and translated. The base TapTile gets the list's
 * TouchScroll and calls tap(), which both classes turn into their tapped signal. Children that
 * callers need afterwards are kept as plain pointers; the node tree holds the children themselves.
 */
#include "game/ui/shop_tiles.h"

#include "engine/ui/box_container.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/panel_container.h"
#include "engine/ui/texture_rect.h"
#include "game/ui/row_label.h"

namespace game {

namespace {

// An empty text still makes the label, only hidden, so "Owned", "Needs" and "Hint" are there on
// every card and ownership() has a label to return.
engine::Label* add_line(engine::Control& parent, const char* name, const std::string& text,
                        const char* style) {
    engine::Label* label = add_row_label(parent, name, text, style);
    label->set_autowrap(true);
    label->set_align(engine::TextAlign::CENTER);
    label->set_visible(!text.empty());
    return label;
}

}  // namespace

ShopCardTile::ShopCardTile(const ShopCard& card, std::string icon, const TouchScroll& taps)
    : TapTile(card.id, taps) {
    set_theme_type_variation("TrayTile");
    set_custom_minimum_size({MIN_WIDTH, 0});
    auto* column = make_child<engine::VBoxContainer>("Column");
    column->set_separation(4);
    auto* thumb = column->make_child<engine::TextureRect>("Thumb");
    thumb->set_expand(true);
    thumb->set_stretch_mode(engine::StretchMode::KEEP_ASPECT_CENTERED);
    thumb->set_custom_minimum_size({THUMB_WIDTH, THUMB_HEIGHT});
    thumb->set_h_size_flags(engine::SIZE_SHRINK_CENTER);
    if (!icon.empty()) thumb->set_texture_path(std::move(icon));
    add_line(*column, "Name", card.name, "EntryTitle");
    // Unlike the lines, an empty tag makes no node at all: a hidden text alone would leave the
    // chip's plate showing.
    if (!card.tag.empty()) {
        auto* chip = column->make_child<engine::PanelContainer>("Tag");
        chip->set_theme_type_variation("Chip");
        chip->set_h_size_flags(engine::SIZE_SHRINK_CENTER);
        add_row_label(*chip, "Text", card.tag, "ChipLabel");
    }
    ownership_ =
        add_line(*column, "Owned", card.ownership, card.ownership_pink ? "PinkText" : "CafeSub");
    add_line(*column, "Needs", card.needs, "CafeSub");
    add_line(*column, "Hint", card.hint, "CafeSub");
    buy_ = column->make_child<engine::Button>("Buy", card.buy.text);
    // The text arrives translated, so it must not be looked up a second time.
    buy_->set_auto_translate(false);
    buy_->set_disabled(card.buy.disabled);
    // Soon, Unlocked and Locked share the plain look; whether the button can be pressed is set
    // apart from this, by disabled.
    buy_->set_theme_type_variation(card.buy.look == BuyLook::Price ? "PrimaryButton"
                                                                   : "IconButton");
    buy_->set_v_size_flags(engine::SIZE_SHRINK_END);
}

ShopSectionHead::ShopSectionHead(const ShopSection& section, bool collapsed,
                                 const TouchScroll& taps)
    : TapTile("Head", taps) {
    set_theme_type_variation("BoardHead");
    auto* row = make_child<engine::HBoxContainer>("Row");
    row->set_separation(8);
    add_row_label(*row, "Arrow", collapsed ? FOLDED_ARROW : OPEN_ARROW, "SectionLabel");
    title_ = add_row_label(*row, "Title", section.label, "SectionLabel");
    // The title takes the spare width, which pushes the count to the far end of the row.
    title_->set_h_size_flags(engine::SIZE_EXPAND_FILL);
    add_row_label(*row, "Count", std::to_string(section.items.size()), "CafeSub");
}

}  // namespace game
