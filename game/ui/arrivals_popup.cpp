/*
 * Shows the morning's arrivals as a modal card whose rows are rebuilt from scratch each time.
 * open() stores the arrivals and the forecast, shows the layer and calls show_rows(), which reads
 * only those stored values. A language change can therefore rebuild the same rows without the
 * caller passing anything again. Opening and closing both do nothing until the layout's parts are
 * wired.
 */
#include "game/ui/arrivals_popup.h"

#include "engine/io/content.h"
#include "engine/ui/box_container.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/margin_container.h"
#include "engine/ui/panel_container.h"
#include "engine/ui/scroll_container.h"
#include "engine/ui/texture_rect.h"
#include "game/day/season_system.h"
#include "game/state/game_state.h"
#include "game/state/locale.h"
#include "game/state/services.h"
#include "game/ui/arrival_rows.h"
#include "game/ui/row_label.h"
#include "game/ui/scroll_fit.h"

namespace game {

namespace {

constexpr const char* LOG = "ArrivalsPopup";

}  // namespace

ArrivalsPopup::ArrivalsPopup(Services& services, std::unique_ptr<engine::Control> layout)
    : ModalPanel("ArrivalsPopup", LOG, "card", services.game_state()), services_(services) {
    add_to_group(GROUP);
    // Leaving here keeps the button pointers below from being used when the layout was not
    // adopted.
    if (!adopt_layout(std::move(layout), "no card layout; the card stays closed")) return;
    ok_button_->pressed.connect(this, [this] { close(); });
    close_button_->pressed.connect(this, [this] { close(); });
    services_.locale().language_changed.connect(this, [this](const std::string&) {
        // The rows hold text translated when they were built, so an open card must build them
        // anew. A closed one can wait, since open() builds them anyway.
        if (is_open()) show_rows();
    });
}

ArrivalsPopup::~ArrivalsPopup() = default;

// The paths must match the node names in the layout; the last three parts sit at different depths
// under the same column.
void ArrivalsPopup::find_card_parts(LayoutParts& parts) {
    const std::string column = "Center/Plate/Column/";
    parts.find(plate_, "Center/Plate");
    parts.find(scroll_, column + "Scroll");
    parts.find(rows_, column + "Scroll/Rows");
    parts.find(ok_button_, column + "Ok");
    parts.find(close_button_, column + "Head/Close");
}

void ArrivalsPopup::open(std::vector<ArrivalEntry> arrivals, std::string forecast) {
    if (!wired()) return;
    arrivals_ = std::move(arrivals);
    forecast_ = std::move(forecast);
    show_layer();
    show_rows();
}

void ArrivalsPopup::show_rows() {
    // The old rows go first, otherwise a second opening or a language change would add to them and
    // repeat the names "Forecast" and "Arrival0".
    rows_->remove_all_children();
    if (!forecast_.empty()) add_forecast();
    // The line about nothing arriving depends on the arrivals alone, so it can stand below a
    // forecast.
    if (arrivals_.empty()) {
        auto* nothing = add_row_label(*rows_, "Nothing", ARRIVALS_NOTHING, "CafeSub", true);
        nothing->set_align(engine::TextAlign::CENTER);
    }
    for (size_t i = 0; i < arrivals_.size(); ++i) add_arrival(i, arrivals_[i]);
    // The fit comes last because it needs the finished rows.
    fit_list_to_rows(*plate_, *scroll_);
}

void ArrivalsPopup::add_forecast() {
    auto* tile = rows_->make_child<engine::PanelContainer>("Forecast");
    tile->set_theme_type_variation("TrayTile");
    // Without a picture beside it, the text wants the room a picture frame would give.
    auto* margin = tile->make_child<engine::MarginContainer>("Margin");
    margin->set_margin_all(FORECAST_MARGIN);
    auto* column = margin->make_child<engine::VBoxContainer>("Column");
    column->set_separation(2);
    add_row_label(*column, "Heading", ARRIVALS_FORECAST_HEADING, "EntryTitle", true);
    add_row_label(*column, "Text", forecast_, "CafeSub", true)->set_autowrap(true);
}

void ArrivalsPopup::add_arrival(size_t index, const ArrivalEntry& entry) {
    ArrivalRow row = arrival_row(services_.game_state(), entry, translator(services_.locale()));
    // The index in the name keeps rows apart even when two entries hold the same item.
    auto* tile = rows_->make_child<engine::PanelContainer>("Arrival" + std::to_string(index));
    tile->set_theme_type_variation("TrayTile");
    auto* line = tile->make_child<engine::HBoxContainer>("Row");
    line->set_separation(10);

    auto* frame = line->make_child<engine::PanelContainer>("Thumb");
    frame->set_theme_type_variation("Thumb");
    frame->set_custom_minimum_size({THUMB_SIZE, THUMB_SIZE});
    frame->set_v_size_flags(engine::SIZE_SHRINK_CENTER);
    auto* picture = frame->make_child<engine::TextureRect>("Picture");
    picture->set_expand(true);
    picture->set_stretch_mode(engine::StretchMode::KEEP_ASPECT_CENTERED);
    const engine::Content* content = services_.content();
    // A missing picture leaves the frame empty but at its fixed size, so the row's text starts at
    // the same place as in other rows.
    if (content && !row.icon.empty() && content->exists(row.icon))
        picture->set_texture_path(row.icon);

    auto* text = line->make_child<engine::VBoxContainer>("Text");
    text->set_separation(2);
    text->set_h_size_flags(engine::SIZE_EXPAND_FILL);
    text->set_v_size_flags(engine::SIZE_SHRINK_CENTER);
    add_row_label(*text, "Title", row.title, "EntryTitle");
    auto* note = add_row_label(*text, "Note", row.note, "CafeSub");
    note->set_autowrap(true);
    // The wrapping note gets a minimum width so that it cannot be squeezed into a very narrow
    // column between the picture and the badge.
    note->set_custom_minimum_size({NOTE_MIN_WIDTH, 0});

    // The badge's label draws its own box.
    auto* badge = add_row_label(*line, "Badge", row.badge, "CountBadge");
    badge->set_v_size_flags(engine::SIZE_SHRINK_CENTER);
    badge->set_custom_minimum_size(BADGE_MIN_SIZE);
    badge->set_font_size_override(BADGE_FONT_SIZE);
    badge->set_align(engine::TextAlign::CENTER);
    badge->set_valign(engine::VAlign::CENTER);
}

void ArrivalsPopup::close() {
    if (!wired()) return;
    hide_layer();
}

bool ArrivalsPopup::automation_call(std::string_view action, std::string_view argument) {
    // Any action other than "open" is refused with false and leaves the card as it is.
    if (action != "open") return false;
    SeasonSystem& calendar = services_.season_system();
    // Text that is not a JSON list yields no arrivals, and the card still opens, with the line
    // that nothing arrived.
    open(arrivals_from_text(argument), calendar.has_forecast() ? calendar.get_forecast_text() : "");
    return true;
}

}  // namespace game
