/*
 * Plays queued timelines one at a time by moving a cursor until something needs the reader.
 * `begin_next` takes the front of the queue and `run` settles the cursor on a line or choice
 * group, after which `waiting` goes out and control returns to the caller. `advance` and `choose`
 * move the cursor and call `run` again. Running out of lines, or a jump loop, leads to `finish`,
 * which reports `ended` and begins the next timeline.
 */
#include "engine/dialogue/timeline_player.h"

#include <utility>

#include "engine/core/log.h"

namespace engine {

// With nothing playing, `begin_next` runs before the return, so `started` goes out before the
// caller has the ticket.
int TimelinePlayer::start(Timeline timeline) {
    const int ticket = next_ticket_++;
    queue_.push_back({ticket, std::move(timeline)});
    // While `ended` is being reported the next in the queue has not begun yet;
    // a start from a listener must wait behind it.
    if (!ending_) begin_next();
    return ticket;
}

void TimelinePlayer::stop() {
    if (current_) finish();
}

const TimelineLine* TimelinePlayer::line() const {
    return current_ && stop_ == Stop::LINE ? &timeline_.lines[cursor_.at] : nullptr;
}

std::vector<const TimelineLine*> TimelinePlayer::choices() const {
    std::vector<const TimelineLine*> out;
    if (!current_ || stop_ != Stop::CHOICES) return out;
    for (size_t i : timeline_.group(cursor_.at)) out.push_back(&timeline_.lines[i]);
    return out;
}

bool TimelinePlayer::choices_follow() const {
    if (!line()) return false;
    // Looks ahead on a copy, so the real cursor stays on the line being read.
    Cursor ahead = cursor_;
    ++ahead.at;
    return settle(ahead) == Stop::CHOICES;
}

void TimelinePlayer::advance() {
    if (!line()) return;
    ++cursor_.at;
    run();
}

bool TimelinePlayer::choose(size_t index) {
    if (!current_ || stop_ != Stop::CHOICES) return false;
    const std::vector<size_t> group = timeline_.group(cursor_.at);
    if (index >= group.size()) return false;
    const TimelineLine& choice = timeline_.lines[group[index]];
    // With the choice at 3, `body_end` 6 and `group_end` 9, play goes on at 4, and reaching 6
    // sends it to 9, past the other choices.
    cursor_.frames.push_back({choice.body_end, choice.group_end});
    cursor_.at = group[index] + 1;
    const int ticket = current_;
    // Copied because a listener that stops the timeline clears `timeline_`, and `choice` with it.
    const std::string written = choice.written;
    choice_selected.emit(written);
    // A listener may have stopped this timeline.
    if (current_ == ticket) run();
    return true;
}

TimelinePlayer::Stop TimelinePlayer::settle(Cursor& cursor) const {
    const auto& lines = timeline_.lines;
    size_t last_jump = 0;
    // Without a line to show, no line is passed twice: more steps than lines is a loop.
    for (size_t steps = 0; steps <= lines.size(); ++steps) {
        // A loop, since the place an inner body resumes at may itself be the end of the body
        // around it.
        while (!cursor.frames.empty() && cursor.at == cursor.frames.back().body_end) {
            cursor.at = cursor.frames.back().resume;
            cursor.frames.pop_back();
        }
        if (cursor.at >= lines.size()) return Stop::END;
        const TimelineLine& line = lines[cursor.at];
        switch (line.kind) {
            case LineKind::SPEAKER:
            case LineKind::NARRATION:
                return Stop::LINE;
            case LineKind::CHOICE:
                return Stop::CHOICES;
            case LineKind::JUMP:
                last_jump = cursor.at;
                // Labels stand outside every body.
                cursor.at = line.target;
                cursor.frames.clear();
                break;
            case LineKind::LABEL:
            case LineKind::DIRECTION:
                ++cursor.at;
                break;
        }
    }
    // The loop is told by one of its jumps.
    cursor.at = last_jump;
    return Stop::LOOP;
}

void TimelinePlayer::run() {
    stop_ = settle(cursor_);
    if (stop_ == Stop::LOOP) {
        log_error("Dialogue", timeline_.source + ":" +
                                  std::to_string(timeline_.lines[cursor_.at].number) +
                                  ": the jumps go round without a line to show");
    }
    if (stop_ == Stop::END || stop_ == Stop::LOOP) {
        finish();
        return;
    }
    waiting.emit();
}

void TimelinePlayer::finish() {
    // Cleared before `ended` goes out, so a `stop` from a listener finds nothing to end.
    const int ticket = std::exchange(current_, 0);
    timeline_ = {};
    cursor_ = {};
    stop_ = Stop::END;
    ending_ = true;
    ended.emit(ticket);
    ending_ = false;
    begin_next();
}

void TimelinePlayer::begin_next() {
    if (current_ || queue_.empty()) return;
    Pending next = std::move(queue_.front());
    queue_.pop_front();
    timeline_ = std::move(next.timeline);
    current_ = next.ticket;
    cursor_ = {};
    stop_ = Stop::END;
    started.emit(current_);
    // A listener of `started` may have stopped it already, and then another ticket or none is
    // current.
    if (current_ == next.ticket) run();
}

}  // namespace engine
