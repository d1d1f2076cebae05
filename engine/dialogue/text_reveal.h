#pragma once
// A text coming into view one code point at a time at a steady speed (a
// Chinese character is one step, as a Latin letter is), or all at once.

#include <string>
#include <string_view>

namespace engine {

class TextReveal {
  public:
    // `speed`: code points per second; 0 or less shows everything at the first step.
    void start(std::u32string text, double speed);
    // The code points that came into view over `dt` seconds, in order.
    std::u32string_view step(double dt);
    // Shows the rest at once.
    void finish();
    // From the next step on, the line in view included.
    void set_speed(double speed) { speed_ = speed; }

    const std::u32string& text() const { return text_; }
    size_t shown() const { return shown_; }
    bool done() const { return shown_ >= text_.size(); }

  private:
    std::u32string text_;
    double speed_ = 0.0;
    double due_ = 0.0;
    size_t shown_ = 0;
};

}  // namespace engine
