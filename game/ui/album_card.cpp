/*
 * Builds one album card as a column of picture, caption and guest line inside a tappable tile. All
 * of it is made in the constructor and never updated, so a changed photo or language needs a new
 * card. The card knows its photo only by index, which it sends out through its tapped signal.
 */
#include "game/ui/album_card.h"

#include "engine/ui/box_container.h"
#include "engine/ui/label.h"
#include "engine/ui/texture_rect.h"
#include "game/ui/photo_thumbs.h"

namespace game {

namespace {

// The texts arrive ready to show, so the label must not translate them again. It also ignores the
// mouse, leaving the tap to the tile beneath.
engine::Label& add_line(engine::Control& parent, const char* name, const std::string& text,
                        const char* variation) {
    auto* label = parent.make_child<engine::Label>(name, text);
    label->set_auto_translate(false);
    label->set_theme_type_variation(variation);
    label->set_autowrap(true);
    label->set_mouse_filter(engine::MouseFilter::IGNORE);
    return *label;
}

}  // namespace

AlbumCard::AlbumCard(int index, const engine::TextureRegion& thumb, const AlbumCardLines& lines,
                     const TouchScroll& taps)
    : TapTile("Photo" + std::to_string(index), taps), index_(index) {
    set_theme_type_variation("TrayTile");
    // The picture and the line that replaces it get the same minimum size, so a card without a
    // picture still lines up with its neighbours.
    const engine::Vec2 box{static_cast<float>(PhotoThumbs::WIDTH),
                           static_cast<float>(PhotoThumbs::HEIGHT)};
    auto* column = make_child<engine::VBoxContainer>("Column");
    column->set_separation(4);
    column->set_mouse_filter(engine::MouseFilter::IGNORE);
    if (thumb.valid()) {
        auto* picture = column->make_child<engine::TextureRect>("Thumb");
        picture->set_expand(true);
        // Fills the whole box and keeps the proportions, so a photo of another shape is cropped
        // instead of distorted.
        picture->set_stretch_mode(engine::StretchMode::KEEP_ASPECT_COVERED);
        picture->set_custom_minimum_size(box);
        picture->set_mouse_filter(engine::MouseFilter::IGNORE);
        picture->set_texture(thumb);
    } else {
        engine::Label& missing = add_line(*column, "Unavailable", lines.unavailable, "CafeSub");
        missing.set_custom_minimum_size(box);
        missing.set_align(engine::TextAlign::CENTER);
        missing.set_valign(engine::VAlign::CENTER);
    }
    engine::Label& caption = add_line(*column, "Caption", lines.caption, "EntryTitle");
    // Fixes only the width; the height is left to the number of lines the text wraps to.
    caption.set_custom_minimum_size({box.x, 0});
    if (!lines.in_frame.empty()) {
        engine::Label& tags = add_line(*column, "InFrame", lines.in_frame, "CafeSub");
        tags.set_custom_minimum_size({box.x, 0});
    }
}

}  // namespace game
