#pragma once
// A one-line text field: takes the focus on a press, edits with the keys and
// with SDL's text input (so an input method's Chinese text arrives whole),
// selects all, copies, cuts and pastes through the Gui's clipboard, shakes when
// its length limit turns typing away, and reports every edit and Enter.
// Escape gives up the focus and goes on to what holds the field (a dialog closes).

#include <string>

#include "engine/ui/control.h"

namespace engine {

class LineEdit : public Control {
  public:
    explicit LineEdit(std::string name = "LineEdit");
    const char* theme_type_name() const override { return "LineEdit"; }

    // Sets the text without announcing it; the caret goes to the end.
    void set_text(std::string utf8);
    std::string text() const;
    void clear() { set_text({}); }
    // Shown, translated, while the field is empty.
    void set_placeholder(std::string text);
    const std::string& placeholder() const { return placeholder_; }
    // Most characters (code points) the field holds; 0 for no limit.
    void set_max_length(int n);
    int max_length() const { return max_length_; }
    void set_editable(bool on) { editable_ = on; }
    bool editable() const { return editable_; }
    // In characters from the start.
    int caret() const { return caret_; }
    void set_caret(int at);

    // Inserts at the caret as typed text does, over the selection (and announces the edit).
    void insert_text(std::string_view utf8);

    // The selection runs from its anchor to the caret; none when they meet.
    void select_all();
    bool has_selection() const { return anchor_ != caret_; }
    std::string selected_text() const;
    void deselect();

    // Seconds a refused keystroke shakes the field, and how far it moves.
    static constexpr double SHAKE_SECONDS = 0.3;
    static constexpr float SHAKE_PIXELS = 4.0f;
    bool shaking() const { return shake_left_ > 0; }

    Vec2 get_minimum_size() const override;
    bool gui_input(const InputEvent& event) override;
    void process(double dt) override;
    void focus_changed(bool focused) override;
    void draw_control(Canvas& canvas) override;
    void translation_changed() override { queue_redraw(); }

    std::string automation_text() const override { return text(); }

    Signal<const std::string&> text_changed;
    Signal<const std::string&> text_submitted;
    // Text was turned away because the field is full.
    Signal<> limit_reached;

  private:
    void edited();
    // Removes the selection; false when there was none.
    bool erase_selection();
    bool shortcut(const InputEvent& e);
    void refuse();
    float caret_x(int at) const;
    int caret_at(float x) const;
    Rect2 inner_rect() const;

    std::u32string text_;
    std::string placeholder_;
    int max_length_ = 0;
    int caret_ = 0;
    int anchor_ = 0;
    bool editable_ = true;
    double shake_left_ = 0;
    float scroll_x_ = 0;
};

}  // namespace engine
