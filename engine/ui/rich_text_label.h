#pragma once
// A word-wrapped text with [b], [i] and [color=#rrggbb] markup that reports
// the height of its laid-out content and scrolls to an offset (by the wheel
// too). With `fit_content` its minimum height is the content's.

#include <string>

#include "engine/text/rich_text.h"
#include "engine/ui/control.h"

namespace engine {

class RichTextLabel : public Control {
  public:
    explicit RichTextLabel(std::string name = "RichTextLabel");
    const char* theme_type_name() const override { return "RichTextLabel"; }

    void set_text(std::string markup);
    const std::string& text() const { return text_; }
    void set_auto_translate(bool on);
    bool auto_translate() const { return auto_translate_; }
    void set_fit_content(bool on);
    bool fit_content() const { return fit_content_; }

    float content_height() const;
    void set_scroll_offset(float y);
    float scroll_offset() const { return box_.scroll_offset(); }
    float max_scroll() const;

    Vec2 get_minimum_size() const override;
    bool gui_input(const InputEvent& event) override;
    void draw_control(Canvas& canvas) override;
    void translation_changed() override { rebuild(); }
    void theme_changed() override;

    std::string automation_text() const override;

  private:
    void rebuild();
    void sync_box() const;

    std::string text_;
    bool auto_translate_ = true;
    bool fit_content_ = false;
    mutable RichTextBox box_;
};

}  // namespace engine
