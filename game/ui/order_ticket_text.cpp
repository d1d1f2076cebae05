/*
 * Turns an order into the ticket's strings and a patience fraction into a bar colour, keeping no
 * state between calls.
 */
#include "game/ui/order_ticket_text.h"

#include "game/orders/guest_order.h"

namespace game {

OrderTicketText order_ticket_text(const GuestOrder& order, const Translate& tr) {
    OrderTicketText text;
    if (!order.name.empty())
        text.chip = tr(order.name);
    else
        text.chip = order.item_id.empty() ? "?" : order.item_id;
    // The pattern and the name are translated separately, then joined; an empty field leaves its
    // line empty.
    if (!order.required_milk_name.empty())
        text.milk = fill(tr(TICKET_MILK), {tr(order.required_milk_name)});
    if (!order.wanted_sold_out.empty())
        text.wanted_sold_out = fill(tr(TICKET_WANTED_SOLD_OUT), {tr(order.wanted_sold_out)});
    if (!order.milk_sold_out.empty())
        text.milk_sold_out = fill(tr(TICKET_MILK_SOLD_OUT), {tr(order.milk_sold_out)});
    return text;
}

engine::Color patience_colour(double fraction) {
    // A bound belongs to the band below it: exactly 0.5 gives PATIENCE_MID and exactly 0.25 gives
    // PATIENCE_LOW.
    if (fraction > 0.5) return PATIENCE_HIGH;
    if (fraction > 0.25) return PATIENCE_MID;
    return PATIENCE_LOW;
}

}  // namespace game
