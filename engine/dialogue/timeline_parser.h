#pragma once
// Reads timeline text (the format is described in dialogue/README.md) into a
// `Timeline`. Never throws and takes any bytes, so a fuzzer can feed it; every
// fault is an error that names the source and the line.

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/dialogue/timeline.h"

namespace engine {

struct TimelineError {
    std::string source;
    int line = 0;
    std::string message;

    // "dialogue/mochi_10.tl:4: a choice needs its text"
    std::string to_string() const;
};

struct TimelineParse {
    // Meant to be played only when there are no errors.
    Timeline timeline;
    std::vector<TimelineError> errors;

    bool ok() const { return errors.empty(); }
};

TimelineParse parse_timeline(std::string_view text, std::string_view source);
TimelineParse parse_timeline(std::span<const std::uint8_t> bytes, std::string_view source);

}  // namespace engine
