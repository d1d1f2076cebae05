/*
 * Builds a sequence of step groups and plays it back as time is fed in. Builder calls go through
 * add(), which either joins a step to the last group or opens a new one; advance() then applies
 * the current group, carries spare time into the next and counts loops. Setters, callbacks and
 * signal slots may add steps or kill the tween while it runs, so new steps wait in a pending list
 * and the kill flag is checked again after each step.
 */
#include "engine/core/tween.h"

#include <algorithm>

#include "engine/core/node.h"

namespace engine {

Tween::Tween(Node* owner) : owner_(owner) {
    if (owner) owner_life_ = owner->life_token();
}

Tween& Tween::add(Step step) {
    const bool join = join_next_ || all_parallel_;
    join_next_ = false;
    // advance() holds references into groups_ at this point, and growing the vectors could leave
    // them dangling. The join choice is stored with the step because the flag behind it has just
    // been reset.
    if (advancing_) {
        pending_.emplace_back(std::move(step), join);
        return *this;
    }
    if (groups_.empty() || !join) groups_.emplace_back();
    groups_.back().push_back(std::move(step));
    return *this;
}

Tween& Tween::tween_value(double from, double to, double duration,
                          std::function<void(double)> setter, Ease ease) {
    Step s;
    s.kind = Kind::VALUE;
    s.from = from;
    s.to = to;
    s.duration = duration > 0 ? duration : 0;
    s.setter = std::move(setter);
    s.ease = ease;
    return add(std::move(s));
}

Tween& Tween::tween_interval(double duration) {
    Step s;
    s.kind = Kind::INTERVAL;
    s.duration = duration > 0 ? duration : 0;
    return add(std::move(s));
}

Tween& Tween::tween_callback(std::function<void()> fn) {
    Step s;
    s.kind = Kind::CALLBACK;
    s.callback = std::move(fn);
    return add(std::move(s));
}

Tween& Tween::parallel() {
    join_next_ = true;
    return *this;
}

Tween& Tween::set_parallel(bool on) {
    all_parallel_ = on;
    return *this;
}

Tween& Tween::set_loops(int loops) {
    loops_ = loops;
    return *this;
}

Tween& Tween::set_process_always(bool on) {
    process_always_ = on;
    return *this;
}

bool Tween::owner_alive() const {
    return !owner_ || !owner_life_.expired();
}

bool Tween::is_valid() const {
    return !killed_ && !finished_ && owner_alive();
}

// A group lasts as long as its longest step; callbacks count as zero.
double Tween::group_duration(size_t group) const {
    double d = 0;
    for (const auto& s : groups_[group]) d = std::max(d, s.duration);
    return d;
}

double Tween::loop_duration() const {
    double d = 0;
    for (size_t g = 0; g < groups_.size(); ++g) d += group_duration(g);
    return d;
}

void Tween::restart_loop() {
    current_ = 0;
    elapsed_ = 0;
    for (auto& group : groups_)
        for (auto& s : group) s.done = false;
}

bool Tween::apply(Step& step, double elapsed) {
    switch (step.kind) {
        case Kind::VALUE:
            if (step.done) break;
            // A zero duration ends here at once instead of reaching the division below. The done
            // flag keeps the final value from being set again while a longer step of the same
            // group runs on.
            if (elapsed >= step.duration) {
                step.done = true;
                if (step.setter) step.setter(step.to);
            } else if (step.setter) {
                step.setter(step.from + (step.to - step.from) * step.ease(elapsed / step.duration));
            }
            break;
        case Kind::INTERVAL:
            break;
        case Kind::CALLBACK:
            if (step.done) break;
            step.done = true;
            if (step.callback) step.callback();
            break;
    }
    return !killed_ && owner_alive();
}

bool Tween::advance(double dt) {
    if (killed_ || finished_) return false;
    if (!owner_alive()) {
        killed_ = true;
        return false;
    }
    if (paused_) return true;
    advancing_ = true;
    const bool alive = [&] {
        if (groups_.empty()) {
            finished_ = true;
            finished.emit();
            return false;
        }
        double t = elapsed_ + dt;
        for (;;) {
            const size_t g = current_;
            for (auto& step : groups_[g])
                if (!apply(step, t)) return false;
            const double dur = group_duration(g);
            if (t < dur) {
                elapsed_ = t;
                return true;
            }
            // Spare time moves on to the next group. With groups of 0.25 and 0.5 seconds, elapsed_
            // at 0.2 and dt 0.1, t is 0.3: the first group gets its end value and the second
            // starts at 0.05.
            t -= dur;
            if (++current_ < groups_.size()) continue;
            ++loops_done_;
            loop_finished.emit(loops_done_);
            // A slot may have killed the tween or freed its owner; finished is then not emitted.
            if (killed_ || !owner_alive()) return false;
            if (loops_ > 0 && loops_done_ >= loops_) {
                finished_ = true;
                elapsed_ = 0;
                finished.emit();
                return false;
            }
            restart_loop();
            // A loop that takes no time would spin forever: one round per frame.
            if (loop_duration() <= 0) return true;
        }
    }();
    advancing_ = false;
    for (auto& [step, join] : pending_) {
        if (groups_.empty() || !join) groups_.emplace_back();
        groups_.back().push_back(std::move(step));
    }
    pending_.clear();
    return alive && !killed_;
}

}  // namespace engine
