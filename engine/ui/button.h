#pragma once
// A button with text and an optional icon. It fires `pressed` on the release
// of a press that began on it, and only while the pointer is still over it;
// a toggle flips first. Disabled buttons take the pointer but do nothing.

#include <string>

#include "engine/render/texture.h"
#include "engine/text/text_layout.h"
#include "engine/ui/control.h"

namespace engine {

class Button : public Control {
  public:
    explicit Button(std::string name = "Button", std::string text = {});
    const char* theme_type_name() const override { return "Button"; }

    void set_text(std::string text);
    const std::string& text() const { return text_; }
    const std::string& shown_text() const { return shown_; }
    void set_auto_translate(bool on);
    bool auto_translate() const { return auto_translate_; }
    void set_icon(TextureRegion icon);
    const TextureRegion& icon() const { return icon_; }
    // The icon by content path, loaded through the Gui's texture cache.
    void set_icon_path(std::string path);
    const std::string& icon_path() const { return icon_path_; }
    void set_align(TextAlign a);
    TextAlign align() const { return align_; }
    // Breaks the text into lines that fit the button's width; the button then asks
    // for no width of its own for the text, only for the height of its lines.
    void set_autowrap(bool on);
    bool autowrap() const { return autowrap_; }

    void set_disabled(bool on);
    bool is_disabled() const { return disabled_; }
    void set_toggle_mode(bool on);
    bool toggle_mode() const { return toggle_mode_; }
    // The toggle state; `set_pressed` announces it through `toggled`.
    bool is_pressed() const { return on_; }
    void set_pressed(bool on);
    void set_pressed_no_signal(bool on);
    // Held down by the pointer right now.
    bool is_held() const { return held_; }
    // What the text is drawn in now: the state's theme colour, or the colour override
    // unless the button is disabled.
    Color text_color() const;
    // Runs the button as a click would (keyboard activation, scripts).
    void activate();

    Vec2 get_minimum_size() const override;
    bool gui_input(const InputEvent& event) override;
    void press_cancelled() override;
    void hover_changed(bool hovered) override;
    void draw_control(Canvas& canvas) override;
    void translation_changed() override;
    void theme_changed() override;

    std::string automation_text() const override { return shown_; }
    std::optional<std::string> automation_property(std::string_view name) const override;

    Signal<> pressed;
    Signal<bool> toggled;
    Signal<> button_down;
    Signal<> button_up;

  protected:
    void enter_tree() override;
    // The theme style name for the present state.
    const char* state_style() const;
    const char* state_color() const;

  private:
    void rebuild();
    void announce_down();
    const TextLayout& text_layout() const;
    Vec2 icon_size() const;
    // The width left for the text inside a button this wide.
    float text_width(float button_width) const;

    std::string text_;
    std::string shown_;
    bool auto_translate_ = true;
    TextureRegion icon_;
    std::string icon_path_;
    TextAlign align_ = TextAlign::CENTER;
    bool disabled_ = false;
    bool autowrap_ = false;
    bool toggle_mode_ = false;
    bool on_ = false;
    bool held_ = false;
    bool inside_ = false;
    mutable TextLayout layout_;
    mutable bool text_dirty_ = true;
    mutable float layout_width_ = 0.0f;
};

}  // namespace engine
