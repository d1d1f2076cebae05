#pragma once
// Keeps the desktop loop from running faster than it needs to where presenting does
// not wait for the display (software drawing, some drivers): at most 60 frames a
// second in sight, and 10 on a still screen a second after the player's last input or
// while the window is hidden or minimised. Pure timing, so it is tested without a
// clock; the loop sleeps for what `wait` answers (the slow paces wake for input).

namespace engine {

enum class FramePace { SHOWN, RESTING, HIDDEN };

class FramePacer {
  public:
    static constexpr double SHOWN_FRAME_SECONDS = 1.0 / 60.0;
    static constexpr double RESTING_FRAME_SECONDS = 1.0 / 10.0;
    static constexpr double HIDDEN_FRAME_SECONDS = 1.0 / 10.0;
    // Input this recent keeps a still screen at the shown pace.
    static constexpr double RESTING_AFTER_SECONDS = 1.0;

    // Seconds to sleep before the next frame, given the time now (seconds on any
    // monotonic clock) and the pace wanted. A frame that ran late starts the count
    // afresh rather than hurrying the next ones.
    double wait(double now, FramePace pace);

  private:
    double next_ = -1.0;
};

}  // namespace engine
