#pragma once
// One card on the display's ticket rail: the guest's portrait, name and species, the
// order's chip, its milk and sold-out notes, its status and its patience bar. Named
// after the guest; its texts are told again in a new language, its state kept.

#include "engine/ui/panel_container.h"
#include "game/orders/guest_order.h"
#include "game/state/text_fill.h"

#include <string>

namespace engine {
class Label;
class ProgressBar;
class VBoxContainer;
}  // namespace engine

namespace game {

// Who a ticket is for, as the guest records give it.
struct TicketGuest {
    std::string id;
    // The record's `name`, else the id.
    std::string name;
    std::string species;
    // A content path, or "" for an empty frame.
    std::string portrait;
};

class OrderTicket : public engine::PanelContainer {
  public:
    static constexpr float PORTRAIT_SIZE = 40.0f;
    static constexpr float MIN_WIDTH = 156.0f;
    static constexpr float LINE_SEPARATION = 6.0f;
    // Tall enough that the fill shows its flat middle between its rounded ends.
    static constexpr float PATIENCE_HEIGHT = 10.0f;

    OrderTicket(TicketGuest guest, GuestOrder order, Translate tr);

    void set_ready();
    // Held to 0..1 on the bar, coloured by the fraction as given.
    void set_patience(double fraction);
    // The composed lines again, in the present language.
    void retell();

    // A press on a ticket is the display's, never the floor behind it; a drag still
    // scrolls the rail.
    bool gui_input(const engine::InputEvent& event) override;

    const GuestOrder& order() const { return order_; }
    engine::Label* status() const { return status_; }
    engine::ProgressBar* patience_bar() const { return patience_; }

  private:
    void build_head(engine::VBoxContainer& column);
    engine::Label* add_line(engine::VBoxContainer& column, const char* name);

    TicketGuest guest_;
    GuestOrder order_;
    Translate tr_;
    engine::Label* species_ = nullptr;
    engine::Label* chip_ = nullptr;
    engine::Label* milk_ = nullptr;
    engine::Label* wanted_sold_out_ = nullptr;
    engine::Label* milk_sold_out_ = nullptr;
    engine::Label* status_ = nullptr;
    engine::ProgressBar* patience_ = nullptr;
};

}  // namespace game
