/*
 * Holds both directions of the timeline's escaping and the writer built on it.
 * `unescape_timeline_text` and `find_unescaped` share one rule, that a backslash takes the next
 * character with it, and must change together. The escape functions turn free text into something
 * that fits on one line, and `TimelineWriter` passes spoken text, speaker names and choices
 * through them before appending to its buffer; label and jump names go in as given.
 */
#include "engine/dialogue/timeline_text.h"

namespace engine {

namespace {

bool is_line_break(char c) {
    return c == '\n' || c == '\r';
}

}  // namespace

std::string_view trim_blanks(std::string_view text) {
    const size_t first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos) return {};
    // A non-blank character is known to exist here, so the search from the end cannot fail.
    return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

std::string unescape_timeline_text(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        // Stepping onto the escaped character makes a doubled backslash give one, without the
        // second starting a new escape.
        if (text[i] == '\\' && i + 1 < text.size()) ++i;
        out.push_back(text[i]);
    }
    return out;
}

size_t find_unescaped(std::string_view text, char c) {
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\\') {
            // With the loop's own step this passes both characters: in "a\:b:" the search for a
            // colon answers 4, not 2.
            ++i;
            continue;
        }
        if (text[i] == c) return i;
    }
    return std::string_view::npos;
}

std::string escape_line_text(std::string_view text) {
    std::string out;
    out.reserve(text.size() + 8);
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        // Drops the first half of a "\r\n" pair so that it gives one space, not two; a lone "\r"
        // still gives one.
        if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') continue;
        if (is_line_break(c)) {
            out.push_back(' ');
            continue;
        }
        if (c == '\\' || c == ':') out.push_back('\\');
        out.push_back(c);
    }
    return out;
}

std::string escape_choice_text(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') continue;
        switch (c) {
            case '[':
                out.push_back('(');
                break;
            case ']':
                out.push_back(')');
                break;
            case '|':
                out.push_back('/');
                break;
            case '\\':
                out += "\\\\";
                break;
            case '\n':
            case '\r':
                out.push_back(' ');
                break;
            default:
                out.push_back(c);
        }
    }
    // Trimmed last, so spaces made from line breaks at either end go too, and text of nothing but
    // blanks comes out empty.
    return std::string(trim_blanks(out));
}

std::string speaker_token(std::string_view name) {
    std::string kept;
    for (char c : name)
        if (c != '"' && c != ':' && c != '\\' && !is_line_break(c)) kept.push_back(c);
    std::string_view bare = trim_blanks(kept);
    // Blanks at the ends are already gone, so only one inside the name calls for quotes. An empty
    // name stays empty, unquoted.
    if (bare.find_first_of(" \t") == std::string_view::npos) return std::string(bare);
    return "\"" + std::string(bare) + "\"";
}

void TimelineWriter::line(int depth, std::string_view content) {
    // A negative depth counts as 0; cast directly it would ask for a huge number of tabs.
    text_.append(static_cast<size_t>(depth > 0 ? depth : 0), '\t');
    text_ += content;
    text_.push_back('\n');
}

void TimelineWriter::say(std::string_view speaker, std::string_view text, int depth) {
    line(depth, speaker_token(speaker) + ": " + escape_line_text(text));
}

void TimelineWriter::label(std::string_view name) {
    line(0, "label " + std::string(name));
}

void TimelineWriter::jump(std::string_view name, int depth) {
    line(depth, "jump " + std::string(name));
}

std::string TimelineWriter::choice(std::string_view text, int depth) {
    std::string written = escape_choice_text(text);
    if (!written.empty()) line(depth, "- " + written);
    return written;
}

}  // namespace engine
