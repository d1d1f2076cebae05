/*
 * Runs the photo overlay: moves a viewfinder over the screen, keeps the camera anchored to it and
 * takes a picture in two steps. Keys and touches come through input(), mouse and wheel through
 * gui_input(); process() then applies held keys and places the viewfinder each frame.
 * press_shutter() fixes the rectangle and the guests and hides the controls, and a later frame
 * notice leads to grab(), which stores the photo and brings them back. Moves and zooms are refused
 * in between, so the shot keeps its framing. A capture reaches grab() only if watch_frames() was
 * connected.
 */
#include "game/ui/photo_mode.h"

#include "engine/core/canvas_item.h"
#include "engine/core/scene_tree.h"
#include "engine/render/canvas.h"
#include "engine/ui/button.h"
#include "game/progress/photo_system.h"
#include "game/sound/sfx.h"
#include "game/state/game_state.h"
#include "game/state/item_catalogue_record.h"
#include "game/state/services.h"
#include "game/ui/photo_lines.h"
#include "game/ui/shutter_button.h"
#include "game/world/camera_rig.h"
#include "game/world/toast_display.h"

#include <SDL_keycode.h>

#include <algorithm>
#include <cstdio>

namespace game {

namespace {

constexpr const char* LOG = "PhotoMode";

// The room camera as the zoom anchor sees it.
class RigCamera : public FramedCamera {
  public:
    explicit RigCamera(CameraRig& rig) : rig_(rig) {}
    float zoom() const override { return rig_.zoom(); }
    engine::Vec2 position() const override { return rig_.position(); }
    void set_position(engine::Vec2 p) override { rig_.set_position(p); }

  private:
    CameraRig& rig_;
};

// The results match the Arrow enum and index held_, so the two orders have to change together; -1
// means the key is not an arrow.
int arrow_of(int keycode) {
    switch (keycode) {
        case SDLK_LEFT:
            return 0;
        case SDLK_RIGHT:
            return 1;
        case SDLK_UP:
            return 2;
        case SDLK_DOWN:
            return 3;
        default:
            return -1;
    }
}

}  // namespace

PhotoMode::PhotoMode(Services& services, std::unique_ptr<engine::Control> layout)
    : LayoutPanel("PhotoMode", LOG, "layout"), services_(services) {
    add_to_group(GROUP);
    hide();
    // When the layout is not adopted, wire() is skipped, as it would dereference buttons that were
    // not found.
    if (!adopt_layout(std::move(layout), "no layout; photo mode stays closed")) return;
    // The overlay itself takes the drags; its buttons lie above it.
    set_mouse_filter(engine::MouseFilter::STOP);
    set_process_input(true);
    wire();
}

PhotoMode::~PhotoMode() = default;

void PhotoMode::find_parts(LayoutParts& parts) {
    parts.find(controls_, "Controls");
    parts.find(hint_, "Hint");
    parts.find(album_button_, "Controls/Row/Album");
    parts.find(zoom_out_button_, "Controls/Row/ZoomOut");
    parts.find(zoom_in_button_, "Controls/Row/ZoomIn");
    parts.find(done_button_, "Controls/Row/Done");
}

void PhotoMode::wire() {
    // The shutter sits between the zoom buttons.
    engine::Node* row = zoom_in_button_->get_parent();
    shutter_button_ = row->make_child<ShutterButton>();
    // Taking over the zoom-in button's own index places the shutter just before it.
    row->move_child(shutter_button_, zoom_in_button_->get_index());
    shutter_button_->pressed.connect(this, [this] { press_shutter(); });
    done_button_->pressed.connect(this, [this] { close(); });
    zoom_in_button_->pressed.connect(this, [this] { zoom_step(1); });
    zoom_out_button_->pressed.connect(this, [this] { zoom_step(-1); });
    album_button_->pressed.connect(this, [this] {
        // The album is looked up at each press, so it may join its group after this panel is
        // wired.
        if (!tree()) return;
        if (auto* album = tree()->first_in_group<OpenablePanel>("album_panel")) album->open();
    });
}

void PhotoMode::watch_frames(engine::Signal<>& frame_drawn) {
    frame_drawn.connect(this, [this] {
        // Each notice is passed to shutter_, whose answer decides whether this is the frame to
        // grab.
        if (shutter_.frame_drawn()) grab();
    });
}

// Searched for on each call instead of being kept, so no pointer outlives a replaced camera. Null
// outside a tree or when no such rig is found; callers test for it.
CameraRig* PhotoMode::camera() {
    if (!tree()) return nullptr;
    return dynamic_cast<CameraRig*>(tree()->root()->find_child("CameraRig", true));
}

void PhotoMode::open() {
    if (!wired()) return;
    services_.game_state().set_photo_mode(true);
    if (CameraRig* rig = camera()) rig->set_free_pan(true);
    shutter_.finish();
    // Clears what an earlier session left behind: input() ignores events while the mode is hidden,
    // so key and finger releases may have been missed. With placed_ false the next lay_out() uses
    // the starting centre again, and draw_control() paints no shade until then.
    placed_ = false;
    dragging_ = false;
    held_ = {};
    touches_.clear();
    anchor_.reset();
    flash_left_ = 0.0;
    show_chrome(true);
    show();
    set_process(true);
    queue_redraw();
}

void PhotoMode::close() {
    if (!is_open()) return;
    services_.game_state().set_photo_mode(false);
    if (CameraRig* rig = camera()) rig->set_free_pan(false);
    hide();
}

// Run each frame, so the viewfinder follows a change of screen size. The clamp comes last and on
// each call, which lets move_by() add motion without checking the edges.
void PhotoMode::lay_out() {
    const engine::Vec2 screen = size();
    size_ = ViewfinderLayout::size(screen);
    if (!placed_) {
        centre_ = ViewfinderLayout::first_centre(screen);
        placed_ = true;
    }
    centre_ = ViewfinderLayout::kept_on_screen(centre_, size_, screen);
}

void PhotoMode::process(double dt) {
    if (!is_open()) return;
    if (!shutter_.capturing()) {
        // Each held key counts as 1, so left and right together cancel to 0. Right alone for 0.016
        // s moves the centre by 520 * 0.016, about 8.3 units.
        const engine::Vec2 axes{float(held_[RIGHT]) - float(held_[LEFT]),
                                float(held_[DOWN]) - float(held_[UP])};
        if (axes != engine::Vec2{}) move_by(axes * (KEY_MOVE_SPEED * static_cast<float>(dt)));
    }
    // Has to come before the anchor follows, so that the camera is given the clamped centre and
    // not one pushed past the edge.
    lay_out();
    if (CameraRig* rig = camera()) {
        RigCamera framed(*rig);
        anchor_.follow(framed, centre_, size() * 0.5f);
    }
    if (flash_left_ > 0.0) flash_left_ = std::max(0.0, flash_left_ - dt);
    queue_redraw();
}

void PhotoMode::move_by(engine::Vec2 motion) {
    centre_ = centre_ + motion;
}

void PhotoMode::zoom_step(int direction) {
    if (shutter_.capturing()) return;
    if (CameraRig* rig = camera()) rig->nudge_zoom(direction);
}

void PhotoMode::zoom_by(float factor) {
    if (shutter_.capturing()) return;
    if (CameraRig* rig = camera()) rig->zoom_by_factor(factor);
}

// Keys and fingers reach photo mode before anything else, so the avatar and the camera's
// own zoom stay still while it shows; the album over it has them to itself.
void PhotoMode::input(const engine::InputEvent& event) {
    if (!is_open() || services_.game_state().interaction_active) return;
    if (event.type == engine::InputType::TOUCH) return touch(event);
    if (event.type != engine::InputType::KEY) return;
    if (event.pressed && event.keycode == SDLK_ESCAPE) {
        // During a capture Escape does not close the mode, yet it is still marked as handled.
        if (!shutter_.capturing()) close();
        if (tree()) tree()->set_input_as_handled();
        return;
    }
    const int arrow = arrow_of(event.keycode);
    if (arrow < 0) return;
    // Recorded during a capture too, though process() does not move then; otherwise a key released
    // meanwhile would stay held afterwards.
    held_[static_cast<size_t>(arrow)] = event.pressed;
    if (tree()) tree()->set_input_as_handled();
}

// The first finger also arrives as the mouse, which moves the viewfinder; the fingers
// themselves only zoom.
void PhotoMode::touch(const engine::InputEvent& event) {
    switch (event.touch_phase) {
        case engine::TouchPhase::PRESSED:
            touches_.press(event.touch_index, event.position);
            // A second finger ends the drag that the first one began as the mouse, so a pinch does
            // not also move the viewfinder.
            if (touches_.count() >= 2) dragging_ = false;
            break;
        case engine::TouchPhase::RELEASED:
            touches_.release(event.touch_index);
            break;
        case engine::TouchPhase::DRAG:
            if (auto factor = touches_.drag(event.touch_index, event.position)) zoom_by(*factor);
            break;
    }
}

bool PhotoMode::gui_input(const engine::InputEvent& event) {
    if (!is_open()) return false;
    // While a shot is pending the event is claimed without effect, so neither drag nor wheel
    // alters the framing.
    if (shutter_.capturing()) return true;
    switch (event.type) {
        case engine::InputType::WHEEL:
            // Only the sign counts: a wheel value of 3 zooms one step, just like 1, and a purely
            // sideways scroll does nothing.
            if (event.wheel.y != 0.0f) zoom_step(event.wheel.y > 0.0f ? 1 : -1);
            return true;
        case engine::InputType::MOUSE_BUTTON:
            // A press starts a drag only with fewer than two fingers down; a release ends it
            // whatever the finger count.
            if (event.button == engine::MOUSE_LEFT)
                dragging_ = event.pressed && touches_.count() < 2;
            return true;
        case engine::InputType::MOUSE_MOTION:
            if (dragging_ && touches_.count() < 2) move_by(event.relative);
            return true;
        default:
            return true;
    }
}

void PhotoMode::press_shutter() {
    PhotoSystem& photos = services_.photo_system();
    switch (shutter_.press(photos.is_album_full())) {
        case Shutter::Press::ignored:
            return;
        case Shutter::Press::album_full:
            toast(PhotoLines(services_).tr(PhotoLines::ALBUM_FULL));
            return;
        case Shutter::Press::started:
            break;
    }
    // The guests are read while everything still stands where the player framed it.
    shot_ = viewfinder();
    caught_ = photos.characters_in_rect(shot_);
    // gui_input() ignores the button's release during a capture, so a drag left running here would
    // go on after it.
    dragging_ = false;
    show_chrome(false);
    queue_redraw();
}

void PhotoMode::grab() {
    const Record entry = services_.photo_system().take_photo(shot_, caught_);
    // The controls return only after take_photo(), which stores part of the canvas they are drawn
    // on. This and finish() come before the failure check, so a photo that could not be saved
    // still leaves the mode usable.
    show_chrome(true);
    shutter_.finish();
    const PhotoLines lines(services_);
    if (entry.empty()) {
        toast(lines.tr(PhotoLines::NOT_SAVED));
        return;
    }
    // Set only for a stored photo; process() counts it down and draw_control() fades the white by
    // it.
    flash_left_ = FLASH_SECONDS;
    services_.sfx().play_ui("ui_click");
    toast(lines.taken(caught_));
}

void PhotoMode::show_chrome(bool shown) {
    controls_->set_visible(shown);
    hint_->set_visible(shown);
    if (!tree()) return;
    if (auto* hud = tree()->first_in_group<engine::CanvasItem>("hud")) hud->set_visible(shown);
}

// Without a tree or a toast display in the "hud" group the message is dropped.
void PhotoMode::toast(const std::string& text) {
    if (!tree()) return;
    if (auto* hud = tree()->first_in_group<ToastDisplay>("hud")) hud->flash_toast(text);
}

void PhotoMode::draw_control(engine::Canvas& canvas) {
    if (flash_left_ > 0.0) {
        // The flash fades linearly: with 0.175 s of 0.35 s left, alpha is 0.55 * 0.5 = 0.275.
        const float alpha = FLASH_ALPHA * static_cast<float>(flash_left_ / FLASH_SECONDS);
        canvas.draw_rect({{}, size()}, {1, 1, 1, alpha});
    }
    // Shade and frame are left out during a capture so that they do not end up in the photo.
    if (shutter_.capturing() || !placed_) return;
    const engine::Rect2 v = viewfinder();
    const engine::Vec2 screen = size();
    const float right = v.end().x, bottom = v.end().y;
    // The top and bottom strips take the full width and the side strips only the viewfinder's
    // height. They do not overlap, since the translucent shade would look darker where two met.
    canvas.draw_rect({0, 0, screen.x, v.position.y}, DIM);
    canvas.draw_rect({0, bottom, screen.x, screen.y - bottom}, DIM);
    canvas.draw_rect({0, v.position.y, v.position.x, v.size.y}, DIM);
    canvas.draw_rect({right, v.position.y, screen.x - right, v.size.y}, DIM);
    canvas.draw_rect(v, FRAME, false, OUTLINE_WIDTH);
    // Two marks at each corner, along its edges, into the frame.
    for (const float x : {v.position.x, right}) {
        for (const float y : {v.position.y, bottom}) {
            // Marks at the right and bottom are shifted back by their own length or width. With
            // right = 800 the horizontal mark spans 774 to 800 and the vertical one 796 to 800.
            // The exact float comparison works because x and y are copies of the values compared.
            const float mark_x = x == right ? x - CORNER_LENGTH : x;
            const float mark_y = y == bottom ? y - CORNER_LENGTH : y;
            const float edge_x = x == right ? x - CORNER_WIDTH : x;
            const float edge_y = y == bottom ? y - CORNER_WIDTH : y;
            canvas.draw_rect({mark_x, edge_y, CORNER_LENGTH, CORNER_WIDTH}, FRAME);
            canvas.draw_rect({edge_x, mark_y, CORNER_WIDTH, CORNER_LENGTH}, FRAME);
        }
    }
}

// True means the action's name was known, not that it took effect: "open" without a wired layout
// also answers true.
bool PhotoMode::automation_call(std::string_view action, std::string_view) {
    if (action == "open") {
        open();
    } else if (action == "close") {
        close();
    } else if (action == "shutter") {
        press_shutter();
    } else {
        return false;
    }
    return true;
}

std::optional<std::string> PhotoMode::automation_property(std::string_view name) const {
    if (name == "viewfinder") {
        const engine::Rect2 v = viewfinder();
        char text[96];
        std::snprintf(text, sizeof text, "%.1f,%.1f,%.1f,%.1f", v.position.x, v.position.y,
                      v.size.x, v.size.y);
        return text;
    }
    if (name == "capturing") return shutter_.capturing() ? "true" : "false";
    return LayoutPanel::automation_property(name);
}

}  // namespace game
