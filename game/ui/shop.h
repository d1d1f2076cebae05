#pragma once
// The shop board: five tabs of goods, each in folding sections of cards, the Ingredients
// tab's recommended restock with its buy-all, and the guided first shop's one item. A buy
// button opens the purchase popup; a tap on a card opens the item card. Built over the
// layout "scenes/ui/shop.json"; it joins the group "shop" and announces `closed` when its
// close button, the only way out, hides it. The rules are its ShopModel's.

#include "engine/core/signal.h"
#include "game/ui/deferred_rebuild.h"
#include "game/ui/modal_panel.h"
#include "game/ui/shop_model.h"
#include "game/world/openable_panel.h"

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class Button;
class HBoxContainer;
class Label;
class ScrollContainer;
class VBoxContainer;
}  // namespace engine

namespace game {

class PurchasePopup;
class Services;

class Shop : public ModalPanel, public OpenablePanel {
  public:
    static constexpr const char* LAYOUT_PATH = "scenes/ui/shop.json";
    static constexpr const char* GROUP = "shop";
    static constexpr engine::Color PULSE_TINT{1.0f, 0.82f, 0.45f};
    static constexpr double PULSE_HALF_SECONDS = 0.45;
    static constexpr engine::Color GOLD_FLASH_TINT{1.0f, 0.4f, 0.4f};
    static constexpr double GOLD_FLASH_SECONDS = 0.4;
    static constexpr const char* PURCHASE_SOUND = "purchase";

    // Takes the loaded layout as its child; a layout missing a part is logged and the
    // board stays closed.
    Shop(Services& services, std::unique_ptr<engine::Control> layout);
    ~Shop() override;

    void open() override;
    void close();
    void select_tab(std::string_view name);
    void toggle_section(std::string_view key);
    bool collapsed(std::string_view tab, std::string_view key) const;
    const std::string& current_tab() const { return current_tab_; }

    // What the purchase popup confirmed, and the buy-all button.
    void confirm(const ShopPurchase& purchase);
    void buy_all();

    const ShopModel& model() const { return model_; }
    engine::Label* gold_label() const { return gold_; }
    engine::HBoxContainer* tabs() const { return tabs_; }
    engine::VBoxContainer* sections() const { return sections_; }
    engine::Button* close_button() const { return close_button_; }

    engine::Signal<> closed;

    void process(double dt) override;

    // Scripts open the board with "open" and switch tabs with "tab"; they read "tab" and
    // "guided".
    bool automation_call(std::string_view action, std::string_view argument) override;
    std::optional<std::string> automation_property(std::string_view name) const override;

  private:
    void find_card_parts(LayoutParts& parts) override;
    void fit_to_screen();
    void queue_rebuild();
    void rebuild();
    void build_tabs();
    void build_sections();
    void add_section(const ShopTabDef& tab, const ShopSection& section);
    void add_buy_all(engine::Control& parent);
    void add_card(engine::Control& flow, const ShopTabDef& tab, const Record& entry);
    void open_purchase(const Record& entry, std::string_view type);
    // The first member of "purchase_popup", listened to from the first time it is needed,
    // so the order in which the screen adds its panels cannot leave purchases unheard.
    PurchasePopup* purchase_popup();
    void open_item_card(const std::string& item_id);
    void show_gold();
    void flash_gold();
    void finish(const PurchaseOutcome& outcome);

    Services& services_;
    std::unique_ptr<AreaOpener> areas_;
    ShopModel model_;
    std::string current_tab_{FIRST_SHOP_TAB};
    std::map<std::string, bool, std::less<>> collapsed_;
    DeferredRebuild rebuilds_;
    PurchasePopup* popup_ = nullptr;
    engine::ScopedConnection popup_confirmed_;
    // The controls that pulse while the guided first shop is on, rebuilt with them.
    std::vector<engine::Control*> pulsing_;
    double pulse_time_ = 0.0;
    double gold_flash_left_ = 0.0;

    engine::Label* gold_ = nullptr;
    engine::HBoxContainer* tabs_ = nullptr;
    engine::ScrollContainer* scroll_ = nullptr;
    engine::VBoxContainer* sections_ = nullptr;
    engine::Button* close_button_ = nullptr;
};

}  // namespace game
