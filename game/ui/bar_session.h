#pragma once
// The bar board's rules without the board: the queue of taken orders, and for the drink
// being made the pour into the shaker, the shake or stir on the power meter, the glass's
// preparation steps and the serve with its stars and gold. The board shows what the
// session says; tests drive it with a fake stock, clock steps and a seeded generator.

#include "engine/core/math.h"
#include "engine/core/signal.h"
#include "game/orders/cocktail_data.h"

#include <deque>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class Rng;
}

namespace game {

// Later phases compare as greater.
enum class BarPhase { IDLE, MIX, TECHNIQUE, GLASS, RESULT };

// What the session reads and changes outside itself; each has a stand-in, so a session
// runs with none of them given.
struct BarPorts {
    std::function<int(std::string_view item_id)> stock;
    std::function<void(const std::vector<std::string>& ids)> consume;
    // A drink nobody waits for is paid at once: gold and the bartender's XP.
    std::function<void(int gold, int stars)> pay;
    std::function<void(std::string_view sound, double pitch)> play;
    std::function<std::string(std::string_view source)> tr;
    std::function<double()> meter_ease;
    std::function<double()> perfect_bonus;
    engine::Rng* rng = nullptr;
};

struct BarBand {
    double low = 0.0, high = 0.0;
};

// One line of the ticket's checklist.
struct BarChecklistRow {
    enum class Tint { NONE, DONE, WORKING };
    std::string text;
    bool header = false;
    Tint tint = Tint::NONE;
};

struct BarButton {
    std::string text;
    bool visible = true;
    bool enabled = true;
};

// One poured entry, as the chips and the shaker's layers show it.
struct BarChip {
    engine::Color colour;
    bool counts = false;
};

class BarSession {
  public:
    static constexpr double SHAKE_ADD = 9.0;
    static constexpr double SHAKE_RANDOM = 2.5;
    static constexpr double SHAKE_DECAY = 11.0;
    static constexpr double STIR_RATE = 30.0;
    static constexpr double POWER_MAX = 110.0;
    static constexpr BarBand GOOD_BAND{50.0, 90.0};
    static constexpr BarBand PERFECT_BAND{64.0, 80.0};
    // "Pour into the glass" waits for a shake that shows on the meter.
    static constexpr double POUR_MIN_POWER = 4.0;

    enum class Tier { ROUGH = 0, GOOD = 1, PERFECT = 2 };
    // What the main action in RESULT did.
    enum class Move { NONE, HANDED_OVER, CLOSED, NEXT_ORDER };

    BarSession(const CocktailData& data, BarPorts ports);

    // The perfect band widened by `bonus` at both ends, never beyond the good band.
    static BarBand perfect_band(double bonus);
    static Tier tier_of(double power, double bonus);
    static double quality(Tier tier, int spills, int wrong_steps);
    static int stars_of(double quality);

    // Takes a copy of the orders as the queue and starts the first known one.
    void open(const std::vector<BarOrder>& orders);
    // Stirring ends; the drink in hand, if any, stays as it is for the board to drop.
    void stop();

    // The presses of the board, each doing nothing outside its phase.
    void pour(std::string_view item_id);
    void dump();
    void press_main();
    void release_main();
    // A shake from the keyboard: only while a shaken drink is on the meter.
    bool shake_key();
    void pour_into_glass();
    void prepare(std::string_view item_id);
    // One frame of the meter.
    void advance(double dt);
    // The last main action's move in RESULT.
    Move last_move() const { return last_move_; }

    BarPhase phase() const { return phase_; }
    const CocktailDef* cocktail() const { return cocktail_; }
    const std::string& guest_id() const { return guest_id_; }
    const std::string& guest_name() const { return guest_name_; }
    size_t queued() const { return queue_.size(); }
    const std::vector<std::string>& poured() const { return poured_; }
    int spills() const { return spills_; }
    int wrong_steps() const { return wrong_steps_; }
    int steps_done() const { return steps_done_; }
    double power() const { return power_; }
    bool locked() const { return locked_; }
    bool stirring() const { return stirring_; }
    // Seconds the spoon has turned in this drink.
    double stir_time() const { return stir_time_; }
    // Seconds of rocking left after a shake.
    double wobble() const { return wobble_; }
    Tier tier() const { return tier_; }
    int stars() const { return stars_; }
    int gold() const { return gold_; }
    bool mix_ready() const;
    bool steps_left() const;
    // The translated feedback line and order line.
    const std::string& line() const { return line_; }
    std::string order_line() const;
    BarBand current_perfect_band() const;

    BarButton main_button() const;
    BarButton dump_button() const;
    BarButton pour_button() const;
    // Bottles and mixers only in MIX with stock; preparation items only in GLASS.
    bool item_enabled(const BarItem& item) const;
    // Of an item that has stock; 0 for an unknown id.
    int stock_of(std::string_view item_id) const;
    std::vector<BarChecklistRow> checklist() const;
    std::vector<BarChip> chips() const;
    // The poured count over the recipe's, at most 1.
    double fill_level() const;
    engine::Color mix_colour() const;
    // The preparation steps done, in order.
    std::vector<std::string> applied_steps() const;

    // (guest id, cocktail id, stars, gold): the drink handed over for a guest.
    engine::Signal<const std::string&, const std::string&, int, int> drink_mixed;
    // (cocktail id, stars): at every serve.
    engine::Signal<const std::string&, int> drink_served;

  private:
    void next_order();
    void show_idle();
    void start_technique();
    void shake();
    void grade();
    void serve();
    void result_move();
    void play(std::string_view sound, double pitch = 1.0) const;
    std::string tr(std::string_view source) const;
    std::string item_name(std::string_view id) const;
    std::string step_text(std::string_view id) const;
    bool wanted(std::string_view id, size_t before) const;
    double ease() const;

    const CocktailData& data_;
    BarPorts ports_;
    BarPhase phase_ = BarPhase::IDLE;
    std::deque<BarOrder> queue_;
    const CocktailDef* cocktail_ = nullptr;
    std::string guest_id_, guest_name_;
    std::vector<std::string> poured_;
    int spills_ = 0;
    double power_ = 0.0;
    bool locked_ = false;
    bool stirring_ = false;
    double stir_time_ = 0.0;
    double wobble_ = 0.0;
    Tier tier_ = Tier::ROUGH;
    int steps_done_ = 0;
    int wrong_steps_ = 0;
    int stars_ = 0;
    int gold_ = 0;
    std::string line_;
    Move last_move_ = Move::NONE;
};

}  // namespace game
