#pragma once
// The four food games as a plain model: chop (cut on the marks as the knife sweeps),
// stir and roll (keep a steady pace), fry (flip when golden, serve when the second side
// is). It reads the station stage's layout through PrepLayout, drives the board's brew
// meter, tells the board its readout and at the end one accuracy and whether the dish
// burnt. PrepStage feeds it the frames and the pointer and draws it.

#include "engine/core/input_event.h"
#include "engine/render/texture.h"
#include "game/cafe/minigame_views.h"
#include "game/ui/minigame_ports.h"

#include <string>
#include <string_view>
#include <vector>

namespace game {

// What the games read of the station stage, in the surface's pixels.
struct PrepLayout {
    float unit = 8.0f;  // pixels per box unit
    engine::Vec2 landing;
    float art_scale = 1.0f;
    std::string station;
    engine::Vec2 surface;  // the surface's size
};

struct ChopCut {
    double u = 0.0;
    double target = 0.0;
    double err = 0.0;
    std::string grade;
};

// A bowl of the stir game, in box units.
struct StirBowl {
    float drop = 1.5f, half_x = 5.4f, half_y = 1.5f;
};

class PrepPlay : public PrepStageView {
  public:
    enum class Phase { IDLE, PLAY, SCORING, DONE };

    static constexpr double SCORING_SECONDS = 0.26;
    static constexpr double SWING_SECONDS = 0.22;
    static constexpr double FLIP_SECONDS = 0.5;
    static constexpr double SWIPE_FRACTION = 0.1;
    static constexpr float SWIPE_MIN_PX = 24.0f;
    static constexpr double KNIFE_OVERRUN = 0.06;
    static constexpr float PIN_OVERRUN = 1.6f;
    static constexpr double SPARK_LIFE = 0.6, RIPPLE_LIFE = 0.7, DROP_LIFE = 0.6, SIZZLE_LIFE = 0.9;
    static constexpr double STIR_SCALE = 14.0;  // the meters' full scale
    static constexpr double ROLL_SCALE = 4.5;
    static constexpr double FRY_BURN_OUT = 1.5;  // a side past this ends the game

    enum class Kind { SPARK, RIPPLE, DROP, PUFF, SIZZLE };
    // A short-lived mark; its place in box units from the landing point.
    struct Particle {
        Kind kind = Kind::SPARK;
        double age = 0.0, life = 0.0;
        engine::Vec2 at, velocity;
    };

    explicit PrepPlay(MinigamePorts ports = {});
    void set_ports(MinigamePorts ports) { ports_ = std::move(ports); }

    // The game a station plays, if any.
    static bool plays(std::string_view station);
    static StirBowl bowl(std::string_view station);

    // --- the board's calls
    void attach_meter(BrewMeterView* meter) override { meter_ = meter; }
    void reset() override;
    void preview(const std::string& game, const PrepParams& params) override;
    void begin(const std::string& game, const PrepParams& params, engine::Color tint,
               const engine::TextureRegion& subject) override;
    void act() override;
    std::string action_label() const override;

    // --- the stage's calls
    void set_layout(const PrepLayout& layout) { layout_ = layout; }
    const PrepLayout& layout() const { return layout_; }
    void tick(double dt);
    // A pointer event in the surface's pixels; true when it is consumed.
    bool input(const engine::InputEvent& event);
    // (shown): the surface shows or hides itself.
    engine::Signal<bool> shown_changed;
    bool shown() const;
    // Frame updates run.
    bool running() const { return phase_ == Phase::PLAY || phase_ == Phase::SCORING; }

    // --- state, read by the drawing and by tests
    Phase phase() const { return phase_; }
    const std::string& game() const { return game_; }
    const PrepParams& params() const { return params_; }
    engine::Color tint() const { return tint_; }
    const engine::TextureRegion& subject() const { return subject_; }
    double knife() const { return knife_; }
    int knife_dir() const { return knife_dir_; }
    const std::vector<double>& marks() const { return marks_; }
    // The grade of the cut that claimed each mark, "pending" before.
    std::vector<std::string> mark_states() const;
    const std::vector<ChopCut>& cuts() const { return cuts_; }
    double swing() const { return swing_; }  // negative while the knife rests
    double speed() const { return speed_; }
    double progress() const { return progress_; }
    double play_time() const { return play_; }
    bool in_band() const;
    double stir_angle() const { return angle_; }
    double whisk() const { return whisk_; }
    double pin() const { return pin_; }
    // The dough's half-axes at the current progress, in box units.
    engine::Vec2 dough() const;
    double side(int i) const { return sides_[i]; }
    int current_side() const { return current_; }
    double flip() const { return flip_; }  // negative while no flip runs
    bool burnt() const { return burnt_; }
    bool touch_hints() const { return touch_hints_; }
    const std::vector<Particle>& particles() const { return particles_; }
    // The accuracy the game would give now.
    double accuracy() const;
    const std::string& readout() const { return readout_; }
    const std::string& hint() const { return hint_; }

  private:
    void clear(const std::string& game, const PrepParams& params);
    void lay_marks();
    void end_play();
    void refresh();
    void tell(bool again);
    void tick_chop(double dt);
    void cut();
    void feed(engine::Vec2 point, bool sample);
    void tick_pace(double dt);
    void tick_fry(double dt);
    void fry_act();
    void spawn(Kind kind, double life, engine::Vec2 at, engine::Vec2 velocity);
    void check_swipe(engine::Vec2 point);
    bool pace_game() const { return game_ == "stir" || game_ == "roll"; }
    float pace_span() const;
    double bar(double doneness) const;

    MinigamePorts ports_;
    BrewMeterView* meter_ = nullptr;
    PrepLayout layout_;
    Phase phase_ = Phase::IDLE;
    std::string game_;
    PrepParams params_;
    engine::Color tint_;
    engine::TextureRegion subject_;

    double knife_ = -KNIFE_OVERRUN;
    int knife_dir_ = 1;
    std::vector<double> marks_;
    std::vector<bool> claimed_;
    std::vector<ChopCut> cuts_;
    std::vector<int> claimed_by_;  // the cut of each mark, -1 before
    double swing_ = -1.0;

    double speed_ = 0.0, progress_ = 0.0, in_band_ = 0.0, play_ = 0.0;
    engine::Vec2 last_point_;
    uint64_t last_us_ = 0;
    bool point_known_ = false;
    uint64_t sound_us_ = 0;
    bool sounded_ = false;
    double angle_ = 0.0, whisk_ = 0.0, pin_ = 0.5;
    double ripple_clock_ = 0.0;

    double sides_[2] = {0.0, 0.0};
    int current_ = 0;
    double flip_ = -1.0;
    bool burnt_ = false;
    double sizzle_clock_ = 0.0;

    double scoring_ = 0.0;
    bool touch_held_ = false;
    engine::Vec2 swipe_start_;
    bool swipe_armed_ = false;
    bool touch_hints_ = false;
    std::vector<Particle> particles_;
    std::string readout_, hint_;
    std::string told_readout_, told_hint_;
    bool told_ = false;
    bool shown_ = false;
};

}  // namespace game
