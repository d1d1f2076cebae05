/*
 * Runs the making of one drink as a chain of steps. enter sets a step up and tells the board its
 * texts; tick advances the clock and the gauge, stir or pour, and leave_step picks the next step
 * once step_ended says so. Waiting steps move on through act, press, add_extras or add_milk
 * instead. The gauge, the stir and the pour each push a score, and FINISH turns scores_ into the
 * stars and the value sent with finished. Moves to a new step must go through enter, which
 * restarts the clock_ that timed steps measure against.
 */
#include "game/ui/coffee_machine.h"

#include "game/cafe/brew_meter_view.h"
#include "game/cafe/coffee_game.h"
#include "game/cafe/prep_game.h"
#include "game/orders/serve_reward.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace game {

namespace {
constexpr double SETTLE = CoffeeMachine::FLY_SECONDS / 2;  // 0.275 s: a batch has landed
// Times ending in US are microseconds, to match now_us(). Stir speeds are in radians a second:
// pointer travel divided by the stirring radius.
constexpr double STIR_PAUSE_US = 120000;
constexpr double STIR_SOUND_US = 260000;
constexpr double STIR_MIN_SPEED = 0.05;
// The speed's exponential decay per second once the pointer rests; STIR_FALL below is the progress
// lost per second while stirring too fast.
constexpr double STIR_DECAY = 6.0;
constexpr double STIR_FALL = 0.12;
constexpr double SPLASH_RATE = 6.0;
constexpr double TWO_PI = 6.283185307179586;

// The pattern must take exactly one long, and that holds for its translations too. Text beyond 63
// characters is cut off.
std::string format_int(const char* pattern, long value) {
    char buf[64];
    std::snprintf(buf, sizeof buf, pattern, value);
    return buf;
}

// The stir record's fallbacks, for a plan that leaves a field unset.
PrepParams stir_record(PrepParams p) {
    // Zero or less counts as unset, field by field. The fallback band is the ideal 6.5 give or
    // take half, and fill_seconds must end up above zero because tick_stir divides by it.
    if (p.lo <= 0) p.lo = 3.25;
    if (p.hi <= 0) p.hi = 9.75;
    if (p.ideal <= 0) p.ideal = 6.5;
    if (p.fill_seconds <= 0) p.fill_seconds = 4.2;
    if (p.limit <= 0) p.limit = 16.0;
    return p;
}
}  // namespace

CoffeeMachine::CoffeeMachine(MinigamePorts ports) : ports_(std::move(ports)) {
    // Places everything for a board of 749 by 396, so flights and hit tests have points to work
    // with from construction on.
    points_ = coffee_points(points_.unit, {0, 0, 749, 396}, {});
}

void CoffeeMachine::clear() {
    // The links, the layout and the pair last told the board survive.
    step_ = Step::IDLE;
    clock_ = 0.0;
    plan_ = {};
    scores_.clear();
    art_ = {"", 0, CoffeeGame::ART_PLAIN};
    art_graded_ = false;
    correct_milk_ = true;
    readout_ = "--";
    hint_.clear();
    gauge_ = 6.0;
    gauge_dir_ = 1;
    count_ = 3;
    stir_speed_ = stir_progress_ = stir_in_band_time_ = stir_play_ = stir_angle_ = 0.0;
    stir_last_x_ = 0.0f;
    stir_last_us_ = 0;
    // With stir_sounded_ false the time of the last stir sound is ignored, so that time needs no
    // reset.
    stir_sample_ = stir_sounded_ = false;
    pour_left_ = 0.0;
    strokes_.clear();
    accumulator_ = jug_ = last_pointer_ = {};
    pointer_held_ = false;
    hiss_clock_ = 0.0;
    progress_ = {};
    word_.clear();
    word_clock_ = 0.0;
    flights_.clear();
    puffs_.clear();
    drops_.clear();
    touch_held_ = false;
    art_card_ = false;
    // The time since the last art stroke; a huge value means no flash is under way.
    flash_ = 1e9;
    bean_cue_ = false;
    previewing_ = false;
}

void CoffeeMachine::preview() {
    // Read before clear(), which resets the state, so that the signal goes out only on a real
    // change.
    const bool was = shown();
    clear();
    previewing_ = true;
    if (!was) shown_changed.emit(true);
}

void CoffeeMachine::begin(const CoffeePlan& plan) {
    const bool was = shown();
    clear();
    // Copied after clear(), which empties plan_. The stir's numbers are then replaced by the
    // completed ones.
    plan_ = plan;
    plan_.stir = stir_record(plan.stir);
    gauge_ = plan_.start;
    if (meter_) {
        meter_->set_meter_opacity(1.0f);
        meter_->configure(plan_.lo, plan_.hi);
        meter_->set_value(plan_.start);
        meter_->set_stopped(false);
    }
    // The first step's signals go out before shown_changed.
    enter(Step::BEANS_IN);
    if (!was) shown_changed.emit(true);
}

void CoffeeMachine::reset() {
    const bool was = shown();
    clear();
    // Forgets the pair last told, so the next drink's first readout and hint are sent even if they
    // are the same.
    emitted_ = false;
    if (was) shown_changed.emit(false);
}

// --- steps

void CoffeeMachine::enter(Step step) {
    // Sets the state first, then does the step's own entry work, then tells the board, so a
    // listener that asks back finds the new step already in place.
    step_ = step;
    clock_ = 0.0;
    const float u = points_.unit;
    // Steps that follow a reading put the old readout back in its place, so the player can still
    // see the result.
    std::string readout = "--";
    switch (step) {
        case Step::BEANS_IN: {
            const engine::Rect2 hop = points_.hopper();
            const engine::Vec2 top{hop.center().x, hop.position.y + 0.5f * u};
            // Each bean starts FLY_STAGGER after the one before, so they drop in one by one.
            double delay = 0.0;
            for (const engine::TextureRegion& bean : plan_.bean_icons) {
                fly(bean, points_.bean_start, top, delay);
                delay += FLY_STAGGER;
            }
            break;
        }
        case Step::GRINDING:
            ports_.play("coffee_grind");
            break;
        case Step::DOSING:
            // This flight carries an empty picture. The step ends by DOSE_SECONDS, not by the
            // landing.
            fly({}, points_.catch_point, points_.handle - engine::Vec2{0, 1.2f * u}, 0.0);
            break;
        case Step::LOCKING:
            ports_.play("brew_stop", 0.8);
            break;
        case Step::PULL_WAIT:
            gauge_ = plan_.start;
            gauge_dir_ = 1;
            if (meter_) {
                meter_->configure(plan_.lo, plan_.hi);
                meter_->set_value(plan_.start);
                meter_->set_stopped(false);
            }
            break;
        case Step::COUNTDOWN:
            count_ = 3;
            break;
        case Step::PULL:
        case Step::STEAM:
            gauge_ = plan_.start;
            gauge_dir_ = 1;
            // Starts the hiss clock full, so the first gauge tick hisses at once.
            if (step == Step::STEAM) hiss_clock_ = HISS_EVERY;
            break;
        case Step::MACHINE:
            ports_.play("cook_hiss");
            say("PSSHHH!");
            readout = readout_;
            break;
        case Step::CONTAINER_OUT:
            progress_.container_level = 0.8;
            readout = readout_;
            break;
        case Step::STIR:
            stir_speed_ = stir_progress_ = stir_in_band_time_ = stir_play_ = 0.0;
            // Without a sample the first pointer move only marks a position; otherwise the way
            // from an old position would count as stirring.
            stir_sample_ = false;
            stir_last_us_ = ports_.now_us();
            break;
        case Step::CUP_POUR:
            ports_.play("milk_pour", 1.1);
            readout = readout_;
            break;
        case Step::STEAM_WAIT:
            gauge_ = plan_.start;
            gauge_dir_ = 1;
            if (meter_) {
                // The core shrinks as the perfect threshold rises: a band of 60 to 80 with a
                // threshold of 0.9 gives 10 × 0.1 = 1.
                const double core = (plan_.hi - plan_.lo) / 2.0 * (1.0 - ports_.perfect());
                meter_->configure_prep({MeterBand{plan_.lo, plan_.hi, "pending", core}},
                                       "temperature", "cool", "scalding");
                meter_->set_value(plan_.start);
                meter_->set_stopped(false);
            }
            break;
        case Step::FOAM:
            readout = readout_;
            break;
        case Step::ART_WAIT:
            if (meter_) {
                // No bands here: the meter serves as the milk left, starting full and drained by
                // tick_art.
                meter_->configure_prep({}, "tempo", "milk", "empty");
                meter_->set_value(0.0);
                meter_->set_fill(1.0);
                meter_->set_stopped(false);
            }
            break;
        case Step::ART:
            pour_left_ = POUR_SECONDS;
            strokes_.clear();
            accumulator_ = {};
            pointer_held_ = false;
            jug_ = points_.art_home();
            ports_.play("milk_pour");
            readout = readout_;
            break;
        case Step::MILK_COLD:
            ports_.play("milk_pour", 1.15);
            break;
        case Step::ICE_DROP:
            fly(plan_.ice_icon, points_.ice_start,
                points_.cup - engine::Vec2{0, 0.85f * points_.cup_size.y}, 0.0);
            break;
        case Step::FINISH:
            // finish_words sends its own texts and readout, so the common ending below is skipped.
            finish_words();
            return;
        default:
            break;
    }
    if (step == Step::IDLE || step == Step::DONE) return;
    const StepTexts t = texts(step);
    step_changed.emit(std::string(t.title), std::string(t.prompt));
    std::string hint(t.hint);
    // Translated here, as the number has to be put into the finished sentence.
    if (step == Step::COUNTDOWN) hint = format_int(ports_.translate(t.hint).c_str(), count_);
    announce(readout, hint);
    // Asked last, because a listener may answer straight away with add_extras or add_milk, which
    // only work once the waiting step is in place. The tests use the parameter, so a step entered
    // by that answer does not set off a second request.
    if (step == Step::MIX_WAIT) extras_requested.emit();
    if (step == Step::MILK_WAIT) milk_requested.emit();
}

void CoffeeMachine::announce(std::string readout, std::string hint) {
    readout_ = std::move(readout);
    hint_ = std::move(hint);
    emit_readout();
}

void CoffeeMachine::emit_readout() {
    // The gauge, stir and pour announce on every tick; only a changed pair reaches the board.
    // emitted_ lets the first one through whatever it is.
    if (emitted_ && readout_ == emitted_readout_ && hint_ == emitted_hint_) return;
    emitted_ = true;
    emitted_readout_ = readout_;
    emitted_hint_ = hint_;
    readout_changed.emit(readout_, hint_);
}

void CoffeeMachine::tick(double dt) {
    if (!shown()) return;
    // A negative time step counts as zero, so clocks do not run backwards.
    dt = std::max(dt, 0.0);
    const double before = clock_;
    clock_ += dt;
    // Flights go before the test for the step's end, so the last landing can end the step in the
    // same tick.
    tick_flights(dt);
    tick_particles(dt);
    if (step_ == Step::MACHINE) {
        // The shot's steam on a steady rhythm, whatever the redraw rate.
        const int crossed = static_cast<int>(std::floor(clock_ / PUFF_EVERY)) -
                            static_cast<int>(std::floor(before / PUFF_EVERY));
        // One puff for each beat passed: going from 1.5 to 3.5 periods crosses two beats and gives
        // two puffs, even in one long frame. The second condition adds a puff right at the start,
        // when no beat has passed yet.
        for (int i = 0; i < crossed || (before == 0.0 && i == 0); ++i)
            puffs_.push_back({0.0, true, static_cast<float>(ports_.random(-2, 2)),
                              static_cast<float>(ports_.random(-3, 3)),
                              static_cast<float>(ports_.random(1.2, 2.2))});
    }
    switch (step_) {
        case Step::GRINDING:
            progress_.powder = std::clamp(clock_ / GRIND_SECONDS, 0.0, 1.0);
            break;
        case Step::COUNTDOWN: {
            // One and a half ticks in, the count is 3 - 1 = 2. At the third tick it would be 0,
            // which is not shown since the pull begins then.
            const int count = 3 - static_cast<int>(std::floor(clock_ / COUNT_TICK));
            if (count != count_ && count >= 1) {
                count_ = count;
                announce("--",
                         format_int(ports_.translate(texts(Step::COUNTDOWN).hint).c_str(), count_));
            }
            break;
        }
        case Step::PULL:
        case Step::STEAM:
            tick_gauge(dt);
            break;
        case Step::MACHINE:
            progress_.container_level = 0.85 * std::clamp(clock_ / MACHINE_SECONDS, 0.0, 1.0);
            break;
        case Step::STIR:
            tick_stir(dt);
            break;
        case Step::ART:
            tick_art(dt);
            break;
        default:
            break;
    }
    // The stir or the pour may just have entered another step; its clock is 0, so it is not left
    // in the same tick. Time beyond a step's end is not carried over to the next.
    if (step_ != Step::IDLE && step_ended()) leave_step();
}

bool CoffeeMachine::step_ended() const {
    switch (step_) {
        case Step::BEANS_IN:
        case Step::MIX_ADD:
        case Step::MILK_IN:
        case Step::ICE_DROP:
            // Both conditions matter: a batch without pictures has no flights and still holds for
            // 0.275 s, while a staggered batch waits for its last landing.
            return flights_.empty() && clock_ > SETTLE;
        case Step::GRINDING:
            return clock_ >= GRIND_SECONDS;
        case Step::DOSING:
            return clock_ >= DOSE_SECONDS;
        case Step::LOCKING:
            return clock_ >= LOCK_SECONDS;
        case Step::COUNTDOWN:
            // Summed frame times can fall a hair short of three full ticks; the tolerance keeps
            // that from costing another frame.
            return clock_ >= 3 * COUNT_TICK - 1e-9;
        case Step::MACHINE:
            return clock_ >= MACHINE_SECONDS;
        case Step::CONTAINER_OUT:
            return clock_ >= SLIDE_SECONDS;
        case Step::CUP_POUR:
            return clock_ >= CUP_POUR_SECONDS;
        case Step::FOAM:
            return clock_ >= FOAM_SECONDS;
        case Step::MILK_COLD:
            return clock_ >= COLD_POUR_SECONDS;
        case Step::FINISH:
            return clock_ >= FINISH_SECONDS;
        default:
            // The waiting steps, and those the player plays out, do not end by the clock.
            return false;
    }
}

void CoffeeMachine::leave_step() {
    // Sets the progress to the step's end value before moving on, so the picture is right even if
    // the last tick fell short of it or overshot.
    switch (step_) {
        case Step::BEANS_IN:
            progress_.beans_in = true;
            enter(Step::GRIND_WAIT);
            break;
        case Step::GRINDING:
            progress_.powder = 1.0;
            enter(Step::DOSE_WAIT);
            break;
        case Step::DOSING:
            progress_.handle_filled = true;
            progress_.powder = 0.15;
            enter(Step::LOCK_WAIT);
            break;
        case Step::LOCKING:
            progress_.handle_locked = true;
            enter(Step::PULL_WAIT);
            break;
        case Step::COUNTDOWN:
            enter(Step::PULL);
            break;
        case Step::MACHINE:
            progress_.container_level = 0.85;
            enter(Step::CONTAINER_OUT);
            break;
        case Step::CONTAINER_OUT:
            // Without extras there is nothing to mix, so the stir is skipped and pushes no score.
            enter(plan_.has_extras ? Step::MIX_WAIT : Step::CUP_POUR);
            break;
        case Step::MIX_ADD:
            enter(Step::STIR_WAIT);
            break;
        case Step::CUP_POUR:
            progress_.cup_filled = true;
            progress_.container_level = 0.0;
            // Milk comes before ice: a drink with both asks for its milk here and for its ice
            // after the cold pour.
            enter(plan_.has_milk    ? Step::MILK_WAIT
                  : plan_.needs_ice ? Step::ICE_WAIT
                                    : Step::FINISH);
            break;
        case Step::MILK_IN:
            progress_.milk_level = 1.0;
            // Iced milk is poured cold, skipping the steaming, the foam and the art along with
            // their scores.
            enter(plan_.iced ? Step::MILK_COLD : Step::STEAM_WAIT);
            break;
        case Step::FOAM:
            progress_.foamed = true;
            enter(Step::ART_WAIT);
            break;
        case Step::MILK_COLD:
            progress_.milk_level = 0.0;
            enter(plan_.needs_ice ? Step::ICE_WAIT : Step::FINISH);
            break;
        case Step::ICE_DROP:
            enter(Step::FINISH);
            break;
        case Step::FINISH: {
            // Taken before reset() empties them. finished goes out after the reset, so a listener
            // can begin the next drink right away without having it cleared.
            const double mean = CoffeeGame::final_accuracy(scores_);
            const std::string readout = readout_;
            reset();
            finished.emit(mean, readout);
            break;
        }
        default:
            break;
    }
}

// --- the board's actions

void CoffeeMachine::act() {
    // Does nothing in steps that run by themselves, nor in MIX_WAIT and MILK_WAIT, which wait for
    // add_extras and add_milk.
    switch (step_) {
        case Step::GRIND_WAIT:
            enter(Step::GRINDING);
            break;
        case Step::DOSE_WAIT:
            enter(Step::DOSING);
            break;
        case Step::LOCK_WAIT:
            enter(Step::LOCKING);
            break;
        case Step::PULL_WAIT:
            enter(plan_.countdown ? Step::COUNTDOWN : Step::PULL);
            break;
        case Step::PULL:
        case Step::STEAM:
            stop_gauge();
            break;
        case Step::STIR_WAIT:
            enter(Step::STIR);
            break;
        case Step::STEAM_WAIT:
            enter(Step::STEAM);
            break;
        case Step::ICE_WAIT:
            ports_.play("plop", 1.18);
            enter(Step::ICE_DROP);
            break;
        case Step::ART_WAIT:
            enter(Step::ART);
            break;
        default:
            break;
    }
}

std::string CoffeeMachine::action_label() const {
    // Labels the steps where a press anywhere acts. Steps that need a certain thing pressed, such
    // as the grinder, and steps act() ignores get an empty text.
    switch (step_) {
        case Step::PULL_WAIT:
            return "Pull the shot";
        case Step::STIR_WAIT:
            return "Start stirring";
        case Step::STEAM_WAIT:
            return "Steam it";
        case Step::ART_WAIT:
            return "Start pouring";
        case Step::PULL:
        case Step::STEAM:
            return "Stop!";
        default:
            return "";
    }
}

void CoffeeMachine::add_extras(const std::vector<engine::TextureRegion>& pictures) {
    // An answer that comes when no extras are being asked for is dropped.
    if (step_ != Step::MIX_WAIT) return;
    enter(Step::MIX_ADD);
    const engine::Vec2 to = points_.container - engine::Vec2{0, 1.05f * points_.container_size.y};
    double delay = 0.0;
    for (const engine::TextureRegion& picture : pictures) {
        // Each picture falls straight down from 18 units above the container's mouth.
        fly(picture, to - engine::Vec2{0, 18 * points_.unit}, to, delay);
        delay += FLY_STAGGER;
    }
}

void CoffeeMachine::add_milk(const engine::TextureRegion& picture, bool iced, bool correct) {
    if (step_ != Step::MILK_WAIT) return;
    // Wrong milk does not stop the drink; it is remembered and weighed in finish_words. The milk's
    // iced flag replaces the plan's and decides between steaming and the cold pour.
    correct_milk_ = correct;
    plan_.iced = iced;
    enter(Step::MILK_IN);
    fly(picture, points_.milk_start, points_.jug - engine::Vec2{0, 0.7f * points_.jug_size.y}, 0.0);
}

// --- pointer

bool CoffeeMachine::input(const engine::InputEvent& e) {
    // True means the event was used up. The finish takes no input, so the result cannot be pressed
    // away.
    if (step_ == Step::FINISH || step_ == Step::DONE || !shown()) return false;
    using engine::InputType;
    if (e.type == InputType::TOUCH) {
        switch (e.touch_phase) {
            case engine::TouchPhase::PRESSED:
                touch_held_ = true;
                press(e.position);
                break;
            case engine::TouchPhase::RELEASED:
                touch_held_ = false;
                // Lifting the finger ends the sample and the stroke, so setting it down elsewhere
                // does not count as travel.
                stir_sample_ = false;
                pointer_held_ = false;
                break;
            case engine::TouchPhase::DRAG:
                move(e.position);
                break;
        }
        return true;
    }
    // The pointer events the platform makes from a touch were counted as the touch.
    if (e.from_touch) return e.type == InputType::MOUSE_BUTTON;
    if (e.type == InputType::MOUSE_BUTTON) {
        // While a finger is down the mouse is ignored, so the two cannot feed the same stir or
        // pour.
        if (touch_held_ || !e.is_button_press(engine::MOUSE_LEFT)) return false;
        press(e.position);
        return true;
    }
    // The mouse stirs and pours by moving alone, with no button held, and its motion is left for
    // others to use too.
    if (e.type == InputType::MOUSE_MOTION && !touch_held_ &&
        (step_ == Step::STIR || step_ == Step::ART))
        move(e.position);
    return false;
}

void CoffeeMachine::press(engine::Vec2 p) {
    const CoffeePoints& pts = points_;
    switch (step_) {
        case Step::IDLE:
            if (bean_cue_ && pts.hits(pts.bean_box, p)) open_picker_requested.emit();
            break;
        case Step::GRIND_WAIT:
            if (pts.hits(pts.grinder_rect, p)) act();
            break;
        case Step::DOSE_WAIT:
            // The spot where the grounds are caught counts as well, within 3.5 units, beside the
            // grinder itself.
            if (pts.hits(pts.grinder_rect, p) || (p - pts.catch_point).length() <= 3.5f * pts.unit)
                act();
            break;
        case Step::LOCK_WAIT:
            if (pts.hits(pts.handle_rect, p)) act();
            break;
        case Step::PULL_WAIT:
        case Step::STIR_WAIT:
        case Step::STEAM_WAIT:
        case Step::PULL:
        case Step::STEAM:
            act();
            break;
        case Step::STIR:
            // A press starts a new sample here, so the jump to the pressed point adds no speed.
            stir_last_x_ = p.x;
            stir_last_us_ = ports_.now_us();
            stir_sample_ = true;
            break;
        case Step::MILK_WAIT:
            if (pts.hits(pts.milk_carton, p)) open_picker_requested.emit();
            break;
        case Step::ICE_WAIT:
            if (pts.hits(pts.ice_box, p)) act();
            break;
        case Step::ART_WAIT:
            // Entering the step first matters: it sends the jug home and lets go of the pointer,
            // and the lines below then set both from this press, so the pour can begin with the
            // same drag.
            enter(Step::ART);
            jug_ = clamp_to_art(p);
            last_pointer_ = p;
            pointer_held_ = true;
            break;
        case Step::ART:
            last_pointer_ = p;
            pointer_held_ = true;
            break;
        default:
            break;
    }
}

void CoffeeMachine::move(engine::Vec2 p) {
    if (step_ == Step::STIR) feed_stir(p.x);
    if (step_ == Step::ART) feed_art(p);
}

// --- flights and particles

void CoffeeMachine::fly(engine::TextureRegion picture, engine::Vec2 from, engine::Vec2 to,
                        double delay) {
    // A delay is a negative start time: with 0.1 s of delay the flight runs from -0.1 to 0.55 and
    // lands 0.65 s after it was queued.
    flights_.push_back({-delay, std::move(picture), from, to});
}

void CoffeeMachine::tick_flights(double dt) {
    for (auto it = flights_.begin(); it != flights_.end();) {
        it->time += dt;
        if (it->time >= FLY_SECONDS) {
            ports_.play("plop", 1.0 + ports_.random(-0.05, 0.1));
            // erase gives the next flight, so the iterator moves on only in the other branch.
            it = flights_.erase(it);
        } else {
            ++it;
        }
    }
}

void CoffeeMachine::tick_particles(double dt) {
    for (Puff& p : puffs_) p.age += dt;
    std::erase_if(puffs_, [](const Puff& p) { return p.age >= PUFF_LIFE; });
    for (Drop& d : drops_) d.age += dt;
    std::erase_if(drops_, [](const Drop& d) { return d.age >= DROP_LIFE; });
    if (!word_.empty()) {
        word_clock_ += dt;
        if (word_clock_ >= WORD_SECONDS) word_.clear();
    }
    flash_ += dt;
}

void CoffeeMachine::say(std::string word) {
    word_ = std::move(word);
    word_clock_ = 0.0;
}

void CoffeeMachine::hiss() {
    ports_.play("steam_hiss", ports_.random(0.94, 1.06));
    for (int i = 0; i < 3; ++i)
        puffs_.push_back({0.0, false, static_cast<float>(ports_.random(-1.2, 1.2)),
                          static_cast<float>(ports_.random(-3, 3)),
                          static_cast<float>(ports_.random(1.4, 2.6))});
}

// --- the gauge

std::string CoffeeMachine::degrees() const {
    return format_int("%ld°", std::lround(gauge_));
}

void CoffeeMachine::tick_gauge(double dt) {
    // The step is capped so that a stalled frame does not throw the gauge far past where the
    // player saw it.
    gauge_ += gauge_dir_ * plan_.speed * std::min(dt, MAX_METER_DELTA);
    if (gauge_ > 100.0) {
        // Mirrors the overshoot instead of cutting it: 103 becomes 97 going down, and below, -3
        // becomes 3 going up.
        gauge_ = 200.0 - gauge_;
        gauge_dir_ = -1;
    } else if (gauge_ < 0.0) {
        gauge_ = -gauge_;
        gauge_dir_ = 1;
    }
    if (meter_) meter_->set_value(gauge_);
    if (step_ == Step::STEAM) {
        hiss_clock_ += dt;
        if (hiss_clock_ >= HISS_EVERY) {
            hiss_clock_ = 0.0;
            hiss();
        }
    }
    announce(degrees(), "click or press Space to stop");
}

void CoffeeMachine::stop_gauge() {
    scores_.push_back(CoffeeGame::gauge_accuracy(gauge_, plan_.lo, plan_.hi));
    // Set before enter(), which carries it over as the next step's readout.
    readout_ = degrees();
    ports_.play("brew_stop");
    if (meter_) {
        meter_->set_value(gauge_);
        meter_->set_stopped(true);
    }
    // Both gauges end here, the pull leading to the machine and the steaming to the foam.
    enter(step_ == Step::PULL ? Step::MACHINE : Step::FOAM);
}

// --- the stir

bool CoffeeMachine::stir_in_band() const {
    return plan_.stir.lo <= stir_speed_ && stir_speed_ <= plan_.stir.hi;
}

void CoffeeMachine::feed_stir(float x) {
    // At least 1, so a board with no size yet does not cause a division by zero.
    const float r = std::max(STIR_RX * points_.unit, 1.0f);
    const uint64_t now = ports_.now_us();
    if (stir_sample_) {
        // Events can arrive bunched together or after a long rest; the limits of 8 and 300 ms keep
        // one sample from giving a wild speed.
        const double dt = std::clamp(static_cast<double>(now - stir_last_us_) / 1e6, 0.008, 0.3);
        // A move of a tenth of the radius in 16 ms is 6.25 radians a second; from rest, the
        // smoothing takes in a fifth of that, 1.25.
        const double d = (x - stir_last_x_) / r;
        stir_angle_ += d;
        // The travel's size, not its sign: scrubbing side to side must add up.
        stir_speed_ = 0.8 * stir_speed_ + 0.2 * std::fabs(d) / dt;
        if (stir_speed_ < STIR_MIN_SPEED) stir_speed_ = 0.0;
    }
    stir_last_x_ = x;
    stir_last_us_ = now;
    stir_sample_ = true;
}

void CoffeeMachine::tick_stir(double dt) {
    const PrepParams& s = plan_.stir;
    const uint64_t now = ports_.now_us();
    // Samples come only with movement, so a resting pointer would leave the speed standing. After
    // 0.12 s it decays instead, down to about 55% in a tenth of a second.
    if (static_cast<double>(now - stir_last_us_) > STIR_PAUSE_US) {
        stir_speed_ *= std::exp(-STIR_DECAY * dt);
        if (stir_speed_ < STIR_MIN_SPEED) stir_speed_ = 0.0;
    }
    stir_play_ += dt;
    // In the band the progress fills, above it the progress drains, and below it the progress
    // stands still while the play time runs on.
    if (stir_in_band()) {
        stir_in_band_time_ += dt;
        stir_progress_ = std::min(1.0, stir_progress_ + dt / s.fill_seconds);
        if (!stir_sounded_ || static_cast<double>(now - stir_sound_us_) > STIR_SOUND_US) {
            stir_sounded_ = true;
            stir_sound_us_ = now;
            ports_.play("prep_stir", ports_.random(0.94, 1.06));
        }
    } else if (stir_speed_ > s.hi) {
        stir_progress_ = std::max(0.0, stir_progress_ - STIR_FALL * dt);
        // The chance grows with the frame time, giving about six drops a second at any frame rate.
        if (ports_.chance(SPLASH_RATE * dt))
            drops_.push_back({0.0, static_cast<float>(ports_.random(0, TWO_PI)),
                              static_cast<float>(ports_.random(6, 10)),
                              static_cast<float>(ports_.random(4, 8))});
    }
    if (meter_) {
        // The meter runs from 0 to 100, so speeds are given as percentages of STIR_SCALE; anything
        // faster sits at the end.
        meter_->configure_prep({MeterBand{s.lo / STIR_SCALE * 100, s.hi / STIR_SCALE * 100,
                                          "pending", s.ideal * 0.1 / STIR_SCALE * 100}},
                               "tempo", "slow", "fast");
        meter_->set_value(std::min(stir_speed_ / STIR_SCALE, 1.0) * 100);
        meter_->set_fill(stir_progress_);
    }
    char buf[64];
    std::snprintf(buf, sizeof buf, ports_.translate("%.1f rev/s").c_str(), stir_speed_ / TWO_PI);
    announce(buf, stir_in_band()       ? "Perfect — hold that pace"
                  : stir_speed_ < s.lo ? "Scrub side to side — faster"
                                       : "Too fast, it's splashing");
    // A full bar ends the stir, and so does the time limit, so a player who does not stir is not
    // stuck.
    if (stir_progress_ >= 1.0 || stir_play_ >= s.limit) end_stir();
}

void CoffeeMachine::end_stir() {
    const PrepParams& s = plan_.stir;
    // Below 90% progress the score is a flat -0.5. Otherwise the share of time spent outside the
    // band is graded: 5 s inside out of 8 s gives 1 - 0.625 = 0.375. The small minimum guards the
    // division when no time has passed.
    const double score =
        stir_progress_ < 0.9
            ? -0.5
            : PrepGame::grade(1.0 - stir_in_band_time_ / std::max(stir_play_, 0.0001), s,
                              ports_.perfect());
    scores_.push_back(score);
    // The progress, not the score, is what the readout shows through the cup pour.
    readout_ = format_int("%ld%%", std::lround(stir_progress_ * 100));
    if (meter_) {
        meter_->set_stopped(true);
        meter_->set_fill(-1.0);
    }
    enter(Step::CUP_POUR);
}

// --- the latte-art pour

engine::Vec2 CoffeeMachine::clamp_to_art(engine::Vec2 p) const {
    const engine::Vec2 home = points_.art_home();
    const float rx = ART_REACH_X * points_.unit, ry = ART_REACH_Y * points_.unit;
    // Only the jug is held in this box around its home; strokes are measured from the pointer
    // itself and go on counting outside it.
    return {std::clamp(p.x, home.x - rx, home.x + rx), std::clamp(p.y, home.y - ry, home.y + ry)};
}

void CoffeeMachine::feed_art(engine::Vec2 p) {
    // The first move after a release only marks where the pointer is.
    if (!pointer_held_) {
        last_pointer_ = p;
        pointer_held_ = true;
        return;
    }
    accumulator_ += p - last_pointer_;
    last_pointer_ = p;
    jug_ = clamp_to_art(p);
    const float stroke = STROKE_CQW * points_.unit;
    // Small moves add up until one axis reaches the stroke length.
    if (std::fabs(accumulator_.x) < stroke && std::fabs(accumulator_.y) < stroke) return;
    const std::string dir = CoffeeGame::stroke_dir(accumulator_);
    // Cleared even when the direction repeats, so one long sweep counts as a single stroke: left,
    // left, right is kept as left, right.
    accumulator_ = {};
    if (!strokes_.empty() && strokes_.back() == dir) return;
    strokes_.push_back(dir);
    flash_ = 0.0;
    ports_.play("plop", 1.3 + 0.05 * static_cast<double>(strokes_.size()));
}

void CoffeeMachine::tick_art(double dt) {
    // The milk runs out by time alone, whether or not the pointer moves.
    pour_left_ -= dt;
    // The share poured so far: the fill falls as the meter's value rises.
    const double poured = 1.0 - std::clamp(pour_left_ / POUR_SECONDS, 0.0, 1.0);
    if (meter_) {
        meter_->set_fill(1.0 - poured);
        meter_->set_value(poured * 100);
    }
    announce(CoffeeGame::strokes_text(strokes_), "the milk flows until it's gone");
    if (pour_left_ <= 0.0) end_art();
}

void CoffeeMachine::end_art() {
    art_ = CoffeeGame::pour_grade(strokes_);
    // Marks the art as really poured, which finish_words needs before it will praise a pattern.
    art_graded_ = true;
    scores_.push_back(art_.accuracy);
    if (meter_) {
        meter_->set_fill(-1.0);
        meter_->set_stopped(true);
    }
    enter(Step::FINISH);
}

// --- the finish

void CoffeeMachine::finish_words() {
    const double mean = CoffeeGame::final_accuracy(scores_);
    // Uses the same mean that leave_step later sends with finished, since no score is added in
    // between.
    const int stars = serve_stars(mean, correct_milk_, ports_.perfect());
    const bool pattern = art_graded_ && !art_.pattern.empty();
    // Three stars praise the art if a pattern was recognised and the drink otherwise; two stars
    // and fewer have their own words.
    say(stars >= 3 ? (pattern ? "LATTE ART!" : "PERFECT!") : stars == 2 ? "TA-DAA!" : "OOPS...");
    if (meter_) meter_->set_stopped(true);
    const StepTexts t = texts(Step::FINISH);
    step_changed.emit(std::string(t.title), std::string(t.prompt));
    // Held to 0 to 100% for show only: a mean of -0.1 reads 0%, while finished still carries the
    // unclamped value.
    announce(format_int("%ld%%", std::lround(std::clamp(mean, 0.0, 1.0) * 100)),
             std::string(t.hint));
}

}  // namespace game
