/*
 * Walks one order from picking ingredients through a minigame or the timing gauge to a graded
 * dish, with phase_ deciding what a press, a stage signal or a timed wait may do. open() resets
 * the per-order state and enter_select() starts the picking; after that act() routes the main
 * button by phase. The gauge and the prep game both end in finish_attempt(), which scores the try
 * and starts the cooking, and the stage's finish signal leads on to ice or the dish. retry() loops
 * back to picking, while serve(), back(), cancel() and fail() go through close().
 */
#include "game/cafe/order_board.h"

#include "engine/core/rng.h"
#include "game/cafe/brew_meter_view.h"
#include "game/cafe/coffee_game.h"
#include "game/cafe/coffee_plan.h"
#include "game/cafe/minigame_views.h"
#include "game/cafe/prep_game.h"
#include "game/cafe/station_stage_view.h"
#include "game/orders/serve_reward.h"

#include <algorithm>
#include <cmath>
#include <map>

namespace game {

namespace {

constexpr const char* ORDER_NAME_FALLBACK = "?";
constexpr const char* DEGREES = "%d°";
constexpr const char* NO_READOUT = "--";

// Rounds to the nearest whole number, halves away from zero: 62.5 reads "63".
std::string whole_number(double value) {
    return std::to_string(static_cast<long long>(std::lround(value)));
}

}  // namespace

// rng is kept by reference, so the generator must outlive the board. The links are stored before
// hear_stages() reads them.
OrderBoard::OrderBoard(const OrderBoardLinks& links, engine::Rng& rng) : links_(links), rng_(rng) {
    hear_stages();
}

OrderBoard::~OrderBoard() = default;

void OrderBoard::hear_stages() {
    StationStageView& stage = *links_.stage;
    stage.ingredient_landed.connect(this, [this](int index) {
        // Each landing sounds a little higher: index 0 plays at 1.0, index 3 at 1.24. A drop that
        // lands on a closed board stays silent.
        if (open_) links_.sounds->play_ui("plop", 1.0 + LANDING_PITCH_STEP * index);
    });
    stage.ingredients_done.connect(this, [this] { ingredients_landed(); });
    stage.cook_finished.connect(this, [this] { cook_finished(); });
    // The prep and coffee stages may be null, and each is handed the same meter that the board's
    // own gauge uses.
    if (PrepStageView* prep = links_.prep) {
        prep->attach_meter(links_.meter);
        prep->finished.connect(this, [this](double accuracy, bool burnt) {
            // A finish outside PREP is dropped so that it can't score. The burnt mark is stored
            // before finish_attempt(), which picks the result word from it, and the last readout
            // text is reused because this signal carries none.
            if (phase_ != Phase::PREP) return;
            prep_burnt_ = burnt;
            finish_attempt(accuracy, BoardText(prep_readout_));
        });
        prep->readout_changed.connect(this,
                                      [this](const std::string& text, const std::string& hint) {
                                          prep_readout_ = text;
                                          readout_changed(text, hint);
                                      });
    }
    if (CoffeeStageView* coffee = links_.coffee) {
        coffee->attach_meter(links_.meter);
        coffee->readout_changed.connect(this,
                                        [this](const std::string& text, const std::string& hint) {
                                            readout_changed(text, hint);
                                        });
        coffee->step_changed.connect(this,
                                     [this](const std::string& title, const std::string& prompt) {
                                         coffee_step_changed(title, prompt);
                                     });
        coffee->extras_requested.connect(this, [this] { coffee_extras_requested(); });
        coffee->milk_requested.connect(this, [this] { coffee_milk_requested(); });
        coffee->open_picker_requested.connect(this, [this] { request_picker(); });
        coffee->finished.connect(this, [this](double accuracy, const std::string& readout) {
            coffee_finished(accuracy, readout);
        });
    }
}

// The phase is captured when the wait is set, so a caller that changes phase_ must do so first.
// The phase can't tell one attempt from the next, which is why open(), close() and reset_attempt()
// also clear the waits.
void OrderBoard::after(double seconds, std::function<void()> then) {
    // A wait set in one phase does nothing once the board has moved on or closed.
    waits_.after(seconds, [this, phase = phase_, then = std::move(then)] {
        if (open_ && phase_ == phase) then();
    });
}

// --- opening and the selection

void OrderBoard::open(const std::string& character_id, const GuestOrder& order) {
    const ItemCatalogue& catalogue = links_.pantry->catalogue();
    waits_.clear();
    character_id_ = character_id;
    order_ = order;
    milk_ids_ = milk_choice_ids(catalogue);
    // Milk is tracked apart from the other ingredients; used_ingredients() adds the chosen one
    // back when stock is counted or consumed.
    RequiredList split = split_milk(order.ingredients, milk_ids_);
    required_ = std::move(split.ids);
    has_milk_ = split.has_milk;
    picks_.clear();
    chosen_milk_.clear();

    is_food_ = order.is_food;
    is_cold_ = order.serving == "iced";
    is_golden_ = order.golden;
    accuracy_ = 0.0;
    stars_ = 0;
    correct_milk_ = true;
    tab_ = TAB_ALL;
    locked_ = false;
    recipe_open_ = false;
    recipe_peeked_ = false;
    sold_out_ = false;
    picker_open_ = false;
    milk_buttons_.clear();

    brew_ = BrewNumbers::of(order);
    brew_lo_ = brew_.lo;
    brew_hi_ = brew_.hi;

    const Record guest = links_.orders->character_data(character_id);
    // A change of mind needs the guest's own flag, at least one ingredient besides milk, and an
    // order not marked as a tutorial; an unset tutorial mark counts as no.
    will_change_order_ =
        record_bool(guest, "change_order") && !required_.empty() && !order.tutorial.value_or(false);
    order_changed_ = false;

    portrait_ = links_.orders->display_texture(character_id);
    guest_line_ = BoardText("for %s · %s")
                      .with(record_text(guest, "name", character_id))
                      .with(record_text(guest, "species"));

    // The station is settled first because the coffee flag, the stage, the prep game and the meter
    // all depend on it. coffee_ is true only when the coffee stage exists, so code behind that
    // flag uses the link without checking it.
    station_ = station_for_order(order, links_.pantry->menu_item(order.item_id));
    coffee_ = links_.coffee && CoffeeGame::plays(station_) && !is_food_;
    configure_stage();

    if (links_.prep) links_.prep->reset();
    // An empty prep_game_ means the board's own timing gauge is played; a non-empty one implies
    // that links_.prep is set.
    prep_game_ = links_.prep ? PrepGame::for_station(station_) : "";
    // The difficulty is fixed here for the whole order, retries included, whereas the gauge's band
    // reads the guest's comfort again at each reset.
    prep_params_ = prep_difficulty(prep_game_, brew_, links_.orders->comfort(character_id),
                                   links_.pantry->brew_speed_multiplier(),
                                   static_cast<int>(required_.size()), meter_speed_scale);
    prep_burnt_ = false;
    prep_readout_.clear();

    coffee_wait_.clear();
    if (links_.coffee) links_.coffee->reset();
    if (coffee_) links_.coffee->preview();

    retry_offered_ = false;
    ice_added_ = false;
    dish_shown_ = false;
    reset_meter();
    // The board counts as open before enter_select(), because notify() updates the bean box's cue
    // only on an open board. Listeners of opened then find the first phase already set up.
    open_ = true;
    enter_select();
    opened.emit();
}

// At opening and at every retry: the station, the brew's colour and whether it is
// served hot; the appliance hides behind the coffee machine for a coffee order only.
void OrderBoard::configure_stage() {
    StationStageView& stage = *links_.stage;
    stage.configure(station_, brew_tint(required_, links_.pantry->catalogue()), !is_cold_);
    stage.set_appliance_hidden(coffee_);
}

void OrderBoard::enter_select() {
    phase_ = Phase::SELECT;
    target_ = required_;
    sold_out_ = false;
    picker_open_ = false;
    // Stock is checked before anything else, on a retry too, since the attempt just paid for may
    // have used up an ingredient.
    const std::vector<std::string> missing =
        missing_ingredients({required_, has_milk_}, milk_ids_, *links_.pantry);
    if (!missing.empty()) {
        show_sold_out(missing);
        return;
    }
    // With nothing to pick, as in an order of milk alone, the grid is skipped and the board moves
    // straight on to the milk or to READY.
    if (required_.empty()) {
        complete_selection();
        return;
    }
    const std::string name = order_name();
    if (coffee_) {
        // Only the base is picked now. The extras are kept back until the coffee stage asks for
        // them, and complete_selection() then hands them over.
        CoffeeSplit split = CoffeeGame::split(required_);
        coffee_base_ = std::move(split.beans);
        coffee_extras_ = std::move(split.extras);
        target_ = coffee_base_;
        // A coffee without beans could never be picked from the bean box alone.
        const bool has_beans =
            std::any_of(coffee_base_.begin(), coffee_base_.end(), [](const std::string& id) {
                return std::find(CoffeeGame::BEAN_IDS.begin(), CoffeeGame::BEAN_IDS.end(), id) !=
                       CoffeeGame::BEAN_IDS.end();
            });
        // The filter is filled only if the base holds a bean; otherwise it stays empty, so the
        // pick isn't limited to beans.
        grid_filter_.clear();
        if (has_beans)
            for (std::string_view bean : CoffeeGame::BEAN_IDS) grid_filter_.emplace_back(bean);
        set_title(BoardText("%s — pick the coffee").with(name));
        prompt_ = "Click the bean box to pick the coffee.";
    } else {
        grid_filter_.clear();
        BoardText title = BoardText("%s — pick the ingredients").with(name);
        BoardText note;
        // The hints are asked for again on every entry, so a retry may show different ones. With
        // none, the note stays empty.
        const std::vector<std::string> hints =
            ingredient_hints(required_, links_.pantry->brew_hint_count(), rng_);
        if (!hints.empty()) {
            std::vector<std::string> names;
            for (const std::string& id : hints)
                names.push_back(links_.pantry->catalogue().get_item_display_name(id));
            title.then("  ·  hint: %s").with_list(names);
            note = BoardText("hint: %s").with_list(names);
        }
        set_title(std::move(title), std::move(note));
        prompt_ = "Tap 🧺 Ingredients and pick what goes in.";
    }
    // The grid is built before notify(), so listeners of changed read the new one.
    build_grid();
    notify();
}

void OrderBoard::show_sold_out(const std::vector<std::string>& missing) {
    // The phase stays SELECT, where act() does nothing. This flag is what lets cancel() through,
    // and clearing the grid lists leaves no old tiles behind.
    sold_out_ = true;
    grid_ids_.clear();
    tab_keys_.clear();
    BoardText text =
        BoardText("The pantry is out of %s — this one can't be made").with_list(missing);
    set_title(text);
    prompt_ = text;
    meter_hint_ = "nothing to brew";
    notify();
}

// A coffee can come through here twice: first for its base, then with coffee_wait_ at "extras".
// The second pass gives the extras to the machine and returns early, so the phase isn't set back
// to READY.
void OrderBoard::complete_selection() {
    title_popped_ = false;
    if (coffee_wait_ == "extras") {
        coffee_wait_.clear();
        lock_selection();
        show_order_name();
        links_.coffee->add_extras(cook_pictures(coffee_extras_));
        notify();
        return;
    }
    lock_selection();
    // A coffee's milk is asked for by its own stage later, so only other orders stop at the MILK
    // phase.
    if (!coffee_ && has_milk_)
        enter_milk();
    else
        enter_ready();
}

void OrderBoard::enter_milk() {
    phase_ = Phase::MILK;
    prompt_for_milk();
    notify();
}

void OrderBoard::enter_ready() {
    phase_ = Phase::READY;
    show_order_name();
    prompt_ = coffee_
                  ? BoardText("Hit Start, then work the machine — grind, load, and pull the shot.")
                  : BoardText(PrepGame::ready_hint(prep_game_));
    gauge_value_ = 0.0;
    reset_meter();
    notify();
}

// At opening, on entering READY and at every retry.
void OrderBoard::reset_meter() {
    BrewMeterView& meter = *links_.meter;
    meter_title_ = PrepGame::meter_title(prep_game_, station_);
    meter.set_ghost(-1.0);
    meter.set_fill(-1.0);
    meter.set_value(0.0);
    meter.set_stopped(false);
    meter_opacity_ = IDLE_METER_ALPHA;
    meter.set_meter_opacity(meter_opacity_);
    readout_ = NO_READOUT;
    readout_color_ = READOUT_PLAIN;
    // A prep game draws its own preview with the parameters fixed at opening; without one the
    // board's timing band is set up instead.
    if (!prep_game_.empty()) {
        links_.prep->preview(prep_game_, prep_params_);
        meter_hint_ = PrepGame::meter_hint(prep_game_);
    } else {
        configure_meter();
        meter_hint_ = "aim for the hot band";
    }
}

// The guest's comfort is read now, so a change while the board is open moves the band
// at the next reset.
void OrderBoard::configure_meter() {
    // The band is worked out from brew_, which stays as the order gave it, so repeated resets
    // don't build on one another.
    const GaugeBand band = timing_band(brew_, links_.orders->comfort(character_id_));
    brew_lo_ = band.lo;
    brew_hi_ = band.hi;
    links_.meter->configure(brew_lo_, brew_hi_);
}

// --- playing

bool OrderBoard::act() {
    if (!open_) return false;
    switch (phase_) {
        case Phase::READY:
            if (coffee_)
                start_coffee();
            else
                start_adding();
            return true;
        case Phase::TIMING:
            stop_gauge();
            return true;
        case Phase::PREP:
            links_.prep->act();
            notify();
            return true;
        case Phase::COFFEE:
            links_.coffee->act();
            notify();
            return true;
        case Phase::ICE:
            // A second press while the ice is falling is refused, so the wait that presents the
            // dish is set only once.
            if (ice_added_) return false;
            add_ice();
            return true;
        case Phase::DONE:
            serve();
            return true;
        // SELECT and MILK wait for a choice, ADDING and COOKING for the stage, so the press is
        // reported as unused.
        default:
            return false;
    }
}

// Narrower than act(): the card can't start, add ice or serve, and during PREP it returns false
// although the prep stage shares the meter.
bool OrderBoard::press_meter_card() {
    if (!open_) return false;
    if (phase_ == Phase::TIMING) {
        stop_gauge();
        return true;
    }
    if (phase_ == Phase::COFFEE) {
        links_.coffee->act();
        notify();
        return true;
    }
    return false;
}

void OrderBoard::start_adding() {
    // The phase changes before the stage is told to drop anything, because ingredients_landed()
    // ignores the signal in any other phase.
    phase_ = Phase::ADDING;
    retry_offered_ = false;
    show_order_name();
    prompt_ = "Adding the ingredients…";
    meter_hint_ = "warming up";
    std::vector<engine::TextureRegion> pictures = cook_pictures(picks_);
    // The milk goes in after the picked ingredients, and only if one was chosen.
    if (has_milk_ && !chosen_milk_.empty())
        pictures.push_back(picture(links_.pantry->catalogue().get_item_icon(chosen_milk_)));
    // One drop still plays for an order with nothing to put in.
    if (pictures.empty()) pictures.emplace_back();
    notify();
    links_.stage->add_ingredients(pictures);
}

void OrderBoard::ingredients_landed() {
    if (phase_ != Phase::ADDING) return;
    // The countdown runs within ADDING, so its waits stay valid until start_play() changes the
    // phase.
    if (links_.pantry->brew_countdown_needed())
        count_down(COUNTDOWN_FROM);
    else
        start_play();
}

// Shows 3, 2 and 1 for about 0.7 seconds each, so play starts roughly 2.1 seconds after the
// landing. Each step sets the next wait, which begins to run on the following tick.
void OrderBoard::count_down(int left) {
    meter_hint_ = BoardText("get ready… %d").with(std::to_string(left));
    notify();
    after(COUNTDOWN_SECONDS, [this, left] {
        if (left > 1)
            count_down(left - 1);
        else
            start_play();
    });
}

void OrderBoard::start_play() {
    if (prep_game_.empty())
        enter_timing();
    else
        enter_prep();
}

void OrderBoard::enter_timing() {
    phase_ = Phase::TIMING;
    links_.stage->begin_timing();
    // With the default margin of 0.06 the gauge starts at 6 and moves up.
    gauge_value_ = 100.0 * meter_start_margin;
    gauge_direction_ = 1.0;
    BrewMeterView& meter = *links_.meter;
    meter.set_value(gauge_value_);
    meter.set_stopped(false);
    meter_opacity_ = 1.0f;
    meter.set_meter_opacity(meter_opacity_);
    prompt_ = "Click the gauge or press Space to stop it.";
    meter_hint_ = "click or press Space to stop";
    if (is_golden_) {
        const BoardText golden = "Stop it in the golden band!";
        set_title(golden, golden);
    }
    notify();
}

void OrderBoard::enter_prep() {
    phase_ = Phase::PREP;
    links_.stage->begin_timing();
    meter_opacity_ = 1.0f;
    links_.meter->set_meter_opacity(meter_opacity_);
    links_.meter->set_stopped(false);
    const ItemCatalogue& catalogue = links_.pantry->catalogue();
    // The lookup is given a check for which pictures exist. If it comes back with an empty path,
    // picture() turns that into an empty region.
    const std::string subject = prep_subject_icon(
        required_, station_, catalogue,
        [this](const std::string& path) { return links_.pictures->exists(path); });
    prompt_ = PrepGame::prompt(prep_game_);
    links_.prep->begin(prep_game_, prep_params_, brew_tint(required_, catalogue), picture(subject));
    notify();
}

void OrderBoard::tick(double dt) {
    if (!open_) return;
    // The gauge starts from its margin on the frame after it was shown.
    const bool timing = phase_ == Phase::TIMING;
    waits_.advance(dt);
    // Two checks are needed: the first is false on the frame in which the countdown's last wait
    // enters TIMING, and the second reads the phase again after the waits have run.
    if (!timing || phase_ != Phase::TIMING) return;
    // A frame counts for 0.05 seconds at most, so a stutter slows the gauge instead of throwing it
    // across the scale. At a combined speed of 100 a second, one frame moves it by 5 at most.
    const double step = brew_.speed * meter_speed_scale * links_.pantry->brew_speed_multiplier() *
                        std::min(dt, MAX_METER_DELTA);
    gauge_value_ += gauge_direction_ * step;
    // Overshoot is folded back rather than cut off: 103 becomes 97 and heads down, -2 becomes 2
    // and heads up. One fold is enough as long as a single step stays within 100.
    if (gauge_value_ > 100.0) {
        gauge_value_ = 200.0 - gauge_value_;
        gauge_direction_ = -1.0;
    } else if (gauge_value_ < 0.0) {
        gauge_value_ = -gauge_value_;
        gauge_direction_ = 1.0;
    }
    links_.meter->set_value(gauge_value_);
    readout_ = BoardText(DEGREES).with(whole_number(gauge_value_));
    gauge_moved.emit();
}

void OrderBoard::stop_gauge() {
    links_.meter->set_value(gauge_value_);
    // The unrounded value is scored against the band last given to the meter: a gauge at 49.6
    // reads 50° but is judged as 49.6.
    const double accuracy = CoffeeGame::gauge_accuracy(gauge_value_, brew_lo_, brew_hi_);
    finish_attempt(accuracy, BoardText(DEGREES).with(whole_number(gauge_value_)));
}

void OrderBoard::score(double accuracy, const BoardText& readout) {
    accuracy_ = accuracy;
    // An order without milk counts as correct. With milk, the choice must equal the wanted one,
    // and an order that names none is held to DEFAULT_MILK.
    correct_milk_ = !has_milk_ || chosen_milk_ == required_milk();
    stars_ = serve_stars(accuracy, correct_milk_, links_.orders->perfect_accuracy());
    readout_ = readout;
    // One star and none share the low colour.
    readout_color_ = stars_ >= 3 ? READOUT_THREE : stars_ == 2 ? READOUT_TWO : READOUT_LOW;
}

void OrderBoard::finish_attempt(double accuracy, const BoardText& readout) {
    // Leaving the playing phase first means that another press can't score the attempt twice, and
    // cook_finished() accepts its signal only in COOKING. The score comes before the result word,
    // which depends on the stars.
    phase_ = Phase::COOKING;
    links_.meter->set_stopped(true);
    links_.sounds->play_ui("brew_stop");
    score(accuracy, readout);
    meter_hint_ = "stopped";
    prompt_ = "Cooking…";
    show_order_name();
    notify();
    StationStageView& stage = *links_.stage;
    links_.sounds->play_ui(stage.cook_sound());
    const std::string word = prep_game_.empty()
                                 ? PrepGame::result_word("", stars_)
                                 : PrepGame::result_word(prep_game_, stars_, prep_burnt_);
    stage.cook(stage.station_word(), word);
}

void OrderBoard::cook_finished() {
    if (phase_ != Phase::COOKING) return;
    // Each finished cooking is recorded, so an order made again counts once per attempt.
    links_.pantry->record_brew();
    // Food skips the ice even when its serving is "iced".
    if (is_cold_ && !is_food_)
        enter_ice();
    else
        present_dish();
}

void OrderBoard::enter_ice() {
    phase_ = Phase::ICE;
    ice_added_ = false;
    prompt_ = "It's an iced one — the ice goes in before it goes out.";
    notify();
}

void OrderBoard::add_ice() {
    ice_added_ = true;
    links_.stage->drop_ice(picture(ICE_ICON));
    links_.sounds->play_ui("plop", ICE_PITCH);
    // The dish appears once the drop's time has run. If the board closes before that, the wait is
    // cleared and no dish is presented.
    after(links_.stage->ice_drop_seconds(), [this] { present_dish(); });
    notify();
}

void OrderBoard::present_dish() {
    // DONE is set before the chime's wait is created, since after() ties the wait to the current
    // phase.
    phase_ = Phase::DONE;
    const std::string dish = links_.pantry->catalogue().get_item_icon(order_.item_id);
    StationStageView& stage = *links_.stage;
    // No stars or a burnt prep game gives the burnt version of the dish, so a burnt one looks
    // burnt whatever its stars.
    stage.serve_dish(stars_ == 0 || prep_burnt_ ? stage.burnt_dish(dish) : picture(dish));
    links_.sounds->play_ui("dish_pop");
    dish_shown_ = true;
    show_order_name();
    // This dish's ingredients haven't been consumed yet, so the pantry must hold two sets: one to
    // pay for this attempt and one for the next.
    retry_offered_ = stars_ < 3 && pantry_holds_sets(RETRY_SETS);
    prompt_ = retry_offered_ ? "Serve it, or make it again — a second try costs the ingredients."
                             : "Carry it over to serve it.";
    // A dish with no stars shares the one-star chime.
    after(CHIME_DELAY,
          [this] { links_.sounds->play_ui("chime_" + std::to_string(std::max(1, stars_))); });
    notify();
    dish_presented.emit(stars_);
}

BoardText OrderBoard::verdict() const {
    if (!dish_shown_) return "Not served yet";
    // Only one complaint is shown: wrong milk comes before burnt, and burnt before the star
    // rating. The milk's name is taken from the order, then from the catalogue by id, and is left
    // out if the order gives neither.
    if (!correct_milk_) {
        std::string wanted = order_.required_milk_name;
        if (wanted.empty() && !order_.required_milk.empty())
            wanted = links_.pantry->catalogue().get_item_display_name(order_.required_milk);
        return wanted.empty() ? BoardText("Wrong milk")
                              : BoardText("Wrong milk — they wanted %s").with(wanted);
    }
    if (prep_burnt_) return "It's burnt...";
    switch (stars_) {
        case 3:
            return "Just like they remember";
        case 2:
            return "Pretty close";
        case 1:
            return "A bit off";
        default:
            return "Not what they asked for";
    }
}

MainAction OrderBoard::main_action() const {
    MainAction action;
    if (!open_) return action;
    // The labels follow the phases in which act() does something. A phase without one, or ICE once
    // the ice is in, leaves the label empty and so hides the button.
    switch (phase_) {
        case Phase::READY:
            action.label = "Start cooking";
            break;
        case Phase::TIMING:
            action.label = "Stop!";
            break;
        case Phase::PREP:
            action.label = links_.prep->action_label();
            break;
        case Phase::COFFEE:
            action.label = links_.coffee->action_label();
            break;
        case Phase::ICE:
            if (!ice_added_) {
                action.label = "Add ice";
                action.icon = ICE_ICON;
            }
            break;
        case Phase::DONE:
            action.label = "Serve";
            break;
        default:
            break;
    }
    action.visible = !action.label.empty();
    return action;
}

// --- the endings

void OrderBoard::retry() {
    if (!open_ || phase_ != Phase::DONE) return;
    // The stock is counted again because it may have changed since the dish was presented.
    if (!pantry_holds_sets(RETRY_SETS)) {
        retry_offered_ = false;
        prompt_ = "Not enough left to make it again.";
        notify();
        return;
    }
    // This pays for the attempt being thrown away; the new one is paid for when it is served or
    // retried in turn. It must run before reset_attempt(), which clears the chosen milk that
    // used_ingredients() reads.
    links_.pantry->consume_ingredients(used_ingredients());
    reset_attempt();
    enter_select();
}

// What a retry starts afresh; the recipe as changed, the difficulty and the marks of a
// peek and a change of mind stay.
void OrderBoard::reset_attempt() {
    waits_.clear();
    stars_ = 0;
    accuracy_ = 0.0;
    correct_milk_ = true;
    picks_.clear();
    chosen_milk_.clear();
    locked_ = false;
    tab_ = TAB_ALL;
    milk_buttons_.clear();
    retry_offered_ = false;
    ice_added_ = false;
    dish_shown_ = false;
    prep_burnt_ = false;
    prep_readout_.clear();
    if (links_.prep) links_.prep->reset();
    if (links_.coffee) links_.coffee->reset();
    coffee_wait_.clear();
    // The prep stage is reset before this call, which sets up its preview again. The station and
    // coffee stages below follow the same order: reset first, then configure or preview.
    reset_meter();
    links_.stage->reset();
    configure_stage();
    if (coffee_) links_.coffee->preview();
}

void OrderBoard::serve() {
    links_.pantry->consume_ingredients(used_ingredients());
    // These are copied out because an order opened from inside prepare() overwrites the members.
    const std::string item = order_.item_id;
    const double accuracy = accuracy_;
    const bool correct = correct_milk_;
    const bool peeked = recipe_peeked_;
    const std::string milk = has_milk_ ? chosen_milk_ : "";
    // Closed first: the order service may open the next order from inside prepare.
    close();
    links_.orders->prepare(item, accuracy, correct, peeked, milk);
}

void OrderBoard::back() {
    if (!open_) return;
    // The phase goes back to SELECT before close(), so listeners don't see the old one. No
    // ingredients are consumed on this way out.
    phase_ = Phase::SELECT;
    close();
    links_.orders->abandon_order();
}

void OrderBoard::cancel() {
    if (!open_ || !sold_out_) return;
    phase_ = Phase::SELECT;
    close();
    links_.orders->give_up_order();
}

void OrderBoard::fail() {
    // The order service isn't called here, since the failure came from outside the board.
    if (!open_) return;
    phase_ = Phase::SELECT;
    close();
}

void OrderBoard::close() {
    waits_.clear();
    retry_offered_ = false;
    if (links_.prep) links_.prep->reset();
    if (links_.coffee) links_.coffee->reset();
    coffee_wait_.clear();
    picker_open_ = false;
    links_.stage->reset();
    // The flag drops before the signals, so listeners of changed and closed find the board shut.
    // The order, its score and its texts stay readable until the next open().
    open_ = false;
    notify();
    closed.emit();
}

std::vector<std::string> OrderBoard::used_ingredients() const {
    // The charge follows the recipe rather than picks_, plus the milk that was really chosen, even
    // a wrong one.
    std::vector<std::string> used = required_;
    if (has_milk_ && !chosen_milk_.empty()) used.push_back(chosen_milk_);
    return used;
}

bool OrderBoard::pantry_holds_sets(int sets) const {
    // Repeated ids are added up first: a recipe that lists one item twice needs 4 of it in stock
    // for two sets. With no ingredients at all the answer is true.
    std::map<std::string, int, std::less<>> needed;
    for (const std::string& id : used_ingredients()) ++needed[id];
    return std::all_of(needed.begin(), needed.end(), [this, sets](const auto& need) {
        return links_.pantry->stock(need.first) >= sets * need.second;
    });
}

// --- texts and pictures

void OrderBoard::notify() {
    // The bean box asks for the window exactly while the beans are to be picked.
    if (coffee_ && open_)
        links_.coffee->set_bean_cue(phase_ == Phase::SELECT && pick_mode() == PickMode::GRID);
    changed.emit();
}

std::string OrderBoard::order_name() const {
    return order_.name.empty() ? ORDER_NAME_FALLBACK : order_.name;
}

const char* OrderBoard::serving_chip() const {
    return is_cold_ ? "❄ Iced" : "🔥 Hot";
}

void OrderBoard::set_title(BoardText title, BoardText note) {
    title_ = std::move(title);
    title_note_ = std::move(note);
    // A pop belongs to a single title, so it has to be marked after this call, not before.
    title_popped_ = false;
}

void OrderBoard::show_order_name() {
    set_title(BoardText(order_name()));
}

std::string OrderBoard::required_milk() const {
    return order_.required_milk.empty() ? DEFAULT_MILK : order_.required_milk;
}

std::string OrderBoard::guest_name() const {
    // This follows the order service's current guest, not character_id_, and shows the id when the
    // record has no name.
    const std::string id = links_.orders->current_character_id();
    return record_text(links_.orders->character_data(id), "name", id);
}

std::vector<engine::TextureRegion> OrderBoard::cook_pictures(
    const std::vector<std::string>& ids) const {
    const ItemCatalogue& catalogue = links_.pantry->catalogue();
    std::vector<engine::TextureRegion> pictures;
    // The result keeps one picture per id in the same order, repeats included.
    for (const std::string& id : ids)
        pictures.push_back(picture(cook_icon_path(id, station_, catalogue)));
    return pictures;
}

engine::TextureRegion OrderBoard::picture(const std::string& path) const {
    return path.empty() ? engine::TextureRegion{} : links_.pictures->picture(path);
}

}  // namespace game
