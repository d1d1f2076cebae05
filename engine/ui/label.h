#pragma once
// One text in the theme's font: aligned, optionally word-wrapped, cut to a
// number of lines with an ellipsis. It translates its text itself and
// shows the new language when the translation changes.

#include <string>

#include "engine/text/text_layout.h"
#include "engine/ui/control.h"

namespace engine {

enum class VAlign { TOP, CENTER, BOTTOM };

class Label : public Control {
  public:
    explicit Label(std::string name = "Label", std::string text = {});
    const char* theme_type_name() const override { return "Label"; }

    // The source text; what shows is its translation.
    void set_text(std::string text);
    const std::string& text() const { return text_; }
    const std::string& shown_text() const { return shown_; }
    // Texts composed of translated parts are handed over as they are.
    void set_auto_translate(bool on);
    bool auto_translate() const { return auto_translate_; }

    void set_align(TextAlign a);
    TextAlign align() const { return align_; }
    void set_valign(VAlign a);
    VAlign valign() const { return valign_; }
    // Wraps at the label's width; the minimum height follows the lines.
    void set_autowrap(bool on);
    bool autowrap() const { return autowrap_; }
    // 0: no limit; otherwise cut with "…".
    void set_max_lines(int n);
    int max_lines() const { return max_lines_; }
    // One line cut with "…" at the label's width; the label may shrink below its text.
    void set_ellipsis(bool on);
    bool ellipsis() const { return ellipsis_; }

    Vec2 get_minimum_size() const override;
    void draw_control(Canvas& canvas) override;
    void translation_changed() override;
    void theme_changed() override;

    std::string automation_text() const override { return shown_; }
    // The lines as laid out now, for tests and callers that measure.
    const TextLayout& text_layout() const;

  private:
    void rebuild();
    // The text, its look or its options changed: lay it out again to draw and to measure.
    void relayout();
    Vec2 measure_minimum_size() const;
    LayoutOptions options_for(float width) const;
    Rect2 content_rect() const;

    std::string text_;
    std::string shown_;
    bool auto_translate_ = true;
    TextAlign align_ = TextAlign::LEFT;
    VAlign valign_ = VAlign::TOP;
    bool autowrap_ = false;
    bool ellipsis_ = false;
    int max_lines_ = 0;
    mutable TextLayout layout_;
    mutable float layout_width_ = -1.0f;
    mutable Color layout_color_;
    mutable bool text_dirty_ = true;
    // The minimum size as last measured, and the width it was measured at. A new
    // measurer comes with a theme change, which measures again.
    mutable Vec2 min_size_;
    mutable bool min_size_dirty_ = true;
    mutable float min_size_width_ = -1.0f;
};

}  // namespace engine
