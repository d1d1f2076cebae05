#pragma once
// The order board on screen: the modal kitchen panel that opens when an order is
// placed and shows the board's rules (OrderBoard) as they walk it from the picks to the
// dish. Header, title and prompt, the station stage, the brew meter on its card, the
// quality card, the buttons, the pick window and the recipe card, built over the layout
// "scenes/ui/order_panel.json". Space, Enter and keypad Enter act when the phase has an
// action and are passed on otherwise.

#include "game/cafe/board_services.h"
#include "game/cafe/order_board.h"
#include "game/ui/layout_panel.h"
#include "game/ui/station_art.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class Button;
class FlowContainer;
class GridContainer;
class HBoxContainer;
class Label;
class MarginContainer;
class ModalLayer;
class PanelContainer;
class TextureRect;
class Tween;
}  // namespace engine

namespace game {

class BrewMeter;
class CoffeeStage;
class CookStage;
class PrepStage;
class Services;

class OrderPanel : public LayoutPanel {
  public:
    static constexpr const char* LAYOUT_PATH = "scenes/ui/order_panel.json";
    static constexpr const char* GROUP = "order_panel";
    static constexpr int TITLE_SIZE = 20;
    static constexpr int TITLE_POP_SIZE = 30;
    static constexpr float TITLE_POP_FROM = 1.4f;
    static constexpr double TITLE_POP_SECONDS = 0.35;
    static constexpr double STAR_POP_SECONDS = 0.4;
    static constexpr double STAR_POP_STAGGER = 0.11;
    static constexpr float PULSE_SCALE = 1.05f;
    static constexpr double PULSE_SECONDS = 0.4;
    static constexpr float QUALITY_IDLE_ALPHA = 0.6f;
    static constexpr float FADED_ALPHA = 0.25f;
    static constexpr float TILE_ICON = 96.0f;
    static constexpr int TILE_NAME_SIZE = 14;
    static constexpr float CHIP_ICON = 22.0f;
    static constexpr float STAGE_WIDTH = 749.0f;
    static constexpr float STAGE_HEIGHT = 396.0f;
    static constexpr float STAGE_HEIGHT_PORTRAIT = 220.0f;
    static constexpr float SIDE_WIDTH = 360.0f;
    static constexpr int GRID_COLUMNS = 8;
    static constexpr int GRID_COLUMNS_PORTRAIT = 5;
    // The pick window's margins: beside, then above and below.
    static constexpr float PICK_MARGIN_X = 90.0f;
    static constexpr float PICK_MARGIN_Y = 70.0f;
    static constexpr float PICK_MARGIN_X_PORTRAIT = 16.0f;
    static constexpr float PICK_MARGIN_Y_PORTRAIT = 40.0f;

    // Takes the loaded layout as its child; a layout missing a part is logged and the
    // board never opens.
    OrderPanel(Services& services, std::unique_ptr<engine::Control> layout);
    ~OrderPanel() override;

    OrderBoard* board() const { return board_.get(); }
    StationStageView* stage() const;
    // Where the stage finds the station layout scenes; both must outlive the panel.
    void set_station_scenes(ReadStoredScene read, const engine::TypeRegistry* types);
    // The coffee machine's props, placed in the design frame; without it the machine
    // stands in its fallback arrangement.
    void set_coffee_layout(std::unique_ptr<engine::Control> layout);
    CoffeeStage* coffee_stage() const { return coffee_; }
    PrepStage* prep_stage() const { return prep_; }
    bool is_shown() const;
    BrewMeter* meter() const { return meter_; }
    bool portrait() const { return portrait_; }

    void process(double dt) override;
    void input(const engine::InputEvent& event) override;

    // "begin_order" with "GUEST ITEM [golden] [iced]" places that guest's order for the
    // item as the floor would, so scripts reach the board before the floor does.
    bool automation_call(std::string_view action, std::string_view argument) override;
    std::optional<std::string> automation_property(std::string_view name) const override;

  protected:
    void enter_tree() override;

  private:
    class Pictures;

    void find_parts(LayoutParts& parts) override;
    void wire_buttons();
    void hear_board();
    bool begin_scripted_order(std::string_view argument);

    void shown_changed();
    void refresh();
    void refresh_header();
    void refresh_texts();
    void refresh_meter_card();
    void refresh_buttons();
    void refresh_quality();
    void refresh_picker();
    void refresh_recipe();
    void rebuild_tabs();
    void rebuild_tiles(engine::Control& row, const std::vector<PickTile>& tiles, bool milk,
                       std::vector<std::string>& shown_ids);
    void shade_tiles(engine::Control& row, const std::vector<PickTile>& tiles);
    void apply_orientation();
    void pop_title();
    void pop_stars(int stars);
    void start_pulse();
    void stop_pulse();
    std::string text(const BoardText& text) const;

    Services& services_;
    BoardServices board_services_;
    std::unique_ptr<Pictures> pictures_;
    std::unique_ptr<OrderBoard> board_;
    CookStage* stage_ = nullptr;
    CoffeeStage* coffee_ = nullptr;
    PrepStage* prep_ = nullptr;
    BrewMeter* meter_ = nullptr;
    bool portrait_ = false;
    std::shared_ptr<engine::Tween> pulse_;
    std::shared_ptr<engine::Tween> title_pop_;
    std::vector<std::shared_ptr<engine::Tween>> star_pops_;
    bool pulsing_ = false;

    engine::ModalLayer* layer_ = nullptr;
    engine::TextureRect* portrait_picture_ = nullptr;
    engine::Label* order_name_ = nullptr;
    engine::Label* guest_line_ = nullptr;
    engine::Label* serving_ = nullptr;
    engine::Label* station_ = nullptr;
    engine::Button* recipe_button_ = nullptr;
    engine::Button* cancel_button_ = nullptr;
    engine::Button* back_button_ = nullptr;
    engine::Label* title_ = nullptr;
    engine::Label* prompt_ = nullptr;
    engine::GridContainer* body_ = nullptr;
    engine::Control* stage_slot_ = nullptr;
    engine::PanelContainer* meter_card_ = nullptr;
    engine::Button* meter_press_ = nullptr;
    engine::Label* meter_title_ = nullptr;
    engine::Label* meter_hint_ = nullptr;
    engine::PanelContainer* readout_chip_ = nullptr;
    engine::Label* readout_ = nullptr;
    engine::Control* meter_slot_ = nullptr;
    engine::Control* side_ = nullptr;
    engine::PanelContainer* quality_ = nullptr;
    std::vector<engine::Label*> star_marks_;
    engine::Label* verdict_ = nullptr;
    engine::PanelContainer* recipe_card_ = nullptr;
    engine::FlowContainer* recipe_chips_ = nullptr;
    engine::Button* pick_button_ = nullptr;
    engine::Button* art_hint_button_ = nullptr;
    engine::Button* retry_button_ = nullptr;
    engine::Button* main_button_ = nullptr;

    engine::ModalLayer* pick_layer_ = nullptr;
    engine::MarginContainer* pick_margin_ = nullptr;
    engine::Label* pick_title_ = nullptr;
    engine::Label* pick_note_ = nullptr;
    engine::Button* pick_close_ = nullptr;
    engine::FlowContainer* tabs_ = nullptr;
    engine::Control* grid_scroll_ = nullptr;
    engine::GridContainer* grid_ = nullptr;
    engine::HBoxContainer* milks_ = nullptr;
    std::vector<std::string> grid_ids_;
    std::vector<std::string> milk_ids_;
    std::vector<TabChip> tab_chips_;
};

}  // namespace game
