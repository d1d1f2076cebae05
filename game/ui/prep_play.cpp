/*
 * Runs four small games, told apart by the name in game_: chop, stir, roll and fry. preview() and
 * begin() clear the state and complete the parameters; from then on tick() moves the game by the
 * frame's time while act() and input() bring in the player's moves. end_play() closes the play,
 * tick() waits out the scoring time, and then the game is hidden and finished carries the
 * accuracy. refresh() copies the state to the meter and the texts along the way.
 */
#include "game/ui/prep_play.h"

#include "game/cafe/brew_meter_view.h"
#include "game/cafe/prep_game.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace game {

namespace {
constexpr double PAUSE_US = 120000;
constexpr double SOUND_US = 260000;
constexpr double DECAY = 6.0;
constexpr double FALL = 0.12;
constexpr double SPLASH_RATE = 6.0;
constexpr double STIR_MIN = 0.05, ROLL_MIN = 0.02;
constexpr double RIPPLE_IN_BAND = 1.0 / 5.0, RIPPLE_OUTSIDE = 1.0 / 1.5;
constexpr double SIZZLE_EVERY = 1.0 / 7.0;
constexpr double MAX_STEP = 0.05;  // the knife's longest frame
constexpr int SPARKS = 5;
constexpr double TWO_PI = 6.283185307179586;
constexpr engine::Vec2 DOUGH_START{4.6f, 2.4f}, DOUGH_END{6.8f, 1.5f};

// Zero and negative values count as unset, so a record cannot ask for a zero in these fields.
double or_else(double v, double fallback) {
    return v > 0 ? v : fallback;
}

// A record's unset fields take the game's fallbacks.
PrepParams complete(const std::string& game, PrepParams p) {
    // The two error limits are tested for absence, so a given 0 stays. cut() and refresh() read
    // them without a test and rely on their being filled here.
    if (game == "chop") {
        if (p.cuts <= 0) p.cuts = 5;
        p.speed = or_else(p.speed, 0.62);
        if (!p.perfect_err) p.perfect_err = 0.2;
        if (!p.good_err) p.good_err = 0.45;
    } else if (game == "stir" || game == "roll") {
        const bool stir = game == "stir";
        p.lo = or_else(p.lo, stir ? 3.25 : 0.85);
        p.hi = or_else(p.hi, stir ? 9.75 : 2.55);
        p.ideal = or_else(p.ideal, stir ? 6.5 : 1.7);
        p.fill_seconds = or_else(p.fill_seconds, 4.2);
        p.limit = or_else(p.limit, 16.0);
    } else if (game == "fry") {
        p.rate = or_else(p.rate, 0.3);
        p.ideal = or_else(p.ideal, 0.74);
        p.lo = or_else(p.lo, 0.62);
        p.hi = or_else(p.hi, 0.86);
        if (!p.perfect_err) p.perfect_err = 0.08;
        p.burnt = or_else(p.burnt, 1.06);
        p.scale = or_else(p.scale, 1.5);
    }
    return p;
}

template <typename... Args>
std::string format(const std::string& pattern, Args... args) {
    // Results longer than 159 bytes are cut off. The pattern may be a translation, and its
    // conversions must match the arguments in type and order.
    char buf[160];
    std::snprintf(buf, sizeof buf, pattern.c_str(), args...);
    return buf;
}
}  // namespace

PrepPlay::PrepPlay(MinigamePorts ports) : ports_(std::move(ports)) {}

bool PrepPlay::plays(std::string_view station) {
    return !PrepGame::for_station(station).empty();
}

StirBowl PrepPlay::bowl(std::string_view station) {
    return station == "matcha" ? StirBowl{0.9f, 5.2f, 0.9f} : StirBowl{};
}

bool PrepPlay::shown() const {
    return shown_;
}

// Leaves phase_ and shown_ to the callers, which compare shown_ with its new value to decide on a
// signal. The marks are empty afterwards, so chop needs lay_marks() next.
void PrepPlay::clear(const std::string& game, const PrepParams& params) {
    game_ = game;
    params_ = complete(game, params);
    tint_ = {};
    subject_ = {};
    knife_ = -KNIFE_OVERRUN;
    knife_dir_ = 1;
    marks_.clear();
    claimed_.clear();
    claimed_by_.clear();
    cuts_.clear();
    // Below zero the swing is not running; from zero up this is its age in seconds. flip_ works
    // the same way.
    swing_ = -1.0;
    speed_ = progress_ = in_band_ = play_ = 0.0;
    point_known_ = sounded_ = false;
    last_us_ = ports_.now_us();
    angle_ = whisk_ = 0.0;
    pin_ = 0.5;
    ripple_clock_ = 0.0;
    sides_[0] = sides_[1] = 0.0;
    current_ = 0;
    flip_ = -1.0;
    burnt_ = false;
    sizzle_clock_ = 0.0;
    scoring_ = 0.0;
    touch_held_ = swipe_armed_ = false;
    particles_.clear();
}

void PrepPlay::lay_marks() {
    const int n = params_.cuts;
    // Five cuts give marks at 1/6, 2/6 and so on to 5/6, so none lies on an end of the board.
    for (int i = 1; i <= n; ++i) marks_.push_back(static_cast<double>(i) / (n + 1));
    // Both lists run parallel to marks_. claimed_by_ holds an index into cuts_, or -1 while the
    // mark is free.
    claimed_.assign(marks_.size(), false);
    claimed_by_.assign(marks_.size(), -1);
}

void PrepPlay::reset() {
    phase_ = Phase::IDLE;
    clear("", {});
    if (shown_) {
        shown_ = false;
        shown_changed.emit(false);
    }
}

void PrepPlay::preview(const std::string& game, const PrepParams& params) {
    phase_ = Phase::IDLE;
    clear(game, params);
    if (game_ == "chop") lay_marks();
    // Roll is the one game shown before play. The phase stays IDLE, so input() still refuses
    // events.
    const bool show = game_ == "roll";
    if (show != shown_) {
        shown_ = show;
        shown_changed.emit(show);
    }
    refresh();
}

void PrepPlay::begin(const std::string& game, const PrepParams& params, engine::Color tint,
                     const engine::TextureRegion& subject) {
    phase_ = Phase::PLAY;
    clear(game, params);
    tint_ = tint;
    subject_ = subject;
    if (game_ == "chop") lay_marks();
    // Told even when a preview showed it already: play now takes frames and input.
    shown_ = true;
    shown_changed.emit(true);
    refresh();
}

void PrepPlay::act() {
    if (phase_ != Phase::PLAY) return;
    if (game_ == "chop") cut();
    if (game_ == "fry") fry_act();
}

std::string PrepPlay::action_label() const {
    if (phase_ != Phase::PLAY) return "";
    if (game_ == "chop") return "Chop!";
    if (game_ == "fry") return current_ == 0 ? "Flip!" : "Serve it";
    return "";
}

void PrepPlay::end_play() {
    // Makes a second call harmless, so the accuracy and the scoring time are not started over.
    if (phase_ != Phase::PLAY) return;
    phase_ = Phase::SCORING;
    scoring_ = 0.0;
    touch_held_ = swipe_armed_ = false;
    refresh();
    // action_label() is empty from here on, so listeners are told even if the texts are the same.
    tell(true);
}

double PrepPlay::accuracy() const {
    const double perfect = ports_.perfect();
    if (game_ == "chop") {
        // Negative results stand apart from the grades: -1 for no cut at all, -0.5 for a pace game
        // under 90% progress or a burnt side.
        if (cuts_.empty()) return -1.0;
        double sum = 0.0;
        for (const ChopCut& c : cuts_) sum += c.err;
        return PrepGame::grade(sum / static_cast<double>(cuts_.size()), params_, perfect);
    }
    if (pace_game()) {
        if (progress_ < 0.9) return -0.5;
        // The error is the share of play spent outside the band: 8 good seconds of 10 give 0.2.
        // The lower limit keeps the division valid when no time has passed.
        return PrepGame::grade(1.0 - in_band_ / std::max(play_, 0.0001), params_, perfect);
    }
    if (game_ == "fry") {
        if (burnt_) return -0.5;
        // The error is the mean distance of both sides from the ideal: 0.70 and 0.80 against 0.74
        // give (0.04 + 0.06) / 2 = 0.05.
        return PrepGame::grade(
            (std::fabs(sides_[0] - params_.ideal) + std::fabs(sides_[1] - params_.ideal)) / 2,
            params_, perfect);
    }
    return 0.0;
}

void PrepPlay::tick(double dt) {
    if (!running()) return;
    dt = std::max(dt, 0.0);
    if (swing_ >= 0) {
        swing_ += dt;
        if (swing_ >= SWING_SECONDS) swing_ = -1.0;
    }
    if (flip_ >= 0) {
        flip_ += dt;
        // The second side becomes current when the flip ends, not when it starts; until then
        // tick_fry() adds no heat and fry_act() does nothing.
        if (flip_ >= FLIP_SECONDS) {
            flip_ = -1.0;
            current_ = 1;
        }
    }
    // If play ends in one of these calls, the scoring time starts with the next tick, not with the
    // rest of this one.
    if (phase_ == Phase::PLAY) {
        if (game_ == "chop") tick_chop(dt);
        if (pace_game()) tick_pace(dt);
        if (game_ == "fry") tick_fry(dt);
    } else {
        scoring_ += dt;
        if (scoring_ >= SCORING_SECONDS) {
            phase_ = Phase::DONE;
            shown_ = false;
            shown_changed.emit(false);
            finished.emit(accuracy(), burnt_);
            // Nothing of this frame runs after finished, so a game begun by its handler is not
            // moved on by an old step.
            return;
        }
    }
    for (Particle& p : particles_) {
        p.age += dt;
        p.at += p.velocity * static_cast<float>(dt);
    }
    std::erase_if(particles_, [](const Particle& p) { return p.age >= p.life; });
    refresh();
}

void PrepPlay::spawn(Kind kind, double life, engine::Vec2 at, engine::Vec2 velocity) {
    particles_.push_back({kind, 0.0, life, at, velocity});
}

// --- chop

void PrepPlay::tick_chop(double dt) {
    // The time step is capped, so after a stall the knife moves at most 0.05 seconds' worth: 0.031
    // at a speed of 0.62.
    knife_ += knife_dir_ * params_.speed * std::min(dt, MAX_STEP);
    const double end = 1.0 + KNIFE_OVERRUN;
    if (knife_ > end) {
        // Mirrors the overshoot instead of stopping at the end: 0.01 too far becomes 0.01 short of
        // it, now moving back.
        knife_ = 2 * end - knife_;
        knife_dir_ = -1;
    } else if (knife_ < -KNIFE_OVERRUN) {
        knife_ = -2 * KNIFE_OVERRUN - knife_;
        knife_dir_ = 1;
    }
}

void PrepPlay::cut() {
    // In the overrun beyond the board the knife counts as standing on the nearer edge.
    const double u = std::clamp(knife_, 0.0, 1.0);
    int nearest = -1;
    for (size_t i = 0; i < marks_.size(); ++i) {
        if (claimed_[i]) continue;
        // Ascending marks: on a tie the one further left stays.
        if (nearest < 0 || std::fabs(marks_[i] - u) < std::fabs(marks_[nearest] - u))
            nearest = static_cast<int>(i);
    }
    if (nearest < 0) return;
    const int n = params_.cuts;
    // Measured in gaps between marks, so the limits mean the same for any number of cuts. With
    // five cuts, u = 0.28 lies 0.053 from 1/3, an error of 0.32: "good" by the fallback limits.
    const double err = std::fabs(marks_[nearest] - u) * (n + 1);
    const std::string grade = err <= *params_.perfect_err ? "perfect"
                              : err <= *params_.good_err  ? "good"
                                                          : "miss";
    claimed_[nearest] = true;
    // Taken before the push, so the size is the index the new cut will have.
    claimed_by_[nearest] = static_cast<int>(cuts_.size());
    cuts_.push_back({u, marks_[nearest], err, grade});
    swing_ = 0.0;
    for (int i = 0; i < SPARKS; ++i) {
        const double a = ports_.random(0, TWO_PI);
        spawn(Kind::SPARK, SPARK_LIFE, {static_cast<float>(u), 0},
              engine::Vec2{static_cast<float>(std::cos(a)), static_cast<float>(std::sin(a))} *
                  static_cast<float>(ports_.random(3, 7)));
    }
    ports_.play(grade == "miss" ? "prep_chop_miss" : "prep_chop");
    // A miss claims a mark too, so play ends after n cuts however good they were.
    if (static_cast<int>(cuts_.size()) >= n) end_play();
}

std::vector<std::string> PrepPlay::mark_states() const {
    std::vector<std::string> states;
    for (int by : claimed_by_) states.push_back(by < 0 ? "pending" : cuts_[by].grade);
    return states;
}

// --- stir and roll

engine::Vec2 PrepPlay::dough() const {
    // Rolling makes the dough wider and flatter: halfway it is at (5.7, 1.95).
    const float k = static_cast<float>(progress_);
    return DOUGH_START + (DOUGH_END - DOUGH_START) * k;
}

float PrepPlay::pace_span() const {
    // Roll measures travel against the dough's full height plus overrun, which shrinks with
    // progress; stir uses half the bowl's width. At least 1 pixel, because feed() divides by it.
    if (game_ == "roll") return std::max(2 * dough().y * layout_.unit * PIN_OVERRUN, 1.0f);
    return std::max(bowl(layout_.station).half_x * layout_.unit, 1.0f);
}

bool PrepPlay::in_band() const {
    return params_.lo <= speed_ && speed_ <= params_.hi;
}

void PrepPlay::feed(engine::Vec2 point, bool sample) {
    const uint64_t now = ports_.now_us();
    const float span = pace_span();
    if (game_ == "roll") {
        const float top = layout_.landing.y - span / 2;
        pin_ = std::clamp((point.y - top) / span, 0.0f, 1.0f);
    } else {
        const float centre = layout_.landing.x;
        whisk_ = std::clamp((point.x - centre) / span, -1.0f, 1.0f);
    }
    // A touch's first point sets the position without a speed, as the jump from an earlier point
    // is not a movement.
    if (sample && point_known_) {
        // Events that arrive almost together would give huge speeds, so the time between them
        // counts as at least 8 ms.
        const double dt = std::clamp(static_cast<double>(now - last_us_) / 1e6, 0.008, 0.3);
        // In spans, so the pace does not depend on the window's size. 40 pixels of a 200 pixel
        // span in 0.1 seconds is a speed of 2; from 1, the smoothing below brings speed_ to 0.8 +
        // 0.4 = 1.2.
        const double signed_travel =
            (game_ == "roll" ? point.y - last_point_.y : point.x - last_point_.x) / span;
        if (game_ == "stir") angle_ += signed_travel;
        // Back and forth is the motion asked for: its size counts, not its sign.
        speed_ = 0.8 * speed_ + 0.2 * std::fabs(signed_travel) / dt;
        if (speed_ < (game_ == "roll" ? ROLL_MIN : STIR_MIN)) speed_ = 0.0;
    }
    last_point_ = point;
    last_us_ = now;
    point_known_ = true;
}

void PrepPlay::tick_pace(double dt) {
    const bool roll = game_ == "roll";
    const uint64_t now = ports_.now_us();
    // A resting pointer sends no events, so the last speed would stand. After 0.12 seconds of
    // silence it fades instead, by roughly a tenth in a frame of 1/60 second.
    if (static_cast<double>(now - last_us_) > PAUSE_US) {
        speed_ *= std::exp(-DECAY * dt);
        if (speed_ < (roll ? ROLL_MIN : STIR_MIN)) speed_ = 0.0;
    }
    play_ += dt;
    const bool band = in_band();
    if (band) {
        in_band_ += dt;
        progress_ = std::min(1.0, progress_ + dt / params_.fill_seconds);
        // At most one sound in 0.26 seconds. clear() resets sounded_ and not sound_us_, so a new
        // game's first sound does not wait for the old time.
        if (!sounded_ || static_cast<double>(now - sound_us_) > SOUND_US) {
            sounded_ = true;
            sound_us_ = now;
            ports_.play("prep_stir", roll ? ports_.random(0.82, 0.92) : ports_.random(0.94, 1.06));
        }
    } else if (speed_ > params_.hi) {
        // Going too fast takes progress away; going too slowly leaves it where it is.
        progress_ = std::max(0.0, progress_ - FALL * dt);
        // The chance grows with the frame's time, which gives about six splashes a second at usual
        // frame rates.
        if (ports_.chance(SPLASH_RATE * dt)) {
            const double a = ports_.random(0, TWO_PI);
            spawn(roll ? Kind::PUFF : Kind::DROP, DROP_LIFE, {},
                  engine::Vec2{static_cast<float>(std::cos(a)) * 8, -6});
        }
    }
    if (!roll) {
        ripple_clock_ += dt;
        // Five ripples a second in the band, one every 1.5 seconds outside it while the speed is
        // above 1, and none below that.
        const double every = band ? RIPPLE_IN_BAND : speed_ > 1.0 ? RIPPLE_OUTSIDE : 0.0;
        if (every > 0 && ripple_clock_ >= every) {
            ripple_clock_ = 0.0;
            spawn(Kind::RIPPLE, RIPPLE_LIFE, {}, {});
        }
    }
    if (progress_ >= 1.0 || play_ >= params_.limit) end_play();
}

// --- fry

double PrepPlay::bar(double doneness) const {
    // Maps doneness to the meter's 0 to 100: with a scale of 1.5, 0.75 gives 50 and anything from
    // 1.5 up gives 100.
    return std::clamp(doneness / params_.scale, 0.0, 1.0) * 100;
}

void PrepPlay::tick_fry(double dt) {
    if (flip_ >= 0) return;
    // At the fallback rate of 0.3 a side reaches the ideal 0.74 after about 2.5 seconds.
    sides_[current_] += params_.rate * dt;
    sizzle_clock_ += dt;
    if (sizzle_clock_ >= SIZZLE_EVERY) {
        sizzle_clock_ = 0.0;
        spawn(Kind::SIZZLE, SIZZLE_LIFE, {static_cast<float>(ports_.random(-2.4, 2.4)), 0},
              {0, static_cast<float>(-4 / SIZZLE_LIFE)});
    }
    // A side left this long ends the game by itself, even the first one before it was flipped.
    if (sides_[current_] > FRY_BURN_OUT) {
        burnt_ = true;
        end_play();
    }
}

void PrepPlay::fry_act() {
    if (flip_ >= 0) return;
    // One burnt side is enough: the flag stays set through the flip, and accuracy() then ignores
    // both sides' values.
    if (sides_[current_] > params_.burnt) burnt_ = true;
    if (current_ == 0) {
        ports_.play("prep_flip", 1.0);
        // Leaves the first side's doneness on the meter as a mark to compare the second with.
        if (meter_) meter_->set_ghost(bar(sides_[0]));
        flip_ = 0.0;
    } else {
        ports_.play("prep_flip", 0.88);
        end_play();
    }
}

// --- pointer

bool PrepPlay::input(const engine::InputEvent& e) {
    if (phase_ != Phase::PLAY) return false;
    using engine::InputType;
    const bool pace = pace_game();
    if (e.type == InputType::TOUCH) {
        // clear() does not reset this, so the swipe wording stays for later games.
        touch_hints_ = true;
        switch (e.touch_phase) {
            case engine::TouchPhase::PRESSED:
                touch_held_ = true;
                if (pace) {
                    feed(e.position, false);
                } else {
                    swipe_start_ = e.position;
                    swipe_armed_ = true;
                }
                break;
            case engine::TouchPhase::RELEASED:
                touch_held_ = false;
                // Forgets the point, so the way from here to the next press is not counted as
                // travel.
                point_known_ = false;
                swipe_armed_ = false;
                break;
            case engine::TouchPhase::DRAG:
                if (pace)
                    feed(e.position, true);
                else if (swipe_armed_)
                    check_swipe(e.position);
                break;
        }
        return true;
    }
    // What the platform makes of a touch was counted as the touch.
    if (e.from_touch) return e.type == InputType::MOUSE_BUTTON && !pace;
    if (e.is_button_press(engine::MOUSE_LEFT) && !pace) {
        if (!touch_held_) act();
        return true;
    }
    // Motion is used but not claimed: the result stays false, so others can still handle the
    // event.
    if (e.type == InputType::MOUSE_MOTION && pace && !touch_held_) feed(e.position, true);
    return false;
}

void PrepPlay::check_swipe(engine::Vec2 point) {
    const engine::Vec2 d = point - swipe_start_;
    // A swipe must go further up or down than sideways.
    if (std::fabs(d.y) <= std::fabs(d.x)) return;
    const float need =
        std::max(static_cast<float>(SWIPE_FRACTION) * layout_.surface.y, SWIPE_MIN_PX);
    // Fry asks for an upward swipe and chop for a downward one; y grows downwards.
    const float along = game_ == "fry" ? -d.y : d.y;
    if (along <= need) return;
    // One touch acts once; the next press arms the swipe again.
    swipe_armed_ = false;
    act();
}

// --- meter and readout

void PrepPlay::refresh() {
    if (meter_) {
        if (game_ == "chop") {
            std::vector<MeterBand> bands;
            // The error limits are in gaps, so they are scaled to percent here. Five cuts make a
            // gap of 16.7, and a good limit of 0.45 then reaches 7.5 to each side of the mark.
            const double gap = 100.0 / (params_.cuts + 1);
            const std::vector<std::string> states = mark_states();
            for (size_t i = 0; i < marks_.size(); ++i) {
                const double at = marks_[i] * 100;
                const double g = *params_.good_err * gap;
                bands.push_back({at - g, at + g, states[i], *params_.perfect_err * gap});
            }
            meter_->configure_prep(bands, "wood", "start", "end");
            meter_->set_value(std::clamp(knife_, 0.0, 1.0) * 100);
        } else if (pace_game()) {
            const double scale = game_ == "roll" ? ROLL_SCALE : STIR_SCALE;
            meter_->configure_prep({MeterBand{params_.lo / scale * 100, params_.hi / scale * 100,
                                              "pending", params_.ideal * 0.1 / scale * 100}},
                                   "tempo", "slow", "fast");
            meter_->set_value(std::clamp(speed_ / scale, 0.0, 1.0) * 100);
            meter_->set_fill(progress_);
        } else if (game_ == "fry") {
            meter_->configure_prep(
                {MeterBand{bar(params_.lo), bar(params_.hi), "pending", bar(*params_.perfect_err)}},
                "doneness", "raw", "burnt");
            meter_->set_value(bar(sides_[current_]));
        }
        // A preview is not in PLAY either, so its meter stands still too.
        meter_->set_stopped(phase_ != Phase::PLAY);
    }
    if (game_ == "chop") {
        readout_ = format(ports_.translate("%d / %d cuts"), static_cast<int>(cuts_.size()),
                          static_cast<int>(marks_.size()));
        hint_ = touch_hints_ ? "Swipe down to chop" : "Click or press Space to chop";
    } else if (game_ == "stir") {
        // Stir's speed is divided by a full turn for display: the fallback ideal of 6.5 reads as
        // 1.0.
        readout_ = format(ports_.translate("%.1f rev/s"), speed_ / TWO_PI);
        hint_ = in_band()             ? "Perfect — hold that pace"
                : speed_ < params_.lo ? "Keep the spoon going round — faster"
                                      : "Too fast, it's splashing";
    } else if (game_ == "roll") {
        readout_ = format(ports_.translate("%.1f passes/s"), speed_);
        hint_ = in_band()             ? "Perfect — hold that pace"
                : speed_ < params_.lo ? "Roll the pin up and down — faster"
                                      : "Too fast — the dough is tearing";
    } else if (game_ == "fry") {
        const double d = sides_[current_];
        readout_ = format("%d%%", static_cast<int>(std::lround(d * 100)));
        const std::string name = ports_.translate(current_ == 0 ? "Side A" : "Side B");
        const char* pattern = d < params_.lo   ? "%s — still pale"
                              : d > params_.hi ? "%s — getting dark!"
                                               : "%s — golden, now!";
        hint_ = format(ports_.translate(pattern), name.c_str());
    } else {
        readout_.clear();
        hint_.clear();
    }
    tell(false);
}

void PrepPlay::tell(bool again) {
    // refresh() comes here on every running frame, so unchanged texts are held back. told_ lets
    // the first pair out even when both are empty.
    if (!again && told_ && readout_ == told_readout_ && hint_ == told_hint_) return;
    told_ = true;
    told_readout_ = readout_;
    told_hint_ = hint_;
    readout_changed.emit(readout_, hint_);
}

}  // namespace game
