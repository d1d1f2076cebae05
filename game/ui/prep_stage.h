#pragma once
// The food games' surface over the station stage: it reads the stage's layout for
// PrepPlay every frame, feeds it the pointer and draws the tool and the food at the
// landing point (knife and subject, whisk and bowl, pin and dough, the pan's food) with
// the particles. The board drives it through play().

#include "engine/ui/control.h"
#include "game/ui/prep_play.h"
#include "game/ui/touch_watch.h"

#include <array>
#include <map>
#include <optional>
#include <string>

namespace game {

class CookStage;

// Where a tool picture is held (its tip, in picture pixels; a negative x: the bottom
// centre) and how far it leans (degrees). Tunable per scene.
struct ToolGrip {
    engine::Vec2 tip;
    float lean = 0.0f;
};

class PrepStage : public engine::Control {
  public:
    static constexpr float MIN_DRAW_PX = 8.0f;
    static constexpr std::array<const char*, 5> TOOL_SPRITES = {
        "assets/sprites/stations/knife.png", "assets/sprites/stations/whisk.png",
        "assets/sprites/stations/matcha_whisk.png", "assets/sprites/stations/rolling_pin.png",
        "assets/sprites/stations/dough.png"};

    explicit PrepStage(std::string name = "PrepStage", MinigamePorts ports = {});

    PrepPlay& play() { return play_; }
    const PrepPlay& play() const { return play_; }
    void set_cook_path(std::string path) { cook_path_ = std::move(path); }
    ToolGrip knife_grip{{63, 45}, -94.4f};
    ToolGrip whisk_grip{{69, 46}, -141.3f};
    ToolGrip matcha_whisk_grip{{95, 230}, -12.0f};
    ToolGrip pin_grip{{127, 169}, -10.0f};

    static constexpr const char* SCENE = "scenes/ui/prep_stage.json";
    // The tool grips of a stage loaded from the scene.
    void take_grips(const PrepStage& from);

    // False without a station stage (the games run on the last layout).
    bool measure();
    void process(double dt) override;
    void input(const engine::InputEvent& event) override;
    bool gui_input(const engine::InputEvent& event) override;
    void draw_control(engine::Canvas& canvas) override;
    // "phase", "game", "cuts", "progress", "side", "burnt", "knife" (in hundredths of the
    // subject), "speed" (the knife's).
    std::optional<std::string> automation_property(std::string_view name) const override;

  private:
    void shown_changed(bool shown);
    CookStage* cook() const;
    const engine::TextureRegion& tool(size_t index) const;
    void draw_tool(engine::Canvas& canvas, size_t index, const ToolGrip& grip, engine::Vec2 at,
                   float scale, float extra_turn = 0.0f) const;
    void draw_chop(engine::Canvas& canvas) const;
    void draw_stir(engine::Canvas& canvas) const;
    void draw_roll(engine::Canvas& canvas) const;
    void draw_fry(engine::Canvas& canvas) const;
    void draw_particles(engine::Canvas& canvas) const;

    PrepPlay play_;
    std::string cook_path_ = "../Cook";
    TouchWatch touch_;
    mutable std::array<std::optional<engine::TextureRegion>, 5> tools_;
};

// The colour of fried food at a doneness.
engine::Color doneness_colour(double doneness);

}  // namespace game
