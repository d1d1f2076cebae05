#pragma once
// A parsed timeline: its lines in file order, each with what the player needs
// to walk them (where a choice's body and its group end, where a jump lands).

#include <cstddef>
#include <string>
#include <vector>

namespace engine {

// Timeline files are "<name>.tl", UTF-8 text.
inline constexpr const char* TIMELINE_EXTENSION = ".tl";

enum class LineKind {
    SPEAKER,    // Name: text
    NARRATION,  // text
    DIRECTION,  // [text]: a stage direction, read by people and skipped when played
    LABEL,      // label NAME
    JUMP,       // jump NAME
    CHOICE,     // - text, its body on the lines below, one tab deeper
};

struct TimelineLine {
    LineKind kind = LineKind::NARRATION;
    int number = 0;  // in the file, from 1
    int depth = 0;   // leading tabs
    // SPEAKER: the name, without its quotes.
    std::string speaker;
    // SPEAKER, NARRATION, CHOICE: as shown (escapes undone); DIRECTION: the whole
    // line with its brackets; LABEL, JUMP: the label's name.
    std::string text;
    // CHOICE: the text exactly as written after "- ", which the selection reports.
    std::string written;
    // CHOICE: the first line after its body, and after the last body of its group.
    size_t body_end = 0;
    size_t group_end = 0;
    // JUMP: the label's line.
    size_t target = 0;
};

struct Timeline {
    // What errors and log lines call it: a file name, or the caller's word for built text.
    std::string source;
    std::vector<TimelineLine> lines;

    // The choice lines of the group whose first choice is line `first`, in order.
    std::vector<size_t> group(size_t first) const;
};

}  // namespace engine
