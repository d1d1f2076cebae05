#pragma once
// The controls' side of the scene tree: routes input to controls (modal
// layers first, then topmost first, by mouse filter), keeps the focus, the
// hovered and the pressed control, shows tooltips, holds the theme, the
// translation hook and the text measurer, and brings layouts up to date once
// a frame. One per tree, a child of the root; controls find it by its group.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/node.h"
#include "engine/core/signal.h"
#include "engine/ui/control.h"
#include "engine/ui/theme.h"
#include "engine/ui/translation.h"

namespace engine {

class TextEngine;
class TextMeasurer;
class TextureCache;
class ModalLayer;
class Label;
class PanelContainer;
class CanvasLayer;

class Gui : public Node {
  public:
    static constexpr const char* GROUP = "gui";
    // Seconds the pointer rests on a control before its tooltip shows.
    static constexpr double TOOLTIP_DELAY = 0.6;
    // Pointer travel that ends a tooltip.
    static constexpr float TOOLTIP_MOVE_OUT = 6.0f;
    static constexpr int TOOLTIP_LAYER = 128;

    Gui();
    ~Gui() override;

    // --- services, owned elsewhere (the app); each may be null
    void set_theme(std::shared_ptr<Theme> theme);
    const Theme& theme() const { return *theme_; }
    void set_translation(Translation* translation);
    Translation* translation() const { return translation_; }
    void set_measurer(TextMeasurer* measurer);
    TextMeasurer* measurer() const { return measurer_; }
    void set_text_engine(TextEngine* engine) { text_engine_ = engine; }
    TextEngine* text_engine() const { return text_engine_; }
    void set_textures(TextureCache* textures) { textures_ = textures; }
    TextureCache* textures() const { return textures_; }
    // The platform's clipboard for text fields; unset, it reads empty and takes nothing.
    void set_clipboard(std::function<std::string()> read,
                       std::function<bool(const std::string&)> write);
    std::string clipboard_text() const { return clipboard_read_ ? clipboard_read_() : ""; }
    bool set_clipboard_text(const std::string& text) const {
        return clipboard_write_ && clipboard_write_(text);
    }

    // The canvas size top-level controls anchor in; a change re-lays them out.
    void set_canvas_size(Vec2 size);
    Vec2 canvas_size() const { return canvas_size_; }

    // Lays out every invalidated control now (also done every frame).
    void update_layout();

    // --- input: the controls' phase of the scene tree's dispatch
    bool handle_input(InputEvent& event);
    // The control under a canvas point that would take the pointer, or null.
    Control* control_at(Vec2 canvas_point);

    Control* focus_owner() const { return focus_; }
    Control* hovered() const { return hovered_; }
    // The control holding the pointer between a press and its release.
    Control* pointer_owner() const { return pressed_; }
    // `shown`: the focus ring is drawn (keys and code); a press focuses quietly.
    void set_focus(Control* control, bool shown = true);
    bool focus_shown() const { return focus_ && focus_shown_; }
    // Moves the focus to the next (or previous) control that takes it by keyboard.
    void focus_next(bool backwards = false);
    // Moves the focus to the nearest such control in a direction.
    void focus_towards(Vec2 direction);
    // The pointer owner loses its press (to `taker`, which receives the rest of the drag).
    void cancel_press(Control* taker);

    // Modal layers register while they are shown.
    void push_modal(ModalLayer* layer);
    void remove_modal(ModalLayer* layer);
    // The topmost shown modal layer, or null.
    ModalLayer* top_modal() const;

    CursorShape cursor() const { return cursor_; }
    const Control* tooltip_panel() const;
    std::string tooltip_shown() const;

    // The pointer's last canvas position.
    Vec2 pointer_position() const { return pointer_; }

    Signal<CursorShape> cursor_changed;
    // Every button's press (pointer down) and activation: the click sound and
    // the list tap test listen here once instead of on each button.
    Signal<Control*> button_down;
    Signal<Control*> button_activated;
    // A text field took (true) or gave up the focus, with its canvas rect: the
    // app starts or stops the platform's text input there, so an input
    // method's candidate window opens beside the field.
    Signal<bool, Rect2> text_input_wanted;

    void process(double dt) override;

    // --- for controls
    void control_entered(Control* c);
    void control_exited(Control* c);

  protected:
    void enter_tree() override;
    void exit_tree() override;

  private:
    struct Hit {
        Control* control = nullptr;
    };

    bool pointer_event(InputEvent& event);
    bool key_event(InputEvent& event);
    bool navigation_key(const InputEvent& event);
    // Offers the event to `target` and then up its parents while they pass.
    bool deliver(Control* target, const InputEvent& event, bool& stopped);
    InputEvent localised(const InputEvent& event, const Control* c) const;
    Control* hit(Control* c, Vec2 canvas_point);
    std::vector<Control*> roots_in_order();
    bool accepts_input(const Control* c) const;
    bool in_scope(const Control* c) const;
    void set_hovered(Control* c);
    void update_cursor();
    void update_tooltip(double dt);
    void hide_tooltip();
    void collect_focusable(Node* n, std::vector<Control*>& out);
    void focus_by_keyboard(Control* c);
    void translation_changed();
    void propagate(Node* n, void (Control::*fn)());

    std::shared_ptr<Theme> theme_;
    Translation* translation_ = nullptr;
    ScopedConnection translation_link_;
    TextMeasurer* measurer_ = nullptr;
    TextEngine* text_engine_ = nullptr;
    TextureCache* textures_ = nullptr;
    std::function<std::string()> clipboard_read_;
    std::function<bool(const std::string&)> clipboard_write_;
    Vec2 canvas_size_{1280, 720};

    std::vector<Control*> roots_;
    std::vector<ModalLayer*> modals_;
    Control* focus_ = nullptr;
    bool focus_shown_ = true;
    Control* hovered_ = nullptr;
    Control* pressed_ = nullptr;
    int pressed_button_ = 0;
    Vec2 pointer_;
    CursorShape cursor_ = CursorShape::ARROW;

    CanvasLayer* tooltip_layer_ = nullptr;
    PanelContainer* tooltip_ = nullptr;
    Label* tooltip_label_ = nullptr;
    Control* tooltip_for_ = nullptr;
    double hover_time_ = 0;
    Vec2 tooltip_anchor_;
};

}  // namespace engine
