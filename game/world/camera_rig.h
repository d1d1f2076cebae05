#pragma once
// The game screen's one camera, a sibling of the world's "CurrentScene": it follows the
// shown room's avatar, keeps the view on the room, frames the room for landscape and
// portrait screens, and zooms by wheel, keys and two-finger pinch. Photo mode pans it
// freely, without following or limits.

#include "engine/core/automatable.h"
#include "engine/render/camera_2d.h"
#include "game/world/camera_framing.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace game {

class Player;
class Services;

class CameraRig : public engine::Camera2D, public engine::Automatable {
  public:
    // Where a camera that lost its way goes back to: the middle of the rooms' canvas.
    static constexpr engine::Vec2 RECOVERY_POINT{640.0f, 360.0f};
    static constexpr engine::Rect2 DEFAULT_ROOM{0.0f, 0.0f, 1280.0f, 720.0f};
    static constexpr float FREE_LIMIT = 1000000.0f;
    // Above this time scale (the day's catch-up) the view jumps instead of easing.
    static constexpr double CATCHUP_SCALE = 1.01;
    static constexpr float ZOOM_SNAP = 0.001f;

    explicit CameraRig(std::string name = "CameraRig");
    ~CameraRig() override;

    // Tunables; zoom is a magnification.
    ZoomLimits zoom_limits;
    float zoom_step = 0.15f;
    float zoom_lerp_speed = 10.0f;

    void set_free_pan(bool on);
    bool is_free_panning() const { return free_pan_; }
    void nudge_zoom(int direction);
    void zoom_by_factor(float factor);

    float target_zoom() const { return target_zoom_; }
    // The zoom range allowed on the present screen.
    std::pair<float, float> zoom_range() const { return {low_, high_}; }
    // The room's rectangle, read from the limits the scene gave the camera.
    engine::Rect2 room() const { return room_; }
    // The avatar followed last frame, if it is still there.
    Player* followed() const;

    engine::Rect2 automation_rect() const override { return {}; }
    // "zoom", "target_zoom", "zoom_range" (low,high), "portrait", "free_pan".
    std::optional<std::string> automation_property(std::string_view name) const override;

    void process(double dt) override;
    // Touches, for the pinch.
    void input(const engine::InputEvent& event) override;
    // The wheel and the zoom keys.
    void unhandled_input(const engine::InputEvent& event) override;

  protected:
    void ready() override;

  private:
    void frame_screen();
    void apply_limits();
    void ease_zoom(double dt);
    void follow();
    Player* shown_avatar() const;
    void set_target_zoom(float zoom);
    bool input_ignored() const;
    void track_touch(const engine::InputEvent& event);

    Services* services_ = nullptr;
    engine::Rect2 room_ = DEFAULT_ROOM;
    float target_zoom_ = 1.0f;
    float low_ = 1.0f;
    float high_ = 3.0f;
    bool portrait_ = false;
    bool free_pan_ = false;
    float saved_zoom_ = 1.0f;
    bool saved_smoothing_ = false;
    // Touch index and where it is, in the order the touches went down.
    std::vector<std::pair<int, engine::Vec2>> touches_;
    float pinch_distance_ = -1.0f;
    Player* followed_ = nullptr;
    std::weak_ptr<void> followed_life_;
};

}  // namespace game
