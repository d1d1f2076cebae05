/*
 * Builds the shop board from what the ShopModel decides and turns presses on it into purchases.
 * Opening writes the gold line, rebuilds tabs and sections from scratch and then shows the layer;
 * later changes queue another rebuild, because the pressed control is part of what gets replaced.
 * A buy button leads to the purchase popup, whose confirmation comes back through the model and
 * ends in finish(), as buy-all does. The guided state limits which tabs respond and which controls
 * pulse, and process() animates that pulse and the gold line's flash.
 */
#include "game/ui/shop.h"

#include "engine/core/log.h"
#include "engine/core/scene_tree.h"
#include "engine/io/content.h"
#include "engine/ui/box_container.h"
#include "engine/ui/button.h"
#include "engine/ui/flow_container.h"
#include "engine/ui/label.h"
#include "engine/ui/modal_layer.h"
#include "engine/ui/panel_container.h"
#include "engine/ui/scroll_container.h"
#include "game/decor/decoration_system.h"
#include "game/sound/sfx.h"
#include "game/state/game_state.h"
#include "game/state/locale.h"
#include "game/state/services.h"
#include "game/ui/item_detail.h"
#include "game/ui/purchase_popup.h"
#include "game/ui/row_label.h"
#include "game/ui/shop_tiles.h"
#include "game/world/toast_display.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace game {

namespace {

constexpr const char* LOG = "Shop";
constexpr float CARD_GAP = 8.0f;
constexpr float PLATE_MAX_WIDTH = 980.0f;
constexpr float SCREEN_MARGIN = 32.0f;
constexpr float SCROLL_MIN_HEIGHT = 200.0f;
// The plate's head, tab row, close button, padding and a margin above and below it.
constexpr float BOARD_CHROME_HEIGHT = 250.0f;

// The decoration service opens areas; what it toasts on the way is handed back, so the
// shop's own toast can carry it (the toast line holds one text).
class DecorationAreaOpener : public AreaOpener {
  public:
    explicit DecorationAreaOpener(DecorationSystem& decor) : decor_(decor) {}

    // Collects only what is toasted while unlock_area runs. The connection is declared after the
    // list it writes to, so it is dropped first and the handler cannot reach a list that is gone.
    std::vector<std::string> open_area(std::string_view area_id) override {
        std::vector<std::string> raised;
        engine::ScopedConnection heard = decor_.toast_requested.connect(
            [&raised](const std::string& text) { raised.push_back(text); });
        decor_.unlock_area(area_id);
        return raised;
    }

  private:
    DecorationSystem& decor_;
};

}  // namespace

// The model is handed *areas_, so areas_ has to be declared ahead of model_ in the class: members
// are initialised in declaration order, not in the order written here.
Shop::Shop(Services& services, std::unique_ptr<engine::Control> layout)
    : ModalPanel("Shop", LOG, "board", services.game_state()),
      services_(services),
      areas_(std::make_unique<DecorationAreaOpener>(services.decoration_system())),
      model_(services.game_state(), translator(services.locale()), *areas_) {
    add_to_group(GROUP);
    // Without a usable layout nothing below is connected and no frame work is asked for; the
    // wired() tests in the other methods then turn them into no-ops.
    if (!adopt_layout(std::move(layout), "no board layout; the shop stays closed")) return;
    close_button_->pressed.connect(this, [this] { close(); });
    resized.connect(this, [this] { fit_to_screen(); });
    // Card texts are translated while they are built, so an open board needs a rebuild to change
    // language. A closed one gets it from open().
    services_.locale().language_changed.connect(this, [this](const std::string&) {
        if (is_open()) queue_rebuild();
    });
    set_process(true);
}

Shop::~Shop() = default;

// These paths must match the node names in the layout file. The section list sits inside the
// scroll area, which is why its path runs through Scroll.
void Shop::find_card_parts(LayoutParts& parts) {
    const std::string column = "Center/Plate/Column/";
    parts.find(gold_, column + "HeadPlate/Head/Gold");
    parts.find(tabs_, column + "Tabs");
    parts.find(scroll_, column + "Scroll");
    parts.find(sections_, column + "Scroll/Sections");
    parts.find(close_button_, column + "Close");
}

// Rebuilding at once is fine here, as no control of the board is in the middle of its own press.
// The gold line is written separately because rebuild() leaves it alone.
void Shop::open() {
    if (!wired()) return;
    show_gold();
    rebuild();
    show_layer();
}

// The early return keeps `closed` to one announcement per opening, and the layer is hidden before
// listeners hear of it.
void Shop::close() {
    if (!wired() || !is_open()) return;
    hide_layer();
    closed.emit();
}

// An unknown name or a tab barred by the guided shop leaves the board as it is. Only names found
// in the tab table are stored, which build_sections() relies on when it looks the tab up again.
void Shop::select_tab(std::string_view name) {
    const ShopTabDef* tab = ShopModel::find_tab(name);
    if (!tab || !model_.tab_enabled(*tab)) return;
    current_tab_ = tab->name;
    queue_rebuild();
}

// The fold state is kept per tab and section, so "other" folded on one tab stays open on another.
// A key seen for the first time starts as false, so its first toggle folds it.
void Shop::toggle_section(std::string_view key) {
    const std::string at = current_tab_ + "|" + std::string(key);
    collapsed_[at] = !collapsed_[at];
    queue_rebuild();
}

bool Shop::collapsed(std::string_view tab, std::string_view key) const {
    const auto it = collapsed_.find(std::string(tab) + "|" + std::string(key));
    return it != collapsed_.end() && it->second;
}

// A press on a tab, a head or a buy button rebuilds the board that holds it.
void Shop::queue_rebuild() {
    // The board may close between the press and the deferred call, so openness is tested again
    // when the rebuild runs.
    rebuilds_.queue(*this, [this] {
        if (is_open()) rebuild();
    });
}

void Shop::rebuild() {
    // The list holds plain pointers to controls that the next two calls destroy, so it is emptied
    // first; process() would otherwise tint freed controls.
    pulsing_.clear();
    build_tabs();
    build_sections();
    fit_to_screen();
}

void Shop::build_tabs() {
    tabs_->remove_all_children();
    for (const ShopTabDef& tab : SHOP_TABS) {
        auto* button =
            tabs_->make_child<engine::Button>(std::string(tab.name), std::string(tab.name));
        button->set_theme_type_variation(tab.name == current_tab_ ? "PrimaryButton" : "IconButton");
        button->set_disabled(!model_.tab_enabled(tab));
        if (model_.guided() && tab.name == GUIDED_TAB) pulsing_.push_back(button);
        const std::string name(tab.name);
        button->pressed.connect(this, [this, name] { select_tab(name); });
    }
}

void Shop::build_sections() {
    sections_->remove_all_children();
    const ShopTabDef& tab = *ShopModel::find_tab(current_tab_);
    const std::vector<ShopSection> sections = model_.sections(tab);
    if (sections.empty()) {
        add_row_label(*sections_, "Empty", NOTHING_HERE, "CafeSub", true);
        return;
    }
    for (const ShopSection& section : sections) add_section(tab, section);
}

void Shop::add_section(const ShopTabDef& tab, const ShopSection& section) {
    auto* box = sections_->make_child<engine::VBoxContainer>(section.key);
    box->set_separation(6);
    const bool folded = collapsed(tab.name, section.key);
    auto* head = static_cast<ShopSectionHead*>(box->add_child(
        std::make_unique<ShopSectionHead>(section, folded, services_.touch_scroll())));
    const std::string key = section.key;
    head->tapped.connect(this, [this, key] { toggle_section(key); });
    // The bar goes between the head and the cards. Folding hides the cards alone, so the buy-all
    // button stays in reach.
    if (section.key == RECOMMENDED_KEY) add_buy_all(*box);
    auto* cards = box->make_child<engine::FlowContainer>("Cards");
    cards->set_h_separation(CARD_GAP);
    cards->set_v_separation(CARD_GAP);
    cards->set_visible(!folded);
    for (const Record& entry : section.items) add_card(*cards, tab, entry);
}

void Shop::add_buy_all(engine::Control& parent) {
    const ShopBuyAll bar = model_.buy_all();
    auto* row = parent.make_child<engine::HBoxContainer>("BuyAllBar");
    row->set_separation(12);
    Translate tr = translator(services_.locale());
    engine::Label* line = add_row_label(
        *row, "Line", fill(tr(RESTOCK_LINE), {std::to_string(REC_TARGET_STOCK)}), "CafeSub");
    line->set_valign(engine::VAlign::CENTER);
    line->set_v_size_flags(engine::SIZE_FILL);
    auto* button = row->make_child<engine::Button>("BuyAll", bar.caption);
    // The model has already translated and filled the caption, so the button must not look it up
    // again.
    button->set_auto_translate(false);
    button->set_theme_type_variation("PrimaryButton");
    button->set_disabled(bar.disabled);
    button->pressed.connect(this, [this] { buy_all(); });
}

void Shop::add_card(engine::Control& flow, const ShopTabDef& tab, const Record& entry) {
    const ShopCard card = model_.card(entry, tab);
    std::string icon = services_.game_state().get_item_icon(card.id, 0);
    const engine::Content* content = services_.content();
    // A path that is not in the content is blanked, so the tile receives either an existing icon
    // or an empty string.
    if (!content || icon.empty() || !content->exists(icon)) icon.clear();
    auto* tile = static_cast<ShopCardTile*>(flow.add_child(
        std::make_unique<ShopCardTile>(card, std::move(icon), services_.touch_scroll())));
    const std::string id = card.id;
    tile->tapped.connect(this, [this, id] { open_item_card(id); });
    const std::string type(tab.type);
    // The entry and type are captured by value, since the section list they come from is gone by
    // the time anyone presses.
    tile->buy_button().pressed.connect(this, [this, entry, type] { open_purchase(entry, type); });
    if (card.buy.pulses) pulsing_.push_back(&tile->buy_button());
}

// The button's state dates from the last rebuild, so the model is asked again before the popup
// opens.
void Shop::open_purchase(const Record& entry, std::string_view type) {
    const ShopTabDef* tab = nullptr;
    for (const ShopTabDef& t : SHOP_TABS)
        if (t.type == type) tab = &t;
    if (!tab || !model_.can_open_purchase(entry, *tab)) return;
    if (PurchasePopup* popup = purchase_popup()) popup->open(entry, type);
}

PurchasePopup* Shop::purchase_popup() {
    PurchasePopup* found =
        tree() ? tree()->first_in_group<PurchasePopup>(PurchasePopup::GROUP) : nullptr;
    // The popup is looked up on each use and the connection is renewed only when a different one
    // turns up. Connecting every time would make one confirmation count as several purchases.
    if (found == popup_) return popup_;
    popup_ = found;
    popup_confirmed_.disconnect();
    if (found)
        popup_confirmed_ = found->confirmed.connect(
            this, [this](const std::string& id, int quantity, const std::string& type, int price) {
                confirm({id, quantity, type, price});
            });
    return popup_;
}

void Shop::open_item_card(const std::string& item_id) {
    if (!tree()) return;
    if (auto* card = tree()->first_in_group<ItemCardOpener>(ItemDetail::GROUP)) card->open(item_id);
}

void Shop::confirm(const ShopPurchase& purchase) {
    finish(model_.confirm(purchase));
}

void Shop::buy_all() {
    finish(model_.buy_all_now());
}

// Too little gold flashes the gold line, and any other refusal passes silently. Goods confirmed
// through the popup carry no toast text; upgrades and the restock do.
void Shop::finish(const PurchaseOutcome& outcome) {
    if (outcome.status == PurchaseStatus::TooLittleGold) return flash_gold();
    if (outcome.status != PurchaseStatus::Bought) return;
    services_.sfx().play_ui(PURCHASE_SOUND);
    if (!outcome.toast.empty() && tree())
        if (auto* toasts = tree()->first_in_group<ToastDisplay>(ToastDisplay::GROUP))
            toasts->flash_toast(outcome.toast);
    show_gold();
    queue_rebuild();
}

void Shop::show_gold() {
    gold_->set_text(fill(translator(services_.locale())(PRICE_FORMAT),
                         {std::to_string(services_.game_state().gold)}));
}

// A second refusal during a flash starts it again at full tint.
void Shop::flash_gold() {
    gold_flash_left_ = GOLD_FLASH_SECONDS;
    gold_->set_modulate(GOLD_FLASH_TINT);
}

void Shop::process(double dt) {
    if (!wired() || !is_open()) return;
    if (gold_flash_left_ > 0.0) {
        gold_flash_left_ = std::max(0.0, gold_flash_left_ - dt);
        // The weight falls from 1 to 0: with 0.3 of the 0.4 seconds left it is 0.75. The flash is
        // handled before the pulse because an empty pulse list ends the function.
        const float left = static_cast<float>(gold_flash_left_ / GOLD_FLASH_SECONDS);
        gold_->set_modulate(engine::Color(1, 1, 1).lerp(GOLD_FLASH_TINT, left));
    }
    if (pulsing_.empty()) return;
    pulse_time_ = std::fmod(pulse_time_ + dt, 2.0 * PULSE_HALF_SECONDS);
    // A triangle wave over 0.9 seconds: at 0.3 the rise is 0.3, at 0.6 it is back down to 0.3, and
    // both give two thirds of the tint. All pulsing controls share the one clock, so they stay in
    // step.
    const double rise =
        pulse_time_ < PULSE_HALF_SECONDS ? pulse_time_ : 2.0 * PULSE_HALF_SECONDS - pulse_time_;
    const engine::Color tint =
        engine::Color(1, 1, 1).lerp(PULSE_TINT, static_cast<float>(rise / PULSE_HALF_SECONDS));
    for (engine::Control* control : pulsing_) control->set_modulate(tint);
}

// The list takes what the screen leaves around the board, so the close button stays on it.
void Shop::fit_to_screen() {
    if (!wired()) return;
    auto* plate = get_node_as<engine::Control>("ShopLayout/Center/Plate");
    if (plate)
        plate->set_custom_minimum_size({std::min(PLATE_MAX_WIDTH, size().x - SCREEN_MARGIN), 0.0f});
    scroll_->set_custom_minimum_size(
        {0.0f, std::max(SCROLL_MIN_HEIGHT, size().y - BOARD_CHROME_HEIGHT)});
}

bool Shop::automation_call(std::string_view action, std::string_view) {
    if (action != "open") return false;
    open();
    return true;
}

// Values are handed out as text, the guided flag included; names not handled here go to
// ModalPanel.
std::optional<std::string> Shop::automation_property(std::string_view name) const {
    if (name == "tab") return current_tab_;
    if (name == "guided") return model_.guided() ? "true" : "false";
    return ModalPanel::automation_property(name);
}

}  // namespace game
