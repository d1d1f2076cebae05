#pragma once
// The moonlit terrace's cocktail board: the shelves of bottles, mixers and preparation
// items, the ticket with the order and its checklist, the stage with the shaker, the meter
// and the glass, and the action row. It joins the group "bartender_panel", stays hidden
// until the bar counter opens it with the taken orders, and is built over the layout
// "scenes/ui/bartender_panel.json". The rules are BarSession's; the board shows them.

#include "game/orders/bar_board.h"
#include "game/ui/bar_session.h"
#include "game/ui/bar_stage.h"
#include "game/ui/layout_panel.h"

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class Button;
class Control;
class GridContainer;
class HBoxContainer;
class Label;
class ModalLayer;
class VBoxContainer;
}  // namespace engine

namespace game {

class BarIcon;
class Services;

class BartenderPanel : public LayoutPanel, public BarBoard {
  public:
    static constexpr const char* LAYOUT_PATH = "scenes/ui/bartender_panel.json";
    static constexpr engine::Vec2 SHELF_BUTTON{88, 78};
    static constexpr int ITEM_NAME_FONT_SIZE = 10;
    static constexpr int CHECKLIST_FONT_SIZE = 13;
    static constexpr float MAIN_MIN_WIDTH = 190;
    static constexpr engine::Color DONE_TINT{0.55f, 0.75f, 0.5f};
    static constexpr engine::Color WORKING_TINT{1.0f, 0.85f, 0.45f};

    enum class ShelfKind { BOTTLE, MIXER, PREP };

    // Reads the bar data (through the order service, which keeps it for the guest host
    // too) and builds the shelves; without data the board never opens.
    BartenderPanel(Services& services, std::unique_ptr<engine::Control> layout);
    ~BartenderPanel() override;

    // --- BarBoard
    void open(const std::vector<BarOrder>& orders) override;
    void close() override;
    engine::Signal<const std::string&, const std::string&, int, int>& drink_mixed() override {
        return session_.drink_mixed;
    }
    // (cocktail id, stars), at every serve.
    engine::Signal<const std::string&, int>& drink_served() { return session_.drink_served; }

    // The shared rule of the bar's gold, and a bar picture by name (none when missing).
    static int gold_for(int price, int stars) { return cocktail_gold(price, stars); }
    engine::TextureRegion bar_texture(std::string_view art_name) const;
    // Pictures come from the Gui's until these are set (tests show the drawn stand-ins).
    void set_pictures(BarPictures pictures);

    bool is_shown() const;
    const BarSession& session() const { return session_; }
    BarStage* stage() const { return stage_; }
    engine::Button* main_button() const { return main_; }
    engine::Button* dump_button() const { return dump_; }
    engine::Button* pour_button() const { return pour_; }
    engine::Button* shelf_button(std::string_view item_id) const;
    engine::Label* line_label() const { return line_; }

    // Presses as the player makes them.
    void press_item(std::string_view item_id);
    void main_down();
    void main_released();
    void main_up();

    void process(double dt) override;
    void input(const engine::InputEvent& event) override;

    // "open COCKTAIL[:GUEST]" opens the board on one order (no guest: it pays at serve).
    bool automation_call(std::string_view action, std::string_view argument) override;
    std::optional<std::string> automation_property(std::string_view name) const override;

  private:
    struct Shelf {
        engine::Button* button = nullptr;
        BarIcon* icon = nullptr;
        ShelfKind kind = ShelfKind::BOTTLE;
    };

    void find_parts(LayoutParts& parts) override;
    void wire();
    void build_shelves();
    void add_shelf_button(const BarItem& item, ShelfKind kind, engine::Control& row);
    void apply_orientation();
    void refresh();
    void refresh_buttons();
    void refresh_checklist();
    void refresh_stock();
    void refresh_pictures();
    void refresh_stage();
    void after_main();
    std::string tr(std::string_view source) const;

    Services& services_;
    const CocktailData& data_;
    BarSession session_;
    std::map<std::string, Shelf, std::less<>> shelves_;
    std::optional<BarPictures> pictures_;
    bool held_for_stir_ = false;
    bool portrait_ = false;

    engine::ModalLayer* layer_ = nullptr;
    engine::Label* title_ = nullptr;
    engine::Button* close_ = nullptr;
    engine::HBoxContainer* bottles_ = nullptr;
    engine::HBoxContainer* mixers_ = nullptr;
    engine::GridContainer* body_ = nullptr;
    engine::Control* ticket_ = nullptr;
    engine::Label* order_line_ = nullptr;
    engine::VBoxContainer* checklist_ = nullptr;
    engine::Control* stage_slot_ = nullptr;
    engine::Button* dump_ = nullptr;
    engine::Button* main_ = nullptr;
    engine::Button* pour_ = nullptr;
    engine::Label* line_ = nullptr;
    engine::GridContainer* prep_ = nullptr;
    BarStage* stage_ = nullptr;
};

}  // namespace game
