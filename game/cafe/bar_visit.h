#pragma once
// The terrace bar counter's rules, apart from any drawing: where a press on it lands,
// the avatar's trip to the bar, what arriving there does, and the counter's label.

#include "engine/core/math.h"
#include "game/cafe/board_text.h"

#include <optional>

namespace game {

// What the counter learns from the room's guest host and the screen when the avatar
// reaches the bar.
struct BarFacts {
    bool has_board = false;
    bool carrying_glasses = false;
    bool tray_full = false;
    bool orders_taken = false;
    bool has_stock = false;
};

class BarVisit {
  public:
    static constexpr float ARRIVE_RADIUS = 30.0f;
    static constexpr engine::Vec2 APPROACH_OFFSET{-70.0f, 34.0f};
    // The click area of a counter shown by neither a sprite nor the picture.
    static constexpr engine::Rect2 HIT_RECT{-92.0f, -120.0f, 184.0f, 126.0f};
    // The counter's picture is pressed a little below its bottom edge too.
    static constexpr float PICTURE_FOOT = 6.0f;
    static constexpr engine::Vec2 LABEL_SIZE{88.0f, 24.0f};
    static constexpr float LABEL_LIFT = 22.0f;
    static constexpr const char* LABEL = "🍸 Bar";
    static constexpr const char* LABEL_COUNTED = "🍸 Bar (%d)";
    static constexpr const char* TRAY_FULL = "🍸 Take the drink to your guest first";
    static constexpr const char* NO_STOCK =
        "🍸 The bar has nothing to pour — stock the Liquor shelf in the shop";
    static constexpr const char* NO_ORDERS =
        "🍸 No orders yet — take one from your seated guests first";

    enum class Arrival { NOTHING, WASH, TRAY_FULL, NO_STOCK, NO_ORDERS, OPEN_BOARD };

    // The first that applies: no board, glasses to wash, a full tray, no order taken
    // (with or without stock), else the board opens.
    static Arrival on_arrival(const BarFacts& facts);
    // The toast an arrival shows; empty for the others.
    static BoardText toast(Arrival arrival);

    // In the counter's space: its sprite's rectangle, else its picture's (bottom-centred,
    // size in pixels), else HIT_RECT.
    static engine::Rect2 click_area(std::optional<engine::Rect2> sprite,
                                    std::optional<engine::Vec2> picture);
    // Centred over the counter, its top LABEL_LIFT above the click area's.
    static engine::Rect2 label_rect(const engine::Rect2& click_area);
    static BoardText label(int taken_orders);

    bool pending() const { return pending_; }
    // A left press on the world: a press inside the area sends the avatar to the bar and
    // is the counter's (true); any other forgets the trip.
    bool press(bool inside);
    // Each frame while the room runs: true once, when a pending trip reaches the bar.
    bool arrive(engine::Vec2 avatar, engine::Vec2 approach);
    void cancel() { pending_ = false; }

    // True when the label's count differs from the one last shown, which it then keeps.
    bool label_changed(int taken_orders);
    // The next count is written whatever it is (the language changed).
    void forget_label() { shown_count_.reset(); }

  private:
    bool pending_ = false;
    std::optional<int> shown_count_;
};

}  // namespace game
