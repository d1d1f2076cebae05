#pragma once
// The heads-up display over the game screen: the top bar (the info line, gold, hearts,
// comfort and stamina, the icon menu with a button to every panel), the toast line, the
// rail of order tickets, the column of side-room arrivals and the guided tutorial's
// hint bar. It joins the group "hud", keeps nothing in the story but the tutorial's
// marks, and reads what it shows from the services every frame or is told it. It lies
// under the game screen's panels, all but its toast, which a panel's own messages use
// too. Built over "scenes/ui/hud.json".

#include "engine/io/browser_storage.h"
#include "game/ui/arrival_cards.h"
#include "game/ui/guided_tutorial.h"
#include "game/ui/hint_fade.h"
#include "game/ui/hud_toasts.h"
#include "game/ui/layout_panel.h"
#include "game/ui/toast_fade.h"
#include "game/world/order_ticket_rail.h"
#include "game/world/toast_display.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace engine {
class BoxContainer;
class Button;
class HBoxContainer;
class Label;
class TextureRect;
class VBoxContainer;
}  // namespace engine

namespace game {

class ArrivalCard;
class HudBar;
class OrderTicket;
class Services;

inline constexpr const char* SAVED_IN_BROWSER_TOAST = "💾 Game saved — you can close the tab";
inline constexpr const char* SAVE_FAILED_TOAST =
    "⚠️ The story could not be saved — your last save is still safe";

class HUD : public LayoutPanel, public ToastDisplay, public OrderTicketRail {
  public:
    static constexpr const char* LAYOUT_PATH = "scenes/ui/hud.json";
    static constexpr const char* GROUP = "hud";
    static constexpr const char* PILOT_NODE = "Pilot";
    static constexpr const char* MENU_NODE = "Menu";
    static constexpr const char* QUESTS_NODE = "Quests";
    static constexpr const char* CAMERA_NODE = "Camera";
    static constexpr const char* DOT_NODE = "Dot";
    // The toast's own screen layer, over the panels' (10), whose messages it shows too.
    static constexpr const char* TOAST_LAYER = "ToastLayer";
    static constexpr int TOAST_LAYER_INDEX = 12;
    static constexpr int HEART_MARKS = 5;

    // How Save & exit leaves: `quit` ends the program; in a browser the page stays and
    // the player closes the tab.
    struct Exit {
        std::function<void()> quit;
        bool in_browser = false;
        // Where the browser's storage stands after the save; the engine's answer when empty.
        std::function<engine::StorageFlush()> storage;
    };

    // Takes the loaded layout as its child; a layout missing a part is logged and the
    // display stays unwired, answering every call with nothing.
    HUD(Services& services, std::unique_ptr<engine::Control> layout);
    ~HUD() override;

    void set_exit(Exit exit) { exit_ = std::move(exit); }
    // Off, no hint shows and nothing is locked: days played undrawn have no one to read
    // them, and a locking hint would hold their clock for good.
    void set_guiding(bool on);

    void flash_toast(const std::string& text) override;

    void add_order_ticket(const std::string& guest_id, const GuestOrder& order) override;
    void update_ticket_patience(const std::string& guest_id, double fraction) override;
    void set_ticket_ready(const std::string& guest_id) override;
    void remove_order_ticket(const std::string& guest_id) override;
    void clear_order_tickets() override;

    OrderTicket* ticket(const std::string& guest_id) const;
    ArrivalCard* arrival_card(const std::string& guest_id) const;
    engine::HBoxContainer* rail() const { return rail_; }
    engine::Control* toast() const { return toast_box_; }
    engine::Label* toast_label() const { return toast_text_; }
    engine::Label* info_line() const { return info_line_; }
    engine::Label* gold_label() const { return gold_value_; }
    engine::Control* icon_row() const { return icon_row_; }
    engine::Control* hint_bar() const { return hint_bar_; }
    engine::Label* hint_text() const { return hint_text_; }
    engine::Button* hint_close() const { return hint_close_; }
    engine::Button* pilot_button() const { return pilot_; }
    engine::Button* rest_button() const { return rest_; }
    engine::Button* menu_button() const { return menu_; }
    // Null for a name that is not one of the top bar's buttons.
    engine::Button* button(const std::string& name) const;
    // The badge dot on the Journal, Items, Quests or Menu button.
    engine::Control* dot(const std::string& button_name) const;
    HudBar* comfort_bar() const { return comfort_bar_; }
    HudBar* stamina_bar() const { return stamina_bar_; }
    const std::vector<engine::TextureRect*>& hearts() const { return hearts_; }
    bool menu_open() const { return menu_open_; }
    const GuidedTutorial& tutorial() const { return tutorial_; }

    void set_menu_open(bool open);
    void process(double dt) override;

  private:
    void find_parts(LayoutParts& parts) override;
    void wire_buttons();
    engine::Button* build_button(const char* name, const char* caption, const char* tooltip,
                                 engine::Button* before);
    void add_dot(engine::Button* button);
    void build_plates();
    void subscribe();
    void subscribe_toasts();
    void subscribe_day();

    void show_top_bar();
    void show_comfort();
    void show_stamina();
    void show_dots();
    void show_buttons();
    void show_toast();
    void show_bars(bool shown);

    void journal_pressed();
    void rest_pressed();
    void save_and_exit();
    void pilot_toggled(bool on);
    template <class Panel>
    void open_panel(const char* group);

    void step_tutorial(double dt);
    void apply_tutorial(const TutorialChange& change);
    void show_hint();
    void apply_lock(double dt);

    void guest_arrived(const std::string& area_id, const std::string& guest_id);
    void guest_left(const std::string& guest_id);
    void place_arrivals();

    void show_storage_verdict();

    Services& services_;
    Exit exit_;
    // Saved in a browser, told only once its storage has the story.
    bool awaiting_storage_ = false;
    ServiceToastFacts facts_;
    HudToasts toasts_;
    ToastFade toast_state_;
    GuidedTutorial tutorial_;
    HintFade hint_fade_;
    double glow_clock_ = 0.0;
    ArrivalCards arrivals_model_;
    bool menu_open_ = false;
    bool portrait_ = false;
    bool laid_out_ = false;
    bool guiding_ = true;

    engine::Control* toast_box_ = nullptr;
    engine::Label* toast_text_ = nullptr;
    engine::HBoxContainer* rail_ = nullptr;
    engine::Control* info_bar_ = nullptr;
    engine::Label* info_line_ = nullptr;
    engine::Control* top_bar_ = nullptr;
    engine::Control* bottom_bar_ = nullptr;
    engine::Control* gold_plate_ = nullptr;
    engine::Label* gold_value_ = nullptr;
    engine::Control* comfort_plate_ = nullptr;
    engine::Control* stamina_plate_ = nullptr;
    engine::Control* heart_plate_ = nullptr;
    engine::Control* icon_row_ = nullptr;
    std::vector<engine::TextureRect*> hearts_;
    std::map<std::string, engine::Button*, std::less<>> buttons_;
    engine::Button* rest_ = nullptr;
    engine::Button* pilot_ = nullptr;
    engine::Button* menu_ = nullptr;
    HudBar* comfort_bar_ = nullptr;
    HudBar* stamina_bar_ = nullptr;
    engine::Control* hint_bar_ = nullptr;
    engine::Label* hint_icon_ = nullptr;
    engine::Label* hint_text_ = nullptr;
    engine::Button* hint_close_ = nullptr;
    engine::VBoxContainer* arrivals_ = nullptr;
};

}  // namespace game
