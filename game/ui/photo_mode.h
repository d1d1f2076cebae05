#pragma once
// Photo mode: the world stays on screen, shaded outside a movable 4:3 viewfinder; the
// player frames a shot with the arrow keys, a drag, the wheel, a pinch and the zoom
// buttons, and the shutter stores the framed part of the canvas as a photo naming the
// guests caught in it. Built over "scenes/ui/photo_mode.json"; joins "photo_mode" and
// starts hidden. It stops the day through `photo_mode`, not `interaction_active`.

#include "engine/core/signal.h"
#include "game/ui/layout_panel.h"
#include "game/ui/pinch_touches.h"
#include "game/ui/shutter.h"
#include "game/ui/viewfinder.h"
#include "game/world/openable_panel.h"

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class Button;
}  // namespace engine

namespace game {

class CameraRig;
class Services;

class PhotoMode : public LayoutPanel, public OpenablePanel {
  public:
    static constexpr const char* LAYOUT_PATH = "scenes/ui/photo_mode.json";
    static constexpr const char* GROUP = "photo_mode";
    static constexpr engine::Color DIM{0.06f, 0.05f, 0.04f, 0.72f};
    static constexpr engine::Color FRAME{0.98f, 0.96f, 0.9f, 0.95f};
    static constexpr float KEY_MOVE_SPEED = 520.0f;
    static constexpr float OUTLINE_WIDTH = 2.0f;
    static constexpr float CORNER_LENGTH = 26.0f;
    static constexpr float CORNER_WIDTH = 4.0f;
    static constexpr float FLASH_ALPHA = 0.55f;
    static constexpr double FLASH_SECONDS = 0.35;

    PhotoMode(Services& services, std::unique_ptr<engine::Control> layout);
    ~PhotoMode() override;

    void open() override;
    void close();
    bool is_open() const { return is_visible(); }
    void press_shutter();
    // The app's notice of each drawn frame, which the shutter waits on.
    void watch_frames(engine::Signal<>& frame_drawn);

    // On the canvas.
    engine::Rect2 viewfinder() const { return ViewfinderLayout::rect(centre_, size_); }
    bool capturing() const { return shutter_.capturing(); }

    bool gui_input(const engine::InputEvent& event) override;
    void input(const engine::InputEvent& event) override;
    void process(double dt) override;
    void draw_control(engine::Canvas& canvas) override;

    // "open", "close", "shutter"; "viewfinder" (x,y,w,h), "capturing".
    bool automation_call(std::string_view action, std::string_view argument) override;
    std::optional<std::string> automation_property(std::string_view name) const override;

  private:
    enum Arrow { LEFT, RIGHT, UP, DOWN };

    void find_parts(LayoutParts& parts) override;
    void wire();
    void lay_out();
    void touch(const engine::InputEvent& event);
    void move_by(engine::Vec2 motion);
    void zoom_step(int direction);
    void zoom_by(float factor);
    void grab();
    void show_chrome(bool shown);
    void toast(const std::string& text);
    CameraRig* camera();

    Services& services_;
    engine::Control* controls_ = nullptr;
    engine::Control* hint_ = nullptr;
    engine::Button* shutter_button_ = nullptr;
    engine::Button* album_button_ = nullptr;
    engine::Button* done_button_ = nullptr;
    engine::Button* zoom_in_button_ = nullptr;
    engine::Button* zoom_out_button_ = nullptr;

    engine::Vec2 centre_;
    engine::Vec2 size_;
    bool placed_ = false;
    bool dragging_ = false;
    std::array<bool, 4> held_{};
    PinchTouches touches_;
    ZoomAnchor anchor_;
    Shutter shutter_;
    engine::Rect2 shot_;
    std::vector<std::string> caught_;
    double flash_left_ = 0.0;
};

}  // namespace game
