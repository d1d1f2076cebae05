#pragma once
// The heads-up display's rail of order tickets, one per guest whose order is on its
// way, as the service floor drives it. Every operation on a guest without a ticket
// does nothing.

#include "game/orders/guest_order.h"

#include <string>

namespace game {

class OrderTicketRail {
  public:
    static constexpr const char* GROUP = "hud";

    virtual ~OrderTicketRail() = default;
    // Replaces the guest's ticket, if any, with a fresh one at the right end of the rail.
    virtual void add_order_ticket(const std::string& guest_id, const GuestOrder& order) = 0;
    // `fraction` of the guest's patience left; the bar holds it to 0..1.
    virtual void update_ticket_patience(const std::string& guest_id, double fraction) = 0;
    virtual void set_ticket_ready(const std::string& guest_id) = 0;
    virtual void remove_order_ticket(const std::string& guest_id) = 0;
    virtual void clear_order_tickets() = 0;
};

}  // namespace game
