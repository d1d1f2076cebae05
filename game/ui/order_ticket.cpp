/*
 * Builds one guest's ticket as a column of child widgets and keeps pointers to those that change
 * later. The constructor lays out the head, chip, notes, status and patience bar, then calls
 * retell() to fill in the translated text. Text composed from the order passes through retell(),
 * while set_ready() and set_patience() touch only the status and the bar. That split lets a
 * language change rerun retell() without losing progress.
 */
#include "game/ui/order_ticket.h"

#include "engine/ui/box_container.h"
#include "engine/ui/label.h"
#include "engine/ui/progress_bar.h"
#include "game/ui/order_ticket_text.h"
#include "game/ui/portrait_frame.h"
#include "game/ui/row_label.h"

#include <algorithm>
#include <cctype>
#include <utility>

namespace game {

namespace {

// Upper-cases the Latin letters only; every other byte of the UTF-8 text stays.
std::string upper_latin(std::string text) {
    // The range test passes over the bytes of multi-byte characters, so "café" becomes "CAFé".
    for (char& c : text)
        if (c >= 'a' && c <= 'z') c = char(std::toupper(static_cast<unsigned char>(c)));
    return text;
}

}  // namespace

// The base class is initialised first, so guest.id is read before guest is moved into guest_.
OrderTicket::OrderTicket(TicketGuest guest, GuestOrder order, Translate tr)
    : PanelContainer(guest.id),
      guest_(std::move(guest)),
      order_(std::move(order)),
      tr_(std::move(tr)) {
    set_theme_type_variation("Ticket");
    set_custom_minimum_size({MIN_WIDTH, 0});
    auto* column = make_child<engine::VBoxContainer>("Column");
    column->set_separation(LINE_SEPARATION);
    build_head(*column);

    auto* chip = column->make_child<engine::PanelContainer>("Chip");
    chip->set_theme_type_variation("Chip");
    chip->set_h_size_flags(engine::SIZE_SHRINK_BEGIN);
    chip_ = chip->make_child<engine::Label>("Label");
    chip_->set_theme_type_variation("ChipLabel");
    // The chip receives text already translated by retell(), so the label must not look it up
    // again.
    chip_->set_auto_translate(false);

    milk_ = add_line(*column, "Milk");
    wanted_sold_out_ = add_line(*column, "WantedSoldOut");
    milk_sold_out_ = add_line(*column, "MilkSoldOut");
    for (engine::Label* note : {wanted_sold_out_, milk_sold_out_})
        note->set_font_color_override(TICKET_SOLD_OUT_COLOUR);
    // Every ticket on the rail is as tall as the tallest; the status and the bar keep to
    // the bottom, level across the rail.
    auto* gap = column->make_child<engine::Control>("Gap");
    gap->set_v_size_flags(engine::SIZE_EXPAND_FILL);
    gap->set_mouse_filter(engine::MouseFilter::IGNORE);
    status_ = add_line(*column, "Status");
    // Unlike the composed lines, the status holds a key that the label translates itself, which is
    // why retell() leaves it alone.
    status_->set_auto_translate(true);
    status_->set_text(TICKET_WAITING);

    patience_ = column->make_child<engine::ProgressBar>("Patience");
    patience_->set_theme_type_variation("PatienceTrack");
    patience_->set_custom_minimum_size({0, PATIENCE_HEIGHT});
    patience_->set_min(0.0);
    patience_->set_max(1.0);
    patience_->set_step(0.0);
    set_patience(1.0);
    // Must come after every label is created, since retell() writes through their pointers without
    // checking them.
    retell();
}

// The species label starts empty and is filled by retell(); the name is set once here.
void OrderTicket::build_head(engine::VBoxContainer& column) {
    auto* head = column.make_child<engine::HBoxContainer>("Head");
    head->set_separation(LINE_SEPARATION);
    add_portrait_frame(*head, guest_.portrait, PORTRAIT_SIZE);

    auto* names = head->make_child<engine::VBoxContainer>("Names");
    names->set_separation(0);
    names->set_h_size_flags(engine::SIZE_EXPAND_FILL);
    names->set_v_size_flags(engine::SIZE_SHRINK_CENTER);
    auto* name = names->make_child<engine::Label>("Name", guest_.name);
    name->set_theme_type_variation("TicketName");
    name->set_ellipsis(true);
    species_ = names->make_child<engine::Label>("Species");
    species_->set_theme_type_variation("Species");
    species_->set_auto_translate(false);
    species_->set_ellipsis(true);
}

engine::Label* OrderTicket::add_line(engine::VBoxContainer& column, const char* name) {
    engine::Label* line = add_row_label(column, name, "", "TicketStatus");
    line->set_autowrap(true);
    return line;
}

void OrderTicket::retell() {
    species_->set_text(upper_latin(tr_(guest_.species)));
    OrderTicketText text = order_ticket_text(order_, tr_);
    chip_->set_text(text.chip);
    const std::pair<engine::Label*, const std::string*> lines[] = {
        {milk_, &text.milk},
        {wanted_sold_out_, &text.wanted_sold_out},
        {milk_sold_out_, &text.milk_sold_out}};
    // Both the text and the visibility are set on each pass, so a label shows exactly when its
    // line has text.
    for (auto [label, line] : lines) {
        label->set_text(*line);
        label->set_visible(!line->empty());
    }
}

// Claims button releases as well as presses; other event types return false.
bool OrderTicket::gui_input(const engine::InputEvent& event) {
    return event.type == engine::InputType::MOUSE_BUTTON;
}

// One-way: no method here puts the waiting text or colour back.
void OrderTicket::set_ready() {
    status_->set_text(TICKET_READY);
    status_->set_font_color_override(TICKET_READY_COLOUR);
}

void OrderTicket::set_patience(double fraction) {
    // A fraction that is not a number empties the bar.
    patience_->set_value(fraction >= 0.0 ? std::min(fraction, 1.0) : 0.0);
    // Gets the unclamped value: for 1.4 the bar shows 1.0, but the colour is chosen from 1.4.
    patience_->set_fill_color(patience_colour(fraction));
}

}  // namespace game
