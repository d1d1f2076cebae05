/*
 * Turns a catalogue record into a PurchaseQuote and shows it in a modal layer. open() gathers the
 * facts, replaces quote_ and writes the lines that stay fixed, while refresh() rewrites those that
 * depend on quantity or gold. The slider and the step buttons both change quote_ first and then
 * call refresh(), so the quote, not a widget, holds the quantity. confirm() emits the order and
 * then hides the popup through close().
 */
#include "game/ui/purchase_popup.h"

#include "engine/io/content.h"
#include "engine/ui/box_container.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/modal_layer.h"
#include "engine/ui/slider.h"
#include "engine/ui/texture_rect.h"
#include "game/state/game_state.h"
#include "game/state/locale.h"
#include "game/state/services.h"

#include <cmath>
#include <utility>

namespace game {

namespace {

constexpr const char* LOG = "PurchasePopup";

}  // namespace

PurchasePopup::PurchasePopup(Services& services, std::unique_ptr<engine::Control> layout)
    : LayoutPanel("PurchasePopup", LOG, "popup"), services_(services) {
    add_to_group(GROUP);
    if (!adopt_layout(std::move(layout), "no popup layout; nothing can be bought")) return;
    wire();
    layer_->hide();
}

PurchasePopup::~PurchasePopup() = default;

void PurchasePopup::find_parts(LayoutParts& parts) {
    const std::string column = "Center/Plate/Column/";
    const std::string info = column + "Head/Info/";
    parts.find(layer_, "");
    parts.find(picture_, column + "Head/Thumb/Picture");
    parts.find(name_, info + "Name");
    parts.find(tag_chip_, info + "TagChip");
    parts.find(tag_, info + "TagChip/Tag");
    parts.find(unit_price_, info + "UnitPrice");
    parts.find(owned_, info + "Owned");
    parts.find(close_, column + "Head/Close");
    parts.find(quantity_row_, column + "Quantity");
    parts.find(slider_, column + "Quantity/Slider");
    parts.find(quantity_, column + "Quantity/Count");
    parts.find(total_, column + "TotalRow/Total");
    parts.find(balance_, column + "BalanceRow/Balance");
    parts.find(arrival_, column + "Arrival");
    parts.find(confirm_, column + "Buttons/Confirm");
    parts.find(cancel_, column + "Buttons/Cancel");
}

void PurchasePopup::wire() {
    slider_->set_min(1);
    slider_->set_max(PurchaseQuote::MAX_QTY);
    slider_->set_step(1);
    add_steps();
    // Slider values are doubles, so they are rounded to the nearest whole number: 6.9999 becomes
    // 7, where a plain cast would give 6.
    slider_->value_changed.connect(this, [this](double value) {
        set_quantity(static_cast<int>(std::lround(value)));
        refresh();
    });
    confirm_->pressed.connect(this, [this] { confirm(); });
    cancel_->pressed.connect(this, [this] { close(); });
    close_->pressed.connect(this, [this] { close(); });
    layer_->dismissed.connect(this, [this] { close(); });
}

void PurchasePopup::add_steps() {
    for (size_t i = 0; i < STEPS.size(); ++i) {
        const Step& step = STEPS[i];
        auto* button = quantity_row_->make_child<engine::Button>(step.name, step.glyph);
        button->set_auto_translate(false);
        button->set_theme_type_variation("IconButton");
        button->set_focus_mode(engine::FocusMode::NONE);
        button->set_custom_minimum_size({STEP_MIN_WIDTH, 0.0f});
        // The first half stands before the slider, the rest after it.
        const int half = static_cast<int>(STEPS.size() / 2);
        const int index = static_cast<int>(i);
        // The slider's index is read on each pass because the buttons placed before it push it
        // right. If it starts at 0, Minus10 and Minus1 take 0 and 1 and move it to 2; Plus1 then
        // goes to 2 + 1 + 2 - 2 = 3 and Plus10 to 4.
        quantity_row_->move_child(button,
                                  index < half ? index : slider_->get_index() + 1 + index - half);
        const int delta = step.delta;
        button->pressed.connect(this, [this, delta] {
            if (!quote_) return;
            quote_->step(delta);
            // Set without the signal, as value_changed would run set_quantity() and refresh() a
            // second time. The quote has already clamped: 95 plus 10 lands on 99, and 1 minus 10
            // stays 1.
            slider_->set_value_no_signal(quote_->quantity());
            refresh();
        });
        steps_[i] = button;
    }
}

engine::Button* PurchasePopup::step_button(int delta) const {
    for (size_t i = 0; i < STEPS.size(); ++i)
        if (STEPS[i].delta == delta) return steps_[i];
    return nullptr;
}

bool PurchasePopup::is_open() const {
    return layer_ && layer_->is_visible();
}

void PurchasePopup::open(const Record& item, std::string_view item_type) {
    if (!wired()) return;
    const GameState& state = services_.game_state();
    const std::string id = record_text(item, "id");
    QuoteFacts facts;
    facts.item_id = id;
    facts.name = record_text(item, "name", id);
    facts.category = record_text(item, "category");
    facts.item_type = std::string(item_type);
    // The price is worked out once and kept in the facts, so the shown total and the emitted price
    // agree even if shop_price() would later give another figure.
    facts.unit_price = state.shop_price(static_cast<int>(record_int(item, "price")));
    facts.owned = state.pantry().get_owned_count(id, item_type);
    facts.pending = state.pantry().get_pending_count(id);
    facts.day = state.day;
    facts.delivery_wait = state.pantry().delivery_wait(item_type);
    quote_.emplace(std::move(facts));

    const bool one_time = quote_->one_time();
    // The widgets are reused between items, so limits, locks and value are all set anew. For a
    // one-time item the maximum equals the minimum of 1, and slider and buttons are locked.
    slider_->set_max(quote_->max_quantity());
    slider_->set_mouse_filter(one_time ? engine::MouseFilter::IGNORE : engine::MouseFilter::STOP);
    for (engine::Button* step : steps_) step->set_disabled(one_time);
    slider_->set_value_no_signal(1);

    const Translate tr = translator(services_.locale());
    name_->set_text(services_.locale().t(quote_->facts().name));
    const std::string tag = quote_->tag(tr);
    tag_->set_text(tag);
    tag_chip_->set_visible(!tag.empty());
    unit_price_->set_text(quote_->unit_price_line(tr));
    owned_->set_text(quote_->owned_line(tr));
    arrival_->set_text(quote_->arrival_line(tr));
    show_picture(state.get_item_icon(id, 0));
    refresh();
    // Over whichever board opened it, whatever the screen's order of panels.
    if (engine::Node* parent = get_parent()) parent->move_child(this, -1);
    layer_->popup();
}

// Clears both path and region first, so an item without an icon doesn't keep the picture of the
// one before. No content service, an empty path or a missing file leaves it blank.
void PurchasePopup::show_picture(const std::string& path) {
    picture_->set_texture_path("");
    picture_->set_texture(engine::TextureRegion{});
    const engine::Content* content = services_.content();
    if (content && !path.empty() && content->exists(path)) picture_->set_texture_path(path);
}

void PurchasePopup::set_quantity(int quantity) {
    if (quote_) quote_->set_quantity(quantity);
}

// Reads gold anew on each call. With 50 gold and a total of 80 the balance is -30, its colour
// VALUE_BAD and the confirm button disabled; a balance of exactly 0 still allows the purchase.
void PurchasePopup::refresh() {
    if (!quote_) return;
    const Translate tr = translator(services_.locale());
    const std::int64_t gold = services_.game_state().gold;
    quantity_->set_text(std::to_string(quote_->quantity()));
    total_->set_text(quote_->total_line(tr));
    balance_->set_text(quote_->balance_line(tr, gold));
    balance_->set_font_color_override(quote_->balance_color(gold));
    confirm_->set_text(quote_->confirm_caption(tr));
    confirm_->set_disabled(!quote_->affordable(gold));
}

void PurchasePopup::confirm() {
    // Gold may have changed since the last refresh(), so the balance is tested again and not left
    // to the button's state.
    if (!quote_ || !quote_->affordable(services_.game_state().gold)) return;
    // The copy keeps the emitted strings alive if a listener calls open(), which destroys the
    // quote they came from.
    const QuoteFacts facts = quote_->facts();
    confirmed.emit(facts.item_id, quote_->quantity(), facts.item_type, facts.unit_price);
    close();
}

void PurchasePopup::close() {
    if (!wired()) return;
    layer_->hide();
}

bool PurchasePopup::automation_call(std::string_view action, std::string_view argument) {
    if (action != "open") return false;
    // Splits at the first space: "apple seed" gives id "apple" and type "seed". Without a space
    // the whole argument is the id, the type is empty and the call returns false.
    const size_t space = argument.find(' ');
    const std::string id(argument.substr(0, space));
    const std::string type(space == std::string_view::npos ? "" : argument.substr(space + 1));
    const Record item = services_.game_state().get_item_by_id(id);
    if (item.empty() || type.empty()) return false;
    open(item, type);
    return true;
}

}  // namespace game
