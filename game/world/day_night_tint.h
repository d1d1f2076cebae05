#pragma once
// The room's time of day: placed in a room scene, it tints everything drawn on the
// room's layer by the in-game hour, scales the room's lamps and morning lamps, and
// cross-fades its day and night backdrops. It keeps no story state of its own.

#include "engine/render/screen_tint.h"
#include "game/world/day_night_curve.h"

#include <memory>
#include <string>
#include <vector>

namespace engine {
class PointLight;
}

namespace game {

class GameState;

class DayNightTint : public engine::ScreenTint {
  public:
    explicit DayNightTint(std::string name = "DayNightTint");

    DayNightCurve curve;
    // Holders whose point-light children are scaled, relative to this node; "" for none.
    std::string lights_path;
    std::string morning_lights_path;
    // Lamps may also join these groups; only members inside this node's room count.
    std::string lights_group = "lamps";
    std::string morning_lights_group = "morning_lamps";
    // Pictures cross-faded by the lamp factor; "" for none.
    std::string day_backdrop_path;
    std::string night_backdrop_path;

    // Where the hour comes from; when none is given, the tree's services are asked.
    void set_game_state(const GameState* state) { state_ = state; }

    // Colours the room, scales the lamps and fades the backdrops for the hour.
    void apply(double hour);
    double lamp_factor() const { return lamp_factor_; }
    double morning_factor() const { return morning_factor_; }

    void process(double dt) override;

  protected:
    void ready() override;

  private:
    // A lamp and its brightness when this tint first saw it; the token tells a freed
    // lamp from a new one that took its address.
    struct Lamp {
        engine::PointLight* light;
        std::weak_ptr<void> life;
        float base;
    };

    void scale_lamps(std::vector<Lamp>& lamps, const std::string& path, const std::string& group,
                     double factor);
    std::vector<engine::PointLight*> find_lamps(const std::string& path,
                                                const std::string& group) const;
    void fade_backdrop(const std::string& path, double opacity);

    const GameState* state_ = nullptr;
    std::vector<Lamp> lamps_;
    std::vector<Lamp> morning_lamps_;
    double lamp_factor_ = 0.0;
    double morning_factor_ = 0.0;
};

}  // namespace game
