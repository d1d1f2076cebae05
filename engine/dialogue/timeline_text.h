#pragma once
// The timeline syntax's escapes, in one place for the parser that undoes them
// and the writer that builds timeline text (topic menus, one-line visits) that
// reads back exactly as it was meant.

#include <string>
#include <string_view>

namespace engine {

// Spaces and tabs off both ends.
std::string_view trim_blanks(std::string_view text);

// A backslash makes the next character plain text ("\:" a colon, "\\" a
// backslash); one at the very end stays.
std::string unescape_timeline_text(std::string_view text);
// The first `c` that no backslash escapes, or npos.
size_t find_unescaped(std::string_view text, char c);

// Text after a speaker's colon: backslashes and colons escaped, line breaks as spaces.
std::string escape_line_text(std::string_view text);
// A choice's text: "[" and "]" as "(" and ")" (brackets mark stage directions),
// "|" as "/", backslashes escaped, line breaks as spaces, blanks trimmed.
std::string escape_choice_text(std::string_view text);
// A name as a speaker line starts: in double quotes when it holds a space.
// Quotes, colons, backslashes and line breaks cannot stand in a name and are dropped.
std::string speaker_token(std::string_view name);

// Builds timeline text line by line; `depth` is the number of tabs before a
// line (1 inside a choice's body).
class TimelineWriter {
  public:
    void say(std::string_view speaker, std::string_view text, int depth = 0);
    void label(std::string_view name);
    void jump(std::string_view name, int depth = 0);
    // Answers the choice's text as written, which the runner's selection reports;
    // empty (and nothing written) when no text is left after escaping.
    std::string choice(std::string_view text, int depth = 0);

    // Every line ends with a line break.
    const std::string& text() const { return text_; }

  private:
    void line(int depth, std::string_view content);

    std::string text_;
};

}  // namespace engine
