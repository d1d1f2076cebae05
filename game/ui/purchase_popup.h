#pragma once
// The small dialog between a shop card's buy button and the purchase: the item with its
// unit price and owned count, a quantity picker, the total, the gold left and the day it
// arrives. Confirming announces `confirmed`; the popup charges and changes nothing, the
// shop that listens does. Built over "scenes/ui/purchase_popup.json"; it joins the group
// "purchase_popup", starts hidden and lies over the shop, which holds the day.

#include "engine/core/signal.h"
#include "game/state/item_catalogue_record.h"
#include "game/ui/layout_panel.h"
#include "game/ui/purchase_quote.h"

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace engine {
class Button;
class HBoxContainer;
class Label;
class ModalLayer;
class Slider;
class TextureRect;
}  // namespace engine

namespace game {

class Services;

class PurchasePopup : public LayoutPanel {
  public:
    static constexpr const char* LAYOUT_PATH = "scenes/ui/purchase_popup.json";
    static constexpr const char* GROUP = "purchase_popup";
    static constexpr float STEP_MIN_WIDTH = 26.0f;
    // The step buttons around the slider, in order: two before it, two after.
    struct Step {
        const char* name;
        const char* glyph;
        int delta;
    };
    static constexpr std::array<Step, 4> STEPS = {{
        {"Minus10", "«", -10},
        {"Minus1", "‹", -1},
        {"Plus1", "›", 1},
        {"Plus10", "»", 10},
    }};

    PurchasePopup(Services& services, std::unique_ptr<engine::Control> layout);
    ~PurchasePopup() override;

    // Fills the popup for a catalogue entry of a shop tab's type and shows it.
    void open(const Record& item, std::string_view item_type);
    // Hides it; nothing is announced.
    void close();
    bool is_open() const;

    const std::optional<PurchaseQuote>& quote() const { return quote_; }
    engine::Slider* slider() const { return slider_; }
    engine::Button* step_button(int delta) const;
    engine::Button* confirm_button() const { return confirm_; }
    engine::Button* cancel_button() const { return cancel_; }
    engine::Label* balance_label() const { return balance_; }

    // Item id, quantity, item type and unit price.
    engine::Signal<const std::string&, int, const std::string&, int> confirmed;

    // Scripts open it with "open" and "<item id> <item type>".
    bool automation_call(std::string_view action, std::string_view argument) override;

  private:
    void find_parts(LayoutParts& parts) override;
    void wire();
    void add_steps();
    void show_picture(const std::string& path);
    void set_quantity(int quantity);
    void refresh();
    void confirm();

    Services& services_;
    engine::ModalLayer* layer_ = nullptr;
    engine::TextureRect* picture_ = nullptr;
    engine::Label* name_ = nullptr;
    engine::Control* tag_chip_ = nullptr;
    engine::Label* tag_ = nullptr;
    engine::Label* unit_price_ = nullptr;
    engine::Label* owned_ = nullptr;
    engine::HBoxContainer* quantity_row_ = nullptr;
    engine::Slider* slider_ = nullptr;
    engine::Label* quantity_ = nullptr;
    engine::Label* total_ = nullptr;
    engine::Label* balance_ = nullptr;
    engine::Label* arrival_ = nullptr;
    engine::Button* confirm_ = nullptr;
    engine::Button* cancel_ = nullptr;
    engine::Button* close_ = nullptr;
    std::array<engine::Button*, STEPS.size()> steps_{};
    std::optional<PurchaseQuote> quote_;
};

}  // namespace game
