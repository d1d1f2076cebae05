#pragma once
// What the station stage shows over time, as data: the ingredients scheduled, flying
// and landing, the cooking with its puffs and sound words, the falling ice, the dish
// with its steam, and the splash rings. Advanced by frame time; the stage draws it and
// announces what it reports.

#include "engine/render/texture.h"
#include "game/cafe/stations.h"

#include <string>
#include <vector>

namespace engine {
class Rng;
}

namespace game {

enum class CookPhase { IDLE, ADDING, TIMING, COOKING, DONE };

// The stage's tunable fields, in seconds unless named otherwise.
struct CookTuning {
    static constexpr const char* DROP = "drop";
    static constexpr const char* TOSS = "toss";

    std::string entry_style = DROP;  // or TOSS: thrown in from the left
    double drop_stagger = 0.38;
    double drop_flight = 0.7;
    double toss_stagger = 0.3;
    double toss_flight = 0.78;
    double land_fraction = 0.86;  // share of the flight at which an ingredient lands
    double splash_seconds = 0.5;
    double cook_seconds = 2.4;
    double puff_interval = 0.105;
    double puff_life = 1.3;
    int max_puffs = 23;
    double dish_pop_seconds = 0.62;
    double ice_drop_seconds = 0.5;
    double word_seconds = 1.3;
    int steam_count = 5;
    double steam_interval = 0.42;

    bool tossed() const { return entry_style == TOSS; }
    double stagger() const { return tossed() ? toss_stagger : drop_stagger; }
    double flight() const { return tossed() ? toss_flight : drop_flight; }
};

class CookTimeline {
  public:
    // Cook clock readings at which the two words show.
    static constexpr double STATION_WORD_AT = 0.26;
    static constexpr double RESULT_WORD_AT = 1.65;

    struct Flight {
        double age = 0.0;
        engine::TextureRegion picture;  // invalid: flies unseen
        int index = 0;
        bool landed = false;
    };
    struct Puff {
        double age = 0.0;
        float x = 0.0f;  // box units
        engine::Vec2 drift;
        float size = 0.0f;  // diameter, box units
        float tone = 0.0f;  // 0 to 1: cream, white, soot
    };
    struct Wisp {
        double age = 0.0;
        float x = 0.0f;  // stage units from the dish's centre
        double life = 0.0;
    };
    enum class Event { INGREDIENT_LANDED, INGREDIENTS_DONE, COOK_FINISHED };
    struct Notice {
        Event event;
        int index = 0;
    };

    CookTuning tuning;

    // The station whose vent the puffs rise from; the hot flag steams the dish.
    void set_order(const StationFacts& station, bool hot);
    // Back to IDLE with everything cleared, frame updates stopped.
    void reset();
    // True when the list is empty: the adding is over at once and nothing flies.
    bool add_ingredients(const std::vector<engine::TextureRegion>& pictures);
    void begin_timing();
    // Untranslated words; the result word may be empty.
    void cook(std::string station_word, std::string result_word);
    void serve_dish(engine::TextureRegion dish);
    void drop_ice(engine::TextureRegion ice);

    // One frame; what happened, in order, is appended to `notices`.
    void advance(double dt, engine::Rng& rng, std::vector<Notice>& notices);

    CookPhase phase() const { return phase_; }
    // Frame updates are wanted (from the first animating call until a reset).
    bool running() const { return running_; }
    float fill() const { return fill_; }
    double cook_clock() const { return cook_clock_; }
    const std::vector<Flight>& flights() const { return flights_; }
    const std::vector<double>& splashes() const { return splashes_; }  // ages
    const std::vector<Puff>& puffs() const { return puffs_; }
    int puffs_started() const { return puffs_started_; }
    const std::vector<Wisp>& wisps() const { return wisps_; }
    // The sound word showing (untranslated), or "".
    const std::string& word() const { return word_; }
    double word_clock() const { return word_clock_; }
    bool dish_shown() const { return dish_shown_; }
    const engine::TextureRegion& dish() const { return dish_; }
    double dish_clock() const { return dish_clock_; }
    // Negative while no ice falls.
    double ice_clock() const { return ice_clock_; }
    const engine::TextureRegion& ice() const { return ice_; }

  private:
    struct Scheduled {
        double at;
        engine::TextureRegion picture;
        int index;
    };

    void adding_tick(double dt, std::vector<Notice>& notices);
    void cooking_tick(double dt, engine::Rng& rng, std::vector<Notice>& notices);
    void steam_tick(double dt, engine::Rng& rng);
    void ice_tick(double dt);
    void age_particles(double dt, std::vector<Notice>& notices);
    void show_word(const std::string& word);

    const StationFacts* station_ = &station_facts(DEFAULT_STATION);
    bool hot_ = true;
    CookPhase phase_ = CookPhase::IDLE;
    bool running_ = false;

    std::vector<Scheduled> schedule_;  // in order of start
    std::vector<Flight> flights_;
    double adding_clock_ = 0.0;
    int count_ = 0;
    float fill_ = 0.0f;

    double cook_clock_ = 0.0;
    double puff_clock_ = 0.0;
    int puffs_started_ = 0;
    std::string station_word_, result_word_;
    bool station_said_ = false, result_said_ = false;

    std::string word_;
    double word_clock_ = 0.0;

    bool dish_shown_ = false;
    engine::TextureRegion dish_;
    double dish_clock_ = 0.0;
    int wisps_started_ = 0;

    engine::TextureRegion ice_;
    double ice_clock_ = -1.0;

    std::vector<double> splashes_;
    std::vector<Puff> puffs_;
    std::vector<Wisp> wisps_;
};

}  // namespace game
