#pragma once
// What an order ticket says about the order, and the colours of its status and its
// patience bar: pure rules over the order, read when the ticket is built or retold.

#include "engine/core/math.h"
#include "game/state/text_fill.h"

#include <string>

namespace game {

struct GuestOrder;

inline constexpr const char* TICKET_WAITING = "Waiting…";
inline constexpr const char* TICKET_READY = "Ready · on counter";
inline constexpr const char* TICKET_MILK = "with %s";
// The minus sign is U+2212.
inline constexpr const char* TICKET_WANTED_SOLD_OUT = "wanted %s (sold out) −1";
inline constexpr const char* TICKET_MILK_SOLD_OUT = "no %s (sold out) −1";

inline constexpr engine::Color TICKET_READY_COLOUR{0.612f, 0.729f, 0.49f};
inline constexpr engine::Color TICKET_SOLD_OUT_COLOUR{0.78f, 0.36f, 0.32f};
inline constexpr engine::Color PATIENCE_HIGH{0.42f, 0.66f, 0.45f};
inline constexpr engine::Color PATIENCE_MID{0.9f, 0.7f, 0.3f};
inline constexpr engine::Color PATIENCE_LOW{0.85f, 0.35f, 0.32f};

struct OrderTicketText {
    // The order's name, else its item id, else "?".
    std::string chip;
    // Empty when the order takes no milk.
    std::string milk;
    // The wish and the milk that the pantry could not give; empty when it could.
    std::string wanted_sold_out;
    std::string milk_sold_out;
};

OrderTicketText order_ticket_text(const GuestOrder& order, const Translate& tr);
// Of the fraction as reported, before the bar holds it to 0..1.
engine::Color patience_colour(double fraction);

}  // namespace game
