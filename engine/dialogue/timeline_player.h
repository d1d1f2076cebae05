#pragma once
// Walks timelines without drawing anything: one line to read at a time, a
// choice group to pick from and the chosen body after it, jumps, and
// timelines started while one plays, each in its turn. The runner's views
// follow its signals; tests and tools can drive it alone.

#include <deque>
#include <string>
#include <vector>

#include "engine/core/signal.h"
#include "engine/dialogue/timeline.h"

namespace engine {

class TimelinePlayer {
  public:
    // Begins `timeline`, or queues it behind the one playing (and those queued
    // before it). Answers its ticket, counted from 1, which `started` and `ended` carry.
    int start(Timeline timeline);
    // Ends the playing timeline now; the next queued one begins.
    void stop();

    bool is_running() const { return current_ != 0; }
    // The playing timeline's ticket, 0 when none plays.
    int current() const { return current_; }
    size_t queued() const { return queue_.size(); }
    // The playing timeline, or null.
    const Timeline* timeline() const { return current_ ? &timeline_ : nullptr; }

    // The line to read (a speaker line or narration), or null.
    const TimelineLine* line() const;
    // The choices on offer, in order; empty unless one must be picked.
    std::vector<const TimelineLine*> choices() const;
    // The line being read leads straight to choices, with nothing else to read first.
    bool choices_follow() const;

    // Goes on past the line being read.
    void advance();
    // Picks choice `index` of those on offer; false when there is no such choice.
    bool choose(size_t index);

    Signal<int> started;
    Signal<int> ended;
    // The choice's text exactly as written, before its body runs.
    Signal<const std::string&> choice_selected;
    // A line to read or a group of choices has come up.
    Signal<> waiting;

  private:
    // Where a choice's body ends and where the timeline goes on after it.
    struct Frame {
        size_t body_end = 0;
        size_t resume = 0;
    };
    struct Cursor {
        size_t at = 0;
        std::vector<Frame> frames;
    };
    enum class Stop { LINE, CHOICES, END, LOOP };
    struct Pending {
        int ticket = 0;
        Timeline timeline;
    };

    // Moves over what shows nothing (labels, stage directions, jumps, ends of
    // bodies) to the next line to read or group to choose from.
    Stop settle(Cursor& cursor) const;
    void run();
    void finish();
    void begin_next();

    std::deque<Pending> queue_;
    Timeline timeline_;
    int current_ = 0;
    int next_ticket_ = 1;
    Cursor cursor_;
    Stop stop_ = Stop::END;
    bool ending_ = false;
};

}  // namespace engine
