#pragma once
// The hint bar's fades: in from nothing when a hint shows, out before it hides. A new
// fade starts from wherever the running one had got to.

namespace game {

class HintFade {
  public:
    static constexpr double IN_SECONDS = 0.3;
    static constexpr double OUT_SECONDS = 0.25;

    // From opacity 0, as a hint that shows anew.
    void fade_in() {
        opacity_ = 0.0;
        showing_ = true;
        visible_ = true;
    }
    // Nothing to do while already hidden.
    void fade_out() { showing_ = false; }
    void advance(double seconds);

    double opacity() const { return opacity_; }
    bool visible() const { return visible_; }

  private:
    double opacity_ = 0.0;
    bool showing_ = false;
    bool visible_ = false;
};

}  // namespace game
