#pragma once
// Notices a walk that stops making headway (the avatar pinned against a guest): after a
// while stuck it asks for the path again, and after a few of those it steps aside for a
// moment, to the other side each time.

namespace game {

struct StallTuning {
    double repath_seconds = 0.7;
    int strikes_before_sidestep = 2;
    double sidestep_duration = 0.45;
    // A step that covers less than this share of the full speed's distance makes no headway.
    double progress_fraction = 0.3;
};

class StallWatch {
  public:
    enum class Action { NONE, REPATH, SIDESTEP };

    // After one physics step of a walk toward a target: what the walker should do now.
    // A sidestep that runs out asks for the path again.
    Action step(double covered, double speed, double dt, const StallTuning& tuning);
    // The stalled time, the strikes and a sidestep under way; the side is kept.
    void clear();

    bool sidestepping() const { return sidestep_left_ > 0.0; }
    // +1 or -1: which side of the line to the target the sidestep goes.
    int sidestep_sign() const { return sign_; }
    double stalled_seconds() const { return stalled_; }
    int strikes() const { return strikes_; }

  private:
    double stalled_ = 0.0;
    int strikes_ = 0;
    double sidestep_left_ = 0.0;
    int sign_ = 1;
};

}  // namespace game
