#pragma once
// The order board's rules: one guest's order walked through picking the ingredients and
// the milk, the station's minigame or the board's own timing gauge, cooking, ice and a
// graded dish that may be made again, to Serve, Back or Cancel. A plain phase machine
// over the stages it drives and the services it asks (OrderBoardLinks); OrderPanel
// shows it. It leaves adding and cooking only on the station stage's signals, and its
// timed waits run on tick(), each dropped when the phase that started it has passed.

#include "engine/core/math.h"
#include "engine/core/signal.h"
#include "game/cafe/board_text.h"
#include "game/cafe/one_shot_waits.h"
#include "game/cafe/order_board_links.h"
#include "game/cafe/pick_rules.h"
#include "game/cafe/prep_params.h"
#include "game/cafe/station_choice.h"
#include "game/orders/guest_order.h"

#include <functional>
#include <string>
#include <vector>

namespace engine {
class Rng;
}

namespace game {

struct CoffeePlan;

// How a pick button is tinted: plain, green (on the recipe), red (not on it), faded.
enum class PickShade { PLAIN, RIGHT, WRONG, FADED };

struct PickTile {
    std::string id;
    std::string label;
    std::string icon;
    PickShade shade = PickShade::PLAIN;
};

struct TabChip {
    std::string key;
    std::string label;
    bool active = false;
};

struct RecipeChip {
    std::string name;
    // "" for the milk chip.
    std::string icon;
};

struct MainAction {
    bool visible = false;
    std::string label;
    std::string icon;
};

class OrderBoard : public engine::Trackable {
  public:
    enum class Phase { SELECT, MILK, READY, ADDING, TIMING, PREP, COFFEE, COOKING, ICE, DONE };

    static constexpr int RETRY_SETS = 2;
    static constexpr double MAX_METER_DELTA = 0.05;
    static constexpr float IDLE_METER_ALPHA = 0.4f;
    static constexpr double COUNTDOWN_SECONDS = 0.7;
    static constexpr int COUNTDOWN_FROM = 3;
    static constexpr double CHIME_DELAY = 0.14;
    static constexpr double LANDING_PITCH_STEP = 0.08;
    static constexpr double ICE_PITCH = 1.18;
    static constexpr const char* ICE_ICON = "assets/sprites/food/ice.png";
    static constexpr engine::Color READOUT_PLAIN = engine::Color(1, 1, 1);
    static constexpr engine::Color READOUT_THREE = engine::Color::rgba8(0xCD, 0xE3, 0xB4);
    static constexpr engine::Color READOUT_TWO = engine::Color::rgba8(0xF3, 0xE3, 0xC9);
    static constexpr engine::Color READOUT_LOW = engine::Color::rgba8(0xF6, 0xBF, 0xC7);

    // Tunable: the guest's gauge speed is multiplied by this, and the gauge starts at
    // 100 times the margin.
    double meter_speed_scale = METER_SPEED_SCALE;
    double meter_start_margin = 0.06;

    // `links` must be complete; the stages' signals are heard from here on.
    OrderBoard(const OrderBoardLinks& links, engine::Rng& rng);
    ~OrderBoard();
    OrderBoard(const OrderBoard&) = delete;
    OrderBoard& operator=(const OrderBoard&) = delete;

    // --- what happens to the board
    void open(const std::string& character_id, const GuestOrder& order);
    // The order failed from outside: closes without a result.
    void fail();
    // The frame: the timing gauge and the timed waits.
    void tick(double dt);
    // The main button and the action keys; false when the phase has no action.
    bool act();
    // A press on the meter card: stops the gauge, or acts for the coffee machine.
    bool press_meter_card();
    void back();
    // Only while the order can't be made.
    void cancel();
    void retry();
    void toggle_art_hint();

    // --- the pick window and the recipe card
    void toggle_picker();
    // Opens it when there is something to pick.
    void request_picker();
    void close_picker();
    void choose_tab(const std::string& key);
    void toggle_ingredient(const std::string& id);
    void choose_milk(const std::string& id);
    void toggle_recipe();

    // --- what the board shows
    bool is_open() const { return open_; }
    Phase phase() const { return phase_; }
    const GuestOrder& order() const { return order_; }
    const std::string& character_id() const { return character_id_; }
    const std::string& station() const { return station_; }
    std::string station_name() const { return station_display_name(station_); }
    const std::string& portrait() const { return portrait_; }
    std::string order_name() const;
    const BoardText& guest_line() const { return guest_line_; }
    const char* serving_chip() const;

    const BoardText& title() const { return title_; }
    // The part of the title a small screen must keep in view (hints, a change of mind,
    // the wanted milk, the golden band); empty when the title is just the order's name.
    const BoardText& title_note() const { return title_note_; }
    bool title_popped() const { return title_popped_; }
    const BoardText& prompt() const { return prompt_; }
    const std::string& meter_title() const { return meter_title_; }
    const BoardText& meter_hint() const { return meter_hint_; }
    const BoardText& readout() const { return readout_; }
    engine::Color readout_color() const { return readout_color_; }
    float meter_opacity() const { return meter_opacity_; }
    double gauge_value() const { return gauge_value_; }
    double brew_lo() const { return brew_lo_; }
    double brew_hi() const { return brew_hi_; }

    MainAction main_action() const;
    bool retry_visible() const { return retry_offered_ && phase_ == Phase::DONE; }
    bool cancel_visible() const { return sold_out_; }
    bool art_hint_visible() const;

    // The quality card: before a dish is presented it reads "Not served yet".
    bool dish_shown() const { return dish_shown_; }
    int stars() const { return stars_; }
    double accuracy() const { return accuracy_; }
    bool correct_milk() const { return correct_milk_; }
    BoardText verdict() const;

    PickMode pick_mode() const;
    bool pick_button_visible() const { return pick_mode() != PickMode::NONE; }
    const char* pick_button_label() const;
    bool choice_pending() const;
    bool picker_shown() const { return picker_open_ && pick_mode() != PickMode::NONE; }
    bool tabs_shown() const;
    bool grid_shown() const;
    bool milk_row_shown() const;
    std::vector<TabChip> tabs() const;
    std::vector<PickTile> grid() const;
    std::vector<PickTile> milk_row() const;
    const std::vector<std::string>& picks() const { return picks_; }
    const std::string& chosen_milk() const { return chosen_milk_; }
    const std::vector<std::string>& required() const { return required_; }
    bool order_has_milk() const { return has_milk_; }
    bool locked() const { return locked_; }
    bool sold_out() const { return sold_out_; }

    bool recipe_open() const { return recipe_open_; }
    bool recipe_peeked() const { return recipe_peeked_; }
    const char* recipe_button_label() const;
    std::vector<RecipeChip> recipe_chips() const;

    // Anything shown changed.
    engine::Signal<> changed;
    // Only the gauge's value and its readout moved.
    engine::Signal<> gauge_moved;
    engine::Signal<> opened;
    engine::Signal<> closed;
    // The guest changed their mind: the title pops.
    engine::Signal<> title_pops;
    // (stars): the dish is on the counter and the quality card's marks pop.
    engine::Signal<int> dish_presented;

  private:
    void hear_stages();
    void after(double seconds, std::function<void()> then);

    void enter_select();
    void show_sold_out(const std::vector<std::string>& missing);
    void complete_selection();
    void lock_selection();
    void enter_milk();
    void prompt_for_milk();
    void enter_ready();
    void reset_meter();
    void configure_meter();
    void start_adding();
    void ingredients_landed();
    void count_down(int left);
    void start_play();
    void enter_timing();
    void enter_prep();
    void start_coffee();
    CoffeePlan coffee_plan() const;
    void stop_gauge();
    void finish_attempt(double accuracy, const BoardText& readout);
    void score(double accuracy, const BoardText& readout);
    void cook_finished();
    void enter_ice();
    void add_ice();
    void present_dish();
    void serve();
    void close();
    void reset_attempt();
    void configure_stage();

    void coffee_extras_requested();
    void coffee_milk_requested();
    void coffee_step_changed(const std::string& title, const std::string& prompt);
    void coffee_finished(double accuracy, const std::string& readout);
    void readout_changed(const std::string& text, const std::string& hint);

    void maybe_change_order();
    void build_grid();
    void set_title(BoardText title, BoardText note = {});
    void show_order_name();
    std::vector<std::string> used_ingredients() const;
    bool pantry_holds_sets(int sets) const;
    std::string required_milk() const;
    std::string guest_name() const;
    bool on_recipe(const std::string& id) const;
    std::vector<engine::TextureRegion> cook_pictures(const std::vector<std::string>& ids) const;
    engine::TextureRegion picture(const std::string& path) const;
    void notify();

    OrderBoardLinks links_;
    engine::Rng& rng_;
    OneShotWaits waits_;

    bool open_ = false;
    std::string character_id_;
    GuestOrder order_;
    BrewNumbers brew_;
    std::vector<std::string> milk_ids_;
    std::vector<std::string> required_;
    std::vector<std::string> picks_;
    std::vector<std::string> target_;
    Phase phase_ = Phase::SELECT;
    bool has_milk_ = false;
    std::string chosen_milk_;
    bool will_change_order_ = false;
    bool order_changed_ = false;

    std::string tab_ = TAB_ALL;
    bool locked_ = false;
    bool picker_open_ = false;
    bool sold_out_ = false;
    std::vector<std::string> grid_filter_;
    std::vector<std::string> tab_keys_;
    std::vector<std::string> grid_ids_;
    std::vector<MilkOption> milk_buttons_;
    bool recipe_open_ = false;
    bool recipe_peeked_ = false;

    double gauge_value_ = 0.0;
    double gauge_direction_ = 1.0;
    double brew_lo_ = DEFAULT_BREW_LO;
    double brew_hi_ = DEFAULT_BREW_HI;
    bool is_food_ = false;
    bool is_cold_ = false;
    bool is_golden_ = false;
    double accuracy_ = 0.0;
    int stars_ = 0;
    bool correct_milk_ = true;
    std::string station_;
    std::string prep_game_;
    PrepParams prep_params_;
    bool prep_burnt_ = false;
    std::string prep_readout_;
    bool coffee_ = false;
    std::string coffee_wait_;
    std::vector<std::string> coffee_base_;
    std::vector<std::string> coffee_extras_;

    std::string portrait_;
    BoardText guest_line_;
    BoardText title_;
    BoardText title_note_;
    bool title_popped_ = false;
    BoardText prompt_;
    std::string meter_title_;
    BoardText meter_hint_;
    BoardText readout_;
    engine::Color readout_color_ = READOUT_PLAIN;
    float meter_opacity_ = IDLE_METER_ALPHA;
    bool ice_added_ = false;
    bool retry_offered_ = false;
    bool dish_shown_ = false;
};

}  // namespace game
