/*
 * Builds one tray tile as a column of picture, name, count and buttons, from a view that
 * EditTrayTiles works out. The mirror and colour buttons change the choice held there and then
 * repaint the picture from a new view, so the tile keeps no copy of it. A tap asks for the choice
 * at that moment and sends it on. The shared rules object must outlive the tile.
 */
#include "game/ui/edit_tile.h"

#include "engine/io/content.h"
#include "engine/ui/box_container.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/texture_rect.h"
#include "game/state/locale.h"
#include "game/state/text_fill.h"
#include "game/ui/edit_tray_tiles.h"

namespace game {

namespace {

engine::Button* tile_button(engine::Node& row, const char* name, const char* glyph) {
    auto* button = row.make_child<engine::Button>(name, glyph);
    button->set_theme_type_variation("TileButton");
    button->set_auto_translate(false);
    return button;
}

}  // namespace

// The base class needs the tap id before the members exist, so the view is read from the parameter
// here and again in the body. The entry is copied, which lets the tile outlast the list it came
// from.
EditTile::EditTile(const EditTrayEntry& entry, EditTrayTiles& tiles, const Locale& locale,
                   const TouchScroll& taps, const engine::Content* content)
    : TapTile(tiles.view(entry).tap_id, taps), entry_(entry), tiles_(tiles), content_(content) {
    const EditTileView view = tiles.view(entry);
    set_theme_type_variation("TrayTile");
    set_custom_minimum_size({MIN_WIDTH, 0});

    auto* column = make_child<engine::VBoxContainer>("Column");
    column->set_separation(3);
    auto* frame = column->make_child<engine::PanelContainer>("Thumb");
    frame->set_theme_type_variation("Thumb");
    frame->set_custom_minimum_size(THUMB_SIZE);
    frame->set_h_size_flags(engine::SIZE_SHRINK_CENTER);
    picture_ = frame->make_child<engine::TextureRect>("Picture");
    picture_->set_expand(true);
    picture_->set_stretch_mode(engine::StretchMode::KEEP_ASPECT_CENTERED);
    // Must follow the creation of picture_, which show_picture() uses unchecked.
    show_picture(view.picture, view.mirrored);

    // The text is already translated, so automatic translation is turned off to keep it from being
    // looked up a second time.
    auto* name = column->make_child<engine::Label>("TileName", locale.t(entry.name));
    name->set_theme_type_variation("TileName");
    name->set_auto_translate(false);
    name->set_autowrap(true);
    name->set_align(engine::TextAlign::CENTER);
    name->set_custom_minimum_size({NAME_MIN_WIDTH, 0});
    // The pattern is translated first and the number filled in after, so a count of 3 reads "×3"
    // where the pattern is unchanged.
    auto* count = column->make_child<engine::Label>(
        "CountBadge", fill(locale.t("×%d"), {std::to_string(entry.count)}));
    count->set_theme_type_variation("CountBadge");
    count->set_auto_translate(false);
    count->set_font_size_override(SMALL_FONT);
    count->set_h_size_flags(engine::SIZE_SHRINK_CENTER);

    auto* row = column->make_child<engine::HBoxContainer>("Buttons");
    row->set_separation(4);
    row->set_h_size_flags(engine::SIZE_SHRINK_CENTER);
    // A placed tile gets its badge and perhaps a recolour button, then returns, so mirror_ stays
    // null for it.
    if (view.placed) {
        auto* pill = row->make_child<engine::PanelContainer>("FavChip");
        pill->set_theme_type_variation("FavChip");
        auto* text = pill->make_child<engine::Label>("PinkText", PLACED_TEXT);
        text->set_theme_type_variation("PinkText");
        text->set_font_size_override(SMALL_FONT);
        if (view.recolour_button) {
            colour_ = tile_button(*row, "Recolour", COLOUR_GLYPH);
            colour_->pressed.connect(this, [this] {
                // The step starts from entry_.variant, which this handler does not change; moving
                // on to a further colour takes a tile built from an updated entry.
                const int next = tiles_.next_recolour(entry_);
                show_picture(tiles_.picture_of(entry_, next), false);
                recoloured.emit(entry_.id, next);
            });
        }
        return;
    }
    if (view.mirror_button) {
        mirror_ = tile_button(*row, "Mirror", MIRROR_GLYPH);
        mirror_->set_toggle_mode(true);
        // Restores a mirror choice made before the row was rebuilt. Doing it silently matters,
        // since a toggled signal would flip the stored choice back.
        mirror_->set_pressed_no_signal(view.mirrored);
        // The new state is ignored because toggle_flip() inverts the stored one; the two agree
        // since the button started from the stored value.
        mirror_->toggled.connect(this, [this](bool) {
            tiles_.toggle_flip(entry_);
            const EditTileView now = tiles_.view(entry_);
            show_picture(now.picture, now.mirrored);
        });
    }
    if (view.colour_button) {
        colour_ = tile_button(*row, "Colour", COLOUR_GLYPH);
        colour_->pressed.connect(this, [this] {
            tiles_.cycle_colour(entry_);
            const EditTileView now = tiles_.view(entry_);
            show_picture(now.picture, now.mirrored);
        });
    }
    if (!mirror_ && !colour_) remove_child(row);
}

// A path that is empty or not in the content leaves the current picture in place, but the
// mirroring is still applied. content_ may be null, and then no picture is set.
void EditTile::show_picture(const std::string& path, bool mirrored) {
    if (content_ && !path.empty() && content_->exists(path)) picture_->set_texture_path(path);
    picture_->set_flip_h(mirrored);
}

void EditTile::tap() {
    const EditTileTap tap = tiles_.tap(entry_);
    tapped.emit(tap.id, tap.flipped, tap.variant);
}

}  // namespace game
