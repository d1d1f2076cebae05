#pragma once
// A plain station stage for the order board until CookStage takes its place: the
// backdrop and the appliance at whole fractions of their size, the ingredients dropping
// in on the stage's schedule, the cooking for its time, the ice and the dish. It keeps
// the stage's timings and signals exactly; its pictures do not move beyond a fall.

#include "engine/ui/control.h"
#include "game/cafe/station_stage_view.h"

#include <array>
#include <string>
#include <utility>
#include <vector>

namespace game {

class PlainStationStage : public engine::Control, public StationStageView {
  public:
    enum class Phase { IDLE, ADDING, TIMING, COOKING, DONE };

    static constexpr double DROP_STAGGER = 0.38;
    static constexpr double DROP_FLIGHT = 0.7;
    static constexpr double LAND_FRACTION = 0.86;
    static constexpr double COOK_SECONDS = 2.4;
    static constexpr double ICE_DROP_SECONDS = 0.5;
    static constexpr const char* STATION_DIR = "assets/sprites/stations/";
    static constexpr const char* BACKDROP = "assets/sprites/stations/stage.png";

    // (station, cooking sound, sound word), in the stage's table.
    struct StationSound {
        const char* station;
        const char* sound;
        const char* word;
    };
    static constexpr std::array<StationSound, 11> SOUNDS = {{
        {"pot", "cook_bubble", "BLUB BLUB!"},
        {"kettle", "cook_whistle", "FWEEEE!"},
        {"pan", "cook_sizzle", "SIZZLE!"},
        {"oven", "cook_rumble", "POOF!"},
        {"espresso", "cook_hiss", "PSSHHH!"},
        {"blender", "cook_whirr", "WHIRRRR!"},
        {"cutting_board", "cook_chop", "CHOP CHOP!"},
        {"mixing_bowl", "cook_stir", "SWISH SWISH!"},
        {"toaster", "cook_toast", "TICK... POP!"},
        {"matcha", "cook_stir", "SHAKA SHAKA!"},
        {"steamer", "cook_hiss", "HISSSS!"},
    }};

    explicit PlainStationStage(std::string name = "Stage");

    void configure(std::string_view station, engine::Color tint, bool hot) override;
    void set_appliance_hidden(bool hidden) override;
    bool appliance_hidden() const override { return appliance_hidden_; }
    void reset() override;
    void add_ingredients(const std::vector<engine::TextureRegion>& pictures) override;
    void begin_timing() override;
    void cook(const std::string& station_word, const std::string& result_word) override;
    std::string cook_sound() const override;
    std::string station_word() const override;
    void serve_dish(const engine::TextureRegion& picture) override;
    engine::TextureRegion burnt_dish(const std::string& picture_path) override;
    void drop_ice(const engine::TextureRegion& picture) override;
    double ice_drop_seconds() const override { return ICE_DROP_SECONDS; }

    Phase phase() const { return phase_; }
    const std::string& station() const { return station_; }

    void process(double dt) override;
    void draw_control(engine::Canvas& canvas) override;
    std::optional<std::string> automation_property(std::string_view name) const override;

  private:
    struct Flight {
        double age = 0.0;
        engine::TextureRegion picture;
        int index = 0;
        bool landed = false;
    };

    const StationSound& sound_row() const;
    engine::TextureRegion station_picture(const std::string& path) const;
    // The backdrop's rectangle and the appliance box's bottom centre, in the stage's pixels.
    engine::Rect2 stage_rect(const engine::TextureRegion& backdrop) const;

    Phase phase_ = Phase::IDLE;
    std::string station_ = "pot";
    bool hot_ = true;
    bool appliance_hidden_ = false;
    std::vector<std::pair<double, engine::TextureRegion>> schedule_;
    std::vector<Flight> flights_;
    double adding_clock_ = 0.0;
    double cook_clock_ = 0.0;
    engine::TextureRegion dish_;
    bool dish_shown_ = false;
    engine::TextureRegion ice_;
    double ice_clock_ = -1.0;
};

}  // namespace game
