#pragma once
// The coffee machine's steps as a plain model: beans into the grinder, grinding,
// filling and locking the handle, the pull on the temperature gauge, the extras stirred
// in, the pour into the cup, the milk steamed and poured as latte art or poured cold,
// and the ice. It scores up to four steps, drives the board's brew meter and tells the
// board what to show; CoffeeStage measures the stage for it, feeds it the pointer and
// draws it.

#include "engine/core/input_event.h"
#include "engine/render/texture.h"
#include "game/cafe/minigame_views.h"
#include "game/cafe/pour_grade.h"
#include "game/ui/coffee_points.h"
#include "game/ui/minigame_ports.h"

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace game {

enum class CoffeeStep {
    IDLE,
    BEANS_IN,
    GRIND_WAIT,
    GRINDING,
    DOSE_WAIT,
    DOSING,
    LOCK_WAIT,
    LOCKING,
    PULL_WAIT,
    COUNTDOWN,
    PULL,
    MACHINE,
    CONTAINER_OUT,
    MIX_WAIT,
    MIX_ADD,
    STIR_WAIT,
    STIR,
    CUP_POUR,
    MILK_WAIT,
    MILK_IN,
    STEAM_WAIT,
    STEAM,
    FOAM,
    ART_WAIT,
    ART,
    MILK_COLD,
    ICE_WAIT,
    ICE_DROP,
    FINISH,
    DONE,
};

class CoffeeMachine : public CoffeeStageView {
  public:
    using Step = CoffeeStep;

    static constexpr double GRIND_SECONDS = 1.5;
    static constexpr double DOSE_SECONDS = 0.7;
    static constexpr double LOCK_SECONDS = 0.6;
    static constexpr double MACHINE_SECONDS = 2.4;
    static constexpr double SLIDE_SECONDS = 0.7;
    static constexpr double CUP_POUR_SECONDS = 1.1;
    static constexpr double FOAM_SECONDS = 0.8;
    static constexpr double COLD_POUR_SECONDS = 0.9;
    static constexpr double FINISH_SECONDS = 1.2;
    static constexpr double POUR_SECONDS = 5.5;
    static constexpr double FLY_SECONDS = 0.55;
    static constexpr double FLY_STAGGER = 0.3;
    static constexpr double COUNT_TICK = 0.7;
    static constexpr double HISS_EVERY = 0.75;
    static constexpr double MAX_METER_DELTA = 0.05;
    static constexpr double PUFF_EVERY = 0.12;  // the shot's steam while the machine pulls
    static constexpr double PUFF_LIFE = 0.9;
    static constexpr double DROP_LIFE = 0.6;
    static constexpr double WORD_SECONDS = 1.3;
    static constexpr float STIR_RX = 5.0f;
    static constexpr float STROKE_CQW = 2.8f;
    static constexpr float ART_REACH_X = 9.0f;
    static constexpr float ART_REACH_Y = 5.0f;
    static constexpr float CUP_ART_SCALE = 1.9f;
    // The stir meter's full scale, radians per second.
    static constexpr double STIR_SCALE = 14.0;

    struct Flight {
        double time = 0.0;  // negative while it waits for its turn
        engine::TextureRegion picture;
        engine::Vec2 from, to;
    };
    // Steam from the spout or the wand; offsets in box units.
    struct Puff {
        double age = 0.0;
        bool spout = false;
        float offset = 0.0f, drift = 0.0f, size = 0.0f;
    };
    struct Drop {
        double age = 0.0;
        float angle = 0.0f, reach = 0.0f, rise = 0.0f;
    };
    // What the drawing reads of the machine.
    struct Progress {
        bool beans_in = false;
        double powder = 0.0;
        bool handle_filled = false;
        bool handle_locked = false;
        double container_level = 0.0;
        bool cup_filled = false;
        double milk_level = 0.0;
        bool foamed = false;
    };

    explicit CoffeeMachine(MinigamePorts ports = {});
    void set_ports(MinigamePorts ports) { ports_ = std::move(ports); }

    // --- the board's calls
    void attach_meter(BrewMeterView* meter) override { meter_ = meter; }
    void preview() override;
    void begin(const CoffeePlan& plan) override;
    void reset() override;
    void act() override;
    std::string action_label() const override;
    bool in_art() const override { return step_ == Step::ART_WAIT || step_ == Step::ART; }
    void toggle_art_hint() override { art_card_ = !art_card_; }
    void add_extras(const std::vector<engine::TextureRegion>& pictures) override;
    void add_milk(const engine::TextureRegion& picture, bool iced, bool correct) override;
    void set_bean_cue(bool on) override { bean_cue_ = on; }

    // --- the stage's calls
    // The pieces' places for the next frame and input; a fallback arrangement until given.
    void set_points(const CoffeePoints& points) { points_ = points; }
    const CoffeePoints& points() const { return points_; }
    void tick(double dt);
    // A pointer event in the stage's coordinates; true when it is consumed.
    bool input(const engine::InputEvent& event);
    // Shown and taking input: previewing or running.
    bool shown() const { return previewing_ || step_ != Step::IDLE; }
    // (shown): when the stage shows or hides itself.
    engine::Signal<bool> shown_changed;

    // --- state, read by the drawing and by tests
    Step step() const { return step_; }
    double step_clock() const { return clock_; }
    bool previewing() const { return previewing_; }
    bool bean_cue() const { return bean_cue_; }
    const std::vector<double>& scores() const { return scores_; }
    // Empty (stars 0) until the pour is graded.
    const PourGrade& art_grade() const { return art_; }
    bool art_graded() const { return art_graded_; }
    bool correct_milk() const { return correct_milk_; }
    const std::string& last_readout() const { return readout_; }
    const std::string& hint() const { return hint_; }
    double gauge() const { return gauge_; }
    int countdown() const { return count_; }
    double stir_speed() const { return stir_speed_; }
    double stir_progress() const { return stir_progress_; }
    double stir_angle() const { return stir_angle_; }
    bool stir_in_band() const;
    const std::vector<std::string>& strokes() const { return strokes_; }
    engine::Vec2 jug_position() const { return jug_; }
    double stroke_flash() const { return flash_; }
    const Progress& progress() const { return progress_; }
    const std::string& sound_word() const { return word_; }
    double word_clock() const { return word_clock_; }
    const std::vector<Flight>& flights() const { return flights_; }
    const std::vector<Puff>& puffs() const { return puffs_; }
    const std::vector<Drop>& drops() const { return drops_; }
    bool art_card() const { return art_card_; }
    const CoffeePlan& plan() const { return plan_; }

    // The step's title, prompt and hint as announced.
    struct StepTexts {
        std::string_view title, prompt, hint;
    };
    static StepTexts texts(Step step);
    // "IDLE", "BEANS_IN" … for automation.
    static std::string_view step_name(Step step);

  private:
    void clear();
    void enter(Step step);
    void announce(std::string readout, std::string hint);
    void emit_readout();
    void press(engine::Vec2 point);
    void move(engine::Vec2 point);
    void fly(engine::TextureRegion picture, engine::Vec2 from, engine::Vec2 to, double delay);
    void tick_flights(double dt);
    void tick_particles(double dt);
    bool step_ended() const;
    void leave_step();
    void tick_gauge(double dt);
    void stop_gauge();
    void feed_stir(float x);
    void tick_stir(double dt);
    void end_stir();
    void feed_art(engine::Vec2 point);
    void tick_art(double dt);
    void end_art();
    void finish_words();
    void say(std::string word);
    void hiss();
    engine::Vec2 clamp_to_art(engine::Vec2 point) const;
    std::string degrees() const;

    MinigamePorts ports_;
    BrewMeterView* meter_ = nullptr;
    CoffeePoints points_;
    bool bean_cue_ = false;
    bool previewing_ = false;

    Step step_ = Step::IDLE;
    double clock_ = 0.0;
    CoffeePlan plan_;
    std::vector<double> scores_;
    PourGrade art_{"", 0, -0.5};
    bool art_graded_ = false;
    bool correct_milk_ = true;
    std::string readout_ = "--";
    std::string hint_;
    std::string emitted_readout_, emitted_hint_;
    bool emitted_ = false;
    double gauge_ = 6.0;
    int gauge_dir_ = 1;
    int count_ = 3;

    double stir_speed_ = 0.0, stir_progress_ = 0.0, stir_in_band_time_ = 0.0, stir_play_ = 0.0;
    double stir_angle_ = 0.0;
    float stir_last_x_ = 0.0f;
    uint64_t stir_last_us_ = 0;
    bool stir_sample_ = false;
    uint64_t stir_sound_us_ = 0;
    bool stir_sounded_ = false;

    double pour_left_ = 0.0;
    std::vector<std::string> strokes_;
    engine::Vec2 accumulator_, jug_, last_pointer_;
    bool pointer_held_ = false;
    double hiss_clock_ = 0.0;

    Progress progress_;
    std::string word_;
    double word_clock_ = 0.0;
    std::vector<Flight> flights_;
    std::vector<Puff> puffs_;
    std::vector<Drop> drops_;
    bool touch_held_ = false;
    bool art_card_ = false;
    double flash_ = 1e9;
};

}  // namespace game
