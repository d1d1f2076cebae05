/*
 * Builds a modal board once, hidden, and refills its cards from the photo album each time it is
 * opened. The constructor lays out the fixed parts; fill() then replaces the cards, sets what is
 * visible and pops the layer up. A tap on a card or on the empty button hides the picker and
 * reports the choice through a signal, so storing it is left to the listener.
 */
#include "game/ui/journal/journal_photo_picker.h"

#include "engine/render/texture_cache.h"
#include "engine/ui/box_container.h"
#include "engine/ui/button.h"
#include "engine/ui/center_container.h"
#include "engine/ui/flow_container.h"
#include "engine/ui/gui.h"
#include "engine/ui/label.h"
#include "engine/ui/panel_container.h"
#include "engine/ui/scroll_container.h"
#include "engine/ui/texture_rect.h"
#include "game/progress/photo_system.h"
#include "game/state/locale.h"
#include "game/state/services.h"
#include "game/state/text_fill.h"
#include "game/ui/tap_tile.h"

#include <functional>

namespace game {

namespace {

constexpr engine::Vec2 BOARD_MIN{620, 420};
constexpr float CARD_GAP = 8;

// Passes a tap on the tile to a callback, so the picker needs no subclass per action.
class PhotoCard : public TapTile {
  public:
    PhotoCard(std::string name, const TouchScroll& taps, std::function<void()> on_tap)
        : TapTile(std::move(name), taps), on_tap_(std::move(on_tap)) {}

  protected:
    void tap() override { on_tap_(); }

  private:
    std::function<void()> on_tap_;
};

}  // namespace

JournalPhotoPicker::JournalPhotoPicker(Services& services)
    : ModalLayer("PhotoPicker"), services_(services) {
    set_dim_color({0, 0, 0, 0.4f});
    set_close_on_backdrop(false);
    build();
    // A dismissal raised by the layer itself ends in the same hide() as the close button, with no
    // signal sent.
    dismissed.connect(this, [this] { hide(); });
    hide();
}

void JournalPhotoPicker::build() {
    auto* center = make_child<engine::CenterContainer>("Center");
    center->set_anchors_and_offsets_preset(engine::LayoutPreset::FULL_RECT);
    center->set_mouse_filter(engine::MouseFilter::IGNORE);
    auto* board = center->make_child<engine::PanelContainer>("Board");
    board->set_theme_type_variation("CafePlate");
    board->set_custom_minimum_size(BOARD_MIN);
    auto* column = board->make_child<engine::VBoxContainer>("Column");
    column->set_separation(10);
    auto* head_plate = column->make_child<engine::PanelContainer>("HeadPlate");
    head_plate->set_theme_type_variation("BoardHead");
    auto* head = head_plate->make_child<engine::HBoxContainer>("Head");
    head->set_separation(10);
    auto* title = head->make_child<engine::Label>("Title", "Choose a photo");
    title->set_theme_type_variation("BoardTitle");
    title->set_h_size_flags(engine::SIZE_EXPAND_FILL);
    empty_button_ = head->make_child<engine::Button>("EmptyFrame", "Empty the frame");
    empty_button_->set_theme_type_variation("IconButton");
    // Hides before emitting, so a listener that opens the picker again is not undone by a later
    // hide().
    empty_button_->pressed.connect(this, [this] {
        hide();
        emptied.emit();
    });
    close_button_ = head->make_child<engine::Button>("Close", "✕");
    close_button_->set_auto_translate(false);
    close_button_->set_theme_type_variation("IconButton");
    close_button_->pressed.connect(this, [this] { hide(); });

    auto* scroll = column->make_child<engine::ScrollContainer>("Scroll");
    scroll->set_horizontal_mode(engine::ScrollMode::DISABLED);
    scroll->set_v_size_flags(engine::SIZE_EXPAND_FILL);
    cards_ = scroll->make_child<engine::FlowContainer>("Cards");
    cards_->set_h_size_flags(engine::SIZE_EXPAND_FILL);
    cards_->set_h_separation(CARD_GAP);
    cards_->set_v_separation(CARD_GAP);
    empty_note_ =
        column->make_child<engine::Label>("EmptyNote", "No photos yet — take some in Camera mode!");
    empty_note_->set_theme_type_variation("CafeSub");
    empty_note_->set_align(engine::TextAlign::CENTER);
}

void JournalPhotoPicker::fill(const std::string& framed) {
    cards_->remove_all_children();
    Record album = services_.photo_system().get_photos();
    // An album of another type counts as having no photos, which the checks and the loop below
    // then handle alike.
    if (!album.is_array()) album = Record::array();
    empty_note_->set_visible(album.empty());
    empty_button_->set_visible(!framed.empty());
    int index = 0;
    for (const Record& photo : album) {
        engine::TextureRegion picture = photo_texture(photo);
        // A photo whose picture can't be loaded gets no card. The index still advances, so a
        // card's name gives its album position: if entry 1 fails, the cards are Photo0 and Photo2.
        if (picture.valid()) add_card(index, photo, std::move(picture));
        ++index;
    }
    popup();
}

// Needs the picker to be inside a Gui that has a texture cache; otherwise the region is empty and
// fill() skips the photo.
engine::TextureRegion JournalPhotoPicker::photo_texture(const Record& photo) const {
    engine::Gui* ui = gui();
    if (!ui || !ui->textures()) return {};
    return services_.photo_system().load_texture(photo, *ui->textures());
}

void JournalPhotoPicker::add_card(int index, const Record& photo, engine::TextureRegion picture) {
    // Copied into the tap callback by value, because the record belongs to fill()'s local album
    // and is gone by the time a card is tapped.
    const std::string file = photo.value("file", std::string());
    auto* card = cards_->add_child(std::make_unique<PhotoCard>(
        "Photo" + std::to_string(index), services_.touch_scroll(), [this, file] {
            hide();
            chosen.emit(file);
        }));
    auto* tile = static_cast<PhotoCard*>(card);
    tile->set_theme_type_variation("Ticket");
    auto* column = tile->make_child<engine::VBoxContainer>("Column");
    // The card's contents ignore the mouse so that the tap lands on the card itself.
    column->set_mouse_filter(engine::MouseFilter::IGNORE);
    column->set_separation(4);
    auto* shot = column->make_child<engine::TextureRect>("Picture");
    shot->set_mouse_filter(engine::MouseFilter::IGNORE);
    shot->set_expand(true);
    // Fills the 168x126 picture area without distortion and trims the overhang: a 1280x720 photo
    // scales to 224x126 and loses 56 of its width.
    shot->set_stretch_mode(engine::StretchMode::KEEP_ASPECT_COVERED);
    shot->set_custom_minimum_size(CARD_PICTURE);
    shot->set_texture(std::move(picture));
    int day = 1;
    // A missing or non-integer day is shown as day 1.
    if (auto d = photo.find("day"); d != photo.end() && d->is_number_integer()) day = d->get<int>();
    auto* caption = column->make_child<engine::Label>(
        "Caption", game::fill(services_.locale().t("Day %d"), {std::to_string(day)}));
    // The text was translated and filled above, so the label must not look it up again.
    caption->set_auto_translate(false);
    caption->set_mouse_filter(engine::MouseFilter::IGNORE);
    caption->set_theme_type_variation("TicketStatus");
}

}  // namespace game
