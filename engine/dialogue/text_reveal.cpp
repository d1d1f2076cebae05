/*
 * Counts how much of a text is in view as time passes.
 */
#include "engine/dialogue/text_reveal.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace engine {

void TextReveal::start(std::u32string text, double speed) {
    text_ = std::move(text);
    speed_ = speed;
    due_ = 0.0;
    shown_ = 0;
}

std::u32string_view TextReveal::step(double dt) {
    const size_t from = shown_;
    if (done()) return {};
    if (speed_ <= 0.0) {
        shown_ = text_.size();
    } else {
        due_ += dt * speed_;
        // At speed 40, a step of 1/60 s adds 0.67: the first shows nothing, the second reaches
        // 1.33, shows one code point and carries 0.33 over.
        const double whole = std::floor(due_);
        due_ -= whole;
        shown_ = std::min(text_.size(), shown_ + static_cast<size_t>(whole));
    }
    return std::u32string_view(text_).substr(from, shown_ - from);
}

void TextReveal::finish() {
    shown_ = text_.size();
}

}  // namespace engine
