#pragma once
// A sequence of timed steps the scene tree runs (see SceneTree::create_tween):
// value steps call a setter with eased values, intervals wait, callbacks run.
// Steps follow one another unless joined with parallel(). A tween dies with
// its owner node and follows the owner's pause exemption.

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/easing.h"
#include "engine/core/signal.h"

namespace engine {

class Node;

class Tween {
  public:
    explicit Tween(Node* owner);

    Tween& tween_value(double from, double to, double duration, std::function<void(double)> setter,
                       Ease ease = EaseType::LINEAR);
    Tween& tween_interval(double duration);
    Tween& tween_callback(std::function<void()> fn);
    // The next step runs together with the previous one.
    Tween& parallel();
    // Every following step joins the current group, until set back to false.
    Tween& set_parallel(bool on = true);
    // Times to run the whole sequence; 0 or less repeats until killed.
    Tween& set_loops(int loops = 0);
    // For a tween without owner: keep running while the game is paused.
    Tween& set_process_always(bool on = true);

    void kill() { killed_ = true; }
    void pause() { paused_ = true; }
    void play() { paused_ = false; }
    bool is_running() const { return !killed_ && !finished_ && !paused_; }
    // Neither finished, killed nor orphaned by its owner's death.
    bool is_valid() const;
    int loops_done() const { return loops_done_; }

    Signal<> finished;
    Signal<int> loop_finished;

  private:
    friend class SceneTree;

    enum class Kind { VALUE, INTERVAL, CALLBACK };
    struct Step {
        Kind kind = Kind::INTERVAL;
        double from = 0, to = 0, duration = 0;
        std::function<void(double)> setter;
        std::function<void()> callback;
        Ease ease;
        bool done = false;
    };

    Tween& add(Step step);
    // Advances by dt; false once the tween is over.
    bool advance(double dt);
    bool apply(Step& step, double elapsed);
    double group_duration(size_t group) const;
    double loop_duration() const;
    bool owner_alive() const;
    void restart_loop();

    std::vector<std::vector<Step>> groups_;
    // Steps added by a callback while the tween runs wait here until it stops.
    std::vector<std::pair<Step, bool>> pending_;
    bool advancing_ = false;
    size_t current_ = 0;
    double elapsed_ = 0;
    int loops_ = 1;
    int loops_done_ = 0;
    bool join_next_ = false;
    bool all_parallel_ = false;
    bool killed_ = false;
    bool finished_ = false;
    bool paused_ = false;
    bool process_always_ = false;
    Node* owner_;
    std::weak_ptr<void> owner_life_;
    uint64_t first_frame_ = 0;
};

}  // namespace engine
