#pragma once
// The heads-up display over the game screen, on the floor's side for now: the toast
// line, the rail of order tickets, and the Pilot and Rest buttons of its icon row. It
// joins the group "hud", keeps nothing in the story, and reads what it shows from the
// services every frame or is told it. It lies under the game screen's panels, all but
// its toast, which a panel's own messages use too. Built over "scenes/ui/hud.json".

#include "game/ui/layout_panel.h"
#include "game/ui/toast_fade.h"
#include "game/world/order_ticket_rail.h"
#include "game/world/toast_display.h"

#include <memory>
#include <string>

namespace engine {
class Button;
class HBoxContainer;
class Label;
}  // namespace engine

namespace game {

class OrderTicket;
class Services;

class HUD : public LayoutPanel, public ToastDisplay, public OrderTicketRail {
  public:
    static constexpr const char* LAYOUT_PATH = "scenes/ui/hud.json";
    static constexpr const char* GROUP = "hud";
    static constexpr const char* PILOT_NODE = "Pilot";

    // Takes the loaded layout as its child; a layout missing a part is logged and the
    // display stays unwired, answering every call with nothing.
    HUD(Services& services, std::unique_ptr<engine::Control> layout);
    ~HUD() override;

    void flash_toast(const std::string& text) override;

    void add_order_ticket(const std::string& guest_id, const GuestOrder& order) override;
    void update_ticket_patience(const std::string& guest_id, double fraction) override;
    void set_ticket_ready(const std::string& guest_id) override;
    void remove_order_ticket(const std::string& guest_id) override;
    void clear_order_tickets() override;

    OrderTicket* ticket(const std::string& guest_id) const;
    engine::HBoxContainer* rail() const { return rail_; }
    engine::Control* toast() const { return toast_box_; }
    engine::Label* toast_label() const { return toast_text_; }
    engine::Button* pilot_button() const { return pilot_; }
    engine::Button* rest_button() const { return rest_; }

    void process(double dt) override;

  private:
    void find_parts(LayoutParts& parts) override;
    void build_pilot();
    void pilot_toggled(bool on);
    void rest_pressed();
    void show_toast();
    void show_buttons();

    Services& services_;
    ToastFade toast_state_;
    engine::Control* toast_box_ = nullptr;
    engine::Label* toast_text_ = nullptr;
    engine::HBoxContainer* rail_ = nullptr;
    engine::Button* rest_ = nullptr;
    engine::Button* pilot_ = nullptr;
};

}  // namespace game
