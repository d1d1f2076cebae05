/*
 * Decides what the terrace bar does with presses and arrivals, without drawing anything. A press
 * inside the counter marks a trip as pending, arrive() ends it once near the bar, and on_arrival()
 * then turns the bar's facts into one outcome for toast() to word. The trip flag and the last
 * shown count are the state kept between calls.
 */
#include "game/cafe/bar_visit.h"

#include <string>

namespace game {

// The order of the checks is the rule: glasses to wash win over a full tray, and stock matters
// only while no order is taken.
BarVisit::Arrival BarVisit::on_arrival(const BarFacts& facts) {
    if (!facts.has_board) return Arrival::NOTHING;
    if (facts.carrying_glasses) return Arrival::WASH;
    if (facts.tray_full) return Arrival::TRAY_FULL;
    if (!facts.orders_taken) return facts.has_stock ? Arrival::NO_ORDERS : Arrival::NO_STOCK;
    return Arrival::OPEN_BOARD;
}

BoardText BarVisit::toast(Arrival arrival) {
    switch (arrival) {
        case Arrival::TRAY_FULL:
            return TRAY_FULL;
        case Arrival::NO_STOCK:
            return NO_STOCK;
        case Arrival::NO_ORDERS:
            return NO_ORDERS;
        default:
            return {};
    }
}

// A picture's origin is its bottom centre, so a 100 by 80 picture gives x -50, y -80, width 100
// and height 86.
engine::Rect2 BarVisit::click_area(std::optional<engine::Rect2> sprite,
                                   std::optional<engine::Vec2> picture) {
    if (sprite) return *sprite;
    if (picture) return {-picture->x / 2.0f, -picture->y, picture->x, picture->y + PICTURE_FOOT};
    return HIT_RECT;
}

// With HIT_RECT the label runs from y -142 to -118, overlapping the click area by 2.
engine::Rect2 BarVisit::label_rect(const engine::Rect2& click_area) {
    return {-LABEL_SIZE.x / 2.0f, click_area.position.y - LABEL_LIFT, LABEL_SIZE.x, LABEL_SIZE.y};
}

BoardText BarVisit::label(int taken_orders) {
    if (taken_orders <= 0) return LABEL;
    return BoardText(LABEL_COUNTED).with(std::to_string(taken_orders));
}

bool BarVisit::press(bool inside) {
    pending_ = inside;
    return inside;
}

// Clearing the flag here makes the arrival fire once. A distance of exactly ARRIVE_RADIUS is still
// too far.
bool BarVisit::arrive(engine::Vec2 avatar, engine::Vec2 approach) {
    if (!pending_ || (avatar - approach).length() >= ARRIVE_RADIUS) return false;
    pending_ = false;
    return true;
}

// An empty shown_count_ equals no number, so the first call, or the first after forget_label(),
// reports a change even for 0.
bool BarVisit::label_changed(int taken_orders) {
    if (shown_count_ == taken_orders) return false;
    shown_count_ = taken_orders;
    return true;
}

}  // namespace game
