#pragma once
// The toast line's one slot: a text shows at full opacity at once, holds, then fades
// out. A new text takes the slot whatever the old one was doing, so the newest always
// gets the whole hold.

#include <string>

namespace game {

class ToastFade {
  public:
    static constexpr double HOLD_SECONDS = 1.3;
    static constexpr double FADE_SECONDS = 0.4;

    void show(std::string text);
    void advance(double seconds);

    bool visible() const { return shown_; }
    // 1 while held, falling to 0 over the fade.
    double opacity() const;
    const std::string& text() const { return text_; }

  private:
    std::string text_;
    double age_ = 0.0;
    bool shown_ = false;
};

}  // namespace game
