/*
 * Shows three texts on a card and turns two button presses into signals, leaving what follows to
 * the listeners. open() keeps the texts as BoardText values and show_texts() renders them in the
 * current language, so the stored values serve both the first showing and a later change of
 * language.
 */
#include "game/ui/rest_choice.h"

#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "game/state/locale.h"
#include "game/state/services.h"

#include <utility>

namespace game {

RestChoice::RestChoice(Services& services, std::unique_ptr<engine::Control> layout)
    : ModalPanel("RestChoice", "RestChoice", "card", services.game_state()), services_(services) {
    add_to_group(GROUP);
    // Without an adopted layout the buttons may be null, so nothing below may run.
    if (!adopt_layout(std::move(layout), "no card layout; the card stays closed")) return;
    shop_->pressed.connect(this, [this] { shop_chosen.emit(); });
    next_->pressed.connect(this, [this] { next_day_chosen.emit(); });
    services_.locale().language_changed.connect(this, [this](const std::string&) {
        // A closed card needs no update, because open() writes all three labels again.
        if (is_open()) show_texts();
    });
}

RestChoice::~RestChoice() = default;

void RestChoice::find_card_parts(LayoutParts& parts) {
    const std::string column = "Center/Plate/Column/";
    parts.find(kicker_, column + "Kicker");
    parts.find(title_, column + "Title");
    parts.find(line_, column + "Line");
    parts.find(shop_, column + "Buttons/Shop");
    parts.find(next_, column + "Buttons/NextDay");
}

void RestChoice::open(BoardText kicker, BoardText title, BoardText line) {
    if (!wired()) return;
    kicker_text_ = std::move(kicker);
    title_text_ = std::move(title);
    line_text_ = std::move(line);
    show_layer();
    show_texts();
}

void RestChoice::close() {
    if (!wired() || !is_open()) return;
    hide_layer();
}

void RestChoice::show_texts() {
    const Locale& locale = services_.locale();
    kicker_->set_text(told(locale, kicker_text_));
    title_->set_text(told(locale, title_text_));
    line_->set_text(told(locale, line_text_));
}

}  // namespace game
