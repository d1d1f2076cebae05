/*
 * Keeps the clocks and particle lists of one order and moves them on by each frame's time. The
 * calls set a phase and zero the clocks it needs; advance runs that phase's tick, then the ice,
 * the particles and the word, which go on in any phase. It emits nothing itself but appends
 * notices for the caller to pass on. The order must be set before cooking, since puffs start from
 * the station's vent.
 */
#include "game/ui/cook_timeline.h"

#include "engine/core/rng.h"

#include <algorithm>

namespace game {
namespace {

// Puffs, in box units: spread about the vent, drift over their life, diameter.
constexpr float PUFF_SPREAD = 9.5f;
constexpr float PUFF_DRIFT_ACROSS = 8.0f;
constexpr float PUFF_RISE_MIN = 8.0f, PUFF_RISE_MAX = 16.0f;
constexpr float PUFF_SIZE_MIN = 3.2f, PUFF_SIZE_MAX = 7.4f;
// Steam wisps: spread about the dish in stage units, life in seconds.
constexpr float WISP_SPREAD = 1.6f;
constexpr double WISP_LIFE_MIN = 1.6, WISP_LIFE_MAX = 2.4;

// Ages first and drops afterwards, so an item goes in the very frame it reaches its life. The life
// is asked per item because wisps each carry their own.
template <class T, class Life>
void age_and_drop(std::vector<T>& items, double dt, Life life) {
    for (T& item : items) item.age += dt;
    std::erase_if(items, [&](const T& item) { return item.age >= life(item); });
}

}  // namespace

void CookTimeline::set_order(const StationFacts& station, bool hot) {
    // Keeps only the address, so the facts must live for as long as the timeline uses them.
    station_ = &station;
    hot_ = hot;
}

// The station, the hot flag and the tuning survive, so the same order can be played again without
// set_order.
void CookTimeline::reset() {
    phase_ = CookPhase::IDLE;
    running_ = false;
    schedule_.clear();
    flights_.clear();
    adding_clock_ = 0.0;
    count_ = 0;
    fill_ = 0.0f;
    cook_clock_ = puff_clock_ = 0.0;
    puffs_started_ = 0;
    station_word_.clear();
    result_word_.clear();
    station_said_ = result_said_ = false;
    word_.clear();
    word_clock_ = 0.0;
    dish_shown_ = false;
    dish_ = {};
    dish_clock_ = 0.0;
    wisps_started_ = 0;
    ice_ = {};
    // A negative clock means no ice is falling; 0 would start a fall.
    ice_clock_ = -1.0;
    splashes_.clear();
    puffs_.clear();
    wisps_.clear();
}

// Returns true when there is nothing to animate, which leaves the announcement to the caller;
// running_ is then left as it was.
bool CookTimeline::add_ingredients(const std::vector<engine::TextureRegion>& pictures) {
    phase_ = CookPhase::ADDING;
    schedule_.clear();
    flights_.clear();
    adding_clock_ = 0.0;
    fill_ = 0.0f;
    // At least 1, because the fill is later divided by it.
    count_ = std::max<int>(1, static_cast<int>(pictures.size()));
    if (pictures.empty()) {
        // Left in ADDING, the frame updates would end the adding a second time.
        phase_ = CookPhase::TIMING;
        return true;
    }
    // Start times rise with the index, which adding_tick relies on: at a stagger of 0.2, three
    // pictures start at 0, 0.2 and 0.4.
    for (size_t i = 0; i < pictures.size(); ++i)
        schedule_.push_back(
            {static_cast<double>(i) * tuning.stagger(), pictures[i], static_cast<int>(i)});
    running_ = true;
    return false;
}

void CookTimeline::begin_timing() {
    phase_ = CookPhase::TIMING;
    running_ = true;
}

void CookTimeline::cook(std::string station_word, std::string result_word) {
    phase_ = CookPhase::COOKING;
    running_ = true;
    station_word_ = std::move(station_word);
    result_word_ = std::move(result_word);
    // Puffs already in the air are not cleared; they age out beside the new ones.
    cook_clock_ = puff_clock_ = 0.0;
    puffs_started_ = 0;
    station_said_ = result_said_ = false;
    word_.clear();
}

void CookTimeline::serve_dish(engine::TextureRegion dish) {
    phase_ = CookPhase::DONE;
    running_ = true;
    dish_shown_ = true;
    dish_ = std::move(dish);
    dish_clock_ = 0.0;
    // Restarts the count of wisps, so a dish served again steams afresh.
    wisps_started_ = 0;
    word_.clear();
    puffs_.clear();
}

// Leaves the phase alone, so ice can fall during cooking or after the dish is served.
void CookTimeline::drop_ice(engine::TextureRegion ice) {
    running_ = true;
    ice_ = std::move(ice);
    ice_clock_ = 0.0;
}

// The phase's tick comes before the ageing, so whatever it launches is already aged by dt in the
// same frame.
void CookTimeline::advance(double dt, engine::Rng& rng, std::vector<Notice>& notices) {
    switch (phase_) {
        case CookPhase::ADDING:
            adding_tick(dt, notices);
            break;
        case CookPhase::COOKING:
            cooking_tick(dt, rng, notices);
            break;
        case CookPhase::DONE:
            steam_tick(dt, rng);
            break;
        case CookPhase::IDLE:
        case CookPhase::TIMING:
            break;
    }
    ice_tick(dt);
    age_particles(dt, notices);
    if (!word_.empty()) {
        word_clock_ += dt;
        if (word_clock_ >= tuning.word_seconds) word_.clear();
    }
}

void CookTimeline::adding_tick(double dt, std::vector<Notice>& notices) {
    adding_clock_ += dt;
    // Finds the first picture not yet due; all before it start now, so one long frame may launch
    // several.
    auto due = std::find_if(schedule_.begin(), schedule_.end(),
                            [this](const Scheduled& s) { return s.at > adding_clock_; });
    for (auto it = schedule_.begin(); it != due; ++it)
        flights_.push_back({0.0, std::move(it->picture), it->index, false});
    // Must follow the loop, which has moved the pictures out of these entries.
    schedule_.erase(schedule_.begin(), due);
    // Flights are removed later in advance, so the end is noticed in a frame after the one that
    // dropped the last flight, and not together with its landing.
    if (schedule_.empty() && flights_.empty() && adding_clock_ > tuning.flight() * 0.5) {
        phase_ = CookPhase::TIMING;
        notices.push_back({Event::INGREDIENTS_DONE});
    }
}

void CookTimeline::cooking_tick(double dt, engine::Rng& rng, std::vector<Notice>& notices) {
    cook_clock_ += dt;
    puff_clock_ += dt;
    // Time left over is carried on: with an interval of 0.1, a frame of 0.25 makes two puffs and
    // keeps 0.05. The limit of max_puffs also ends the loop if the interval is 0.
    while (puff_clock_ >= tuning.puff_interval && puffs_started_ < tuning.max_puffs) {
        puff_clock_ -= tuning.puff_interval;
        ++puffs_started_;
        Puff puff;
        puff.x = station_->vent.x + static_cast<float>(rng.randf_range(-PUFF_SPREAD, PUFF_SPREAD));
        // The rise is negated because y points down.
        puff.drift = {static_cast<float>(rng.randf_range(-PUFF_DRIFT_ACROSS, PUFF_DRIFT_ACROSS)),
                      -static_cast<float>(rng.randf_range(PUFF_RISE_MIN, PUFF_RISE_MAX))};
        puff.size = static_cast<float>(rng.randf_range(PUFF_SIZE_MIN, PUFF_SIZE_MAX));
        // Chooses the colour when drawn: above 0.72 soot, above 0.4 white, otherwise cream.
        puff.tone = static_cast<float>(rng.randf());
        puffs_.push_back(puff);
    }
    // The result word waits for a frame after the station word's.
    if (!station_said_) {
        if (cook_clock_ >= STATION_WORD_AT) {
            station_said_ = true;
            show_word(station_word_);
        }
    } else if (!result_said_ && cook_clock_ >= RESULT_WORD_AT) {
        result_said_ = true;
        // With an empty result word, the station word stays for the rest of its time.
        if (!result_word_.empty()) show_word(result_word_);
    }
    if (cook_clock_ >= tuning.cook_seconds) {
        // Leaving COOKING here means the finish is reported once per cook.
        phase_ = CookPhase::TIMING;
        notices.push_back({Event::COOK_FINISHED});
    }
}

void CookTimeline::steam_tick(double dt, engine::Rng& rng) {
    dish_clock_ += dt;
    // Starts at most one wisp a frame. The first is due at once, and with an interval of 0.3 the
    // third is due at 0.6; after a long frame the late ones follow one by one.
    if (!hot_ || wisps_started_ >= tuning.steam_count ||
        dish_clock_ < wisps_started_ * tuning.steam_interval)
        return;
    ++wisps_started_;
    wisps_.push_back({0.0, static_cast<float>(rng.randf_range(-WISP_SPREAD, WISP_SPREAD)),
                      rng.randf_range(WISP_LIFE_MIN, WISP_LIFE_MAX)});
}

void CookTimeline::ice_tick(double dt) {
    if (ice_clock_ < 0.0) return;
    ice_clock_ += dt;
    if (ice_clock_ < tuning.ice_drop_seconds) return;
    ice_clock_ = -1.0;
    ice_ = {};
    // Pushed before age_particles runs, so the splash gets this frame's dt as well.
    splashes_.push_back(0.0);
}

void CookTimeline::age_particles(double dt, std::vector<Notice>& notices) {
    const double flight = tuning.flight();
    for (Flight& f : flights_) {
        f.age += dt;
        // The landed flag lets the splash, fill and notice happen once, while the flight itself
        // stays until its full length to finish its motion.
        if (f.landed || f.age < tuning.land_fraction * flight) continue;
        f.landed = true;
        splashes_.push_back(0.0);
        // Follows the index, not a tally of landings: the second of three pictures (index 1) fills
        // two thirds.
        fill_ = std::min(1.0f, static_cast<float>(f.index + 1) / static_cast<float>(count_));
        notices.push_back({Event::INGREDIENT_LANDED, f.index});
    }
    // Runs after the landing loop, so a flight that passes its landing and its end in one long
    // frame still lands first.
    std::erase_if(flights_, [flight](const Flight& f) { return f.age >= flight; });
    // Splashes are aged as plain numbers.
    for (double& age : splashes_) age += dt;
    std::erase_if(splashes_, [this](double age) { return age >= tuning.splash_seconds; });
    age_and_drop(puffs_, dt, [this](const Puff&) { return tuning.puff_life; });
    age_and_drop(wisps_, dt, [](const Wisp& w) { return w.life; });
}

void CookTimeline::show_word(const std::string& word) {
    word_ = word;
    // Gives a word that replaces another its full showing time.
    word_clock_ = 0.0;
}

}  // namespace game
