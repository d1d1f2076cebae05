/*
 * Reads timeline text line by line into a Timeline and gathers the errors instead of stopping at
 * the first. read_line() checks indent and encoding, classify() finds the line's kind and fills
 * its fields, and labels are noted on the way. Body ends and jump targets are linked once all
 * lines are in, as both can lie further down. Links are indexes into the kept lines, which leave
 * out blank ones, while errors carry the line's number in the file.
 */
#include "engine/dialogue/timeline_parser.h"

#include <algorithm>
#include <map>
#include <utility>

#include "engine/dialogue/timeline_text.h"
#include "engine/text/utf8.h"

namespace engine {

namespace {

constexpr std::string_view UTF8_BOM = "\xEF\xBB\xBF";

// The ranges are plain ASCII, so accented or Chinese letters fail whatever the locale.
bool is_label_name(std::string_view name) {
    if (name.empty()) return false;
    for (char c : name) {
        const bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') ||
                        (c >= '0' && c <= '9') || c == '_' || c == '-';
        if (!ok) return false;
    }
    return true;
}

// The keyword then a blank or the line's end: "label" alone is a label without a name,
// "label: Hi" a speaker called label.
bool starts_with_word(std::string_view rest, std::string_view word) {
    if (rest.substr(0, word.size()) != word) return false;
    return rest.size() == word.size() || rest[word.size()] == ' ' || rest[word.size()] == '\t';
}

// Good for one text: run() moves the result out at its end.
class Parser {
  public:
    explicit Parser(std::string_view source) { out_.timeline.source = std::string(source); }

    TimelineParse run(std::string_view text) {
        if (text.substr(0, UTF8_BOM.size()) == UTF8_BOM) text.remove_prefix(UTF8_BOM.size());
        int number = 0;
        while (true) {
            ++number;
            const size_t end = text.find('\n');
            // Without a further newline, end is npos and substr takes all that is left, so a last
            // line without a line break is read too.
            read_line(text.substr(0, end), number);
            if (end == std::string_view::npos) break;
            text.remove_prefix(end + 1);
        }
        // This comes after the loop because a body's end is found from the lines that follow it,
        // and a jump may name a label further down.
        link_choices();
        link_jumps();
        // Jumps are checked last; the list still reads down the file.
        std::stable_sort(
            out_.errors.begin(), out_.errors.end(),
            [](const TimelineError& a, const TimelineError& b) { return a.line < b.line; });
        return std::move(out_);
    }

  private:
    void error(int line, std::string message) {
        out_.errors.push_back({out_.timeline.source, line, std::move(message)});
    }

    void read_line(std::string_view raw, int number) {
        // Drops what a Windows line ending leaves before the newline.
        if (!raw.empty() && raw.back() == '\r') raw.remove_suffix(1);
        size_t tabs = 0;
        while (tabs < raw.size() && raw[tabs] == '\t') ++tabs;
        std::string_view rest = raw.substr(tabs);
        // Blank lines are counted in the numbering but not kept, and they leave the allowed depth
        // as it was, so they may stand inside a choice's body.
        if (trim_blanks(rest).empty()) return;
        if (rest.front() == ' ') error(number, "indent with tabs, not spaces");
        rest = trim_blanks(rest);
        // Such a line is dropped whole, so the text that reaches classify() is valid UTF-8.
        if (!is_valid_utf8(rest)) {
            error(number, "not UTF-8 text");
            return;
        }
        TimelineLine line;
        line.number = number;
        line.depth = static_cast<int>(tabs);
        if (line.depth > allowed_depth_) {
            error(number, "indented, but not one tab under a choice");
            // Brought back to the allowed depth, so kept lines do not skip a level and the linking
            // can rely on their depths.
            line.depth = allowed_depth_;
        }
        classify(rest, line);
        // After a choice at depth 0 the next line may have one tab. A line with one tab keeps
        // that, and a line without tabs ends the body, so a tab after it is an error.
        allowed_depth_ = line.kind == LineKind::CHOICE ? line.depth + 1 : line.depth;
        out_.timeline.lines.push_back(std::move(line));
    }

    // The order of the tests decides: a bracket, a dash or a keyword wins over a colon later in
    // the line. The dash needs a space or the line's end after it, so "-5 degrees" is narration.
    // The caller passes trimmed text that is not empty, which front() and back() rely on.
    void classify(std::string_view rest, TimelineLine& line) {
        if (rest.front() == '[') {
            line.kind = LineKind::DIRECTION;
            line.text = std::string(rest);
            if (rest.back() != ']') error(line.number, "a stage direction ends with ]");
        } else if (rest == "-" || rest.substr(0, 2) == "- ") {
            line.kind = LineKind::CHOICE;
            line.written = std::string(trim_blanks(rest.substr(1)));
            line.text = unescape_timeline_text(line.written);
            if (line.written.empty()) error(line.number, "a choice needs its text");
        } else if (starts_with_word(rest, "label")) {
            line.kind = LineKind::LABEL;
            line.text = std::string(trim_blanks(rest.substr(5)));
            add_label(line);
        } else if (starts_with_word(rest, "jump")) {
            line.kind = LineKind::JUMP;
            line.text = std::string(trim_blanks(rest.substr(4)));
            if (!is_label_name(line.text))
                error(line.number, "a jump names a label of letters, digits, _ or -");
        } else {
            speaker_or_narration(rest, line);
        }
    }

    void add_label(const TimelineLine& line) {
        if (!is_label_name(line.text)) {
            error(line.number, "a label's name is letters, digits, _ or -");
            return;
        }
        if (line.depth > 0) error(line.number, "a label stands outside choices, without tabs");
        // The line is not in the list yet, so the list's size is the index it is about to get. A
        // repeated name keeps the first label, whose line number the error gives.
        auto [it, added] = labels_.emplace(line.text, out_.timeline.lines.size());
        if (!added)
            error(line.number, "label " + line.text + " is already on line " +
                                   std::to_string(out_.timeline.lines[it->second].number));
    }

    // A quoted start makes a speaker only when a colon follows the closing quote: "Old Man": Hi
    // has the speaker Old Man, while "Hello" she said falls through to the search for a colon.
    void speaker_or_narration(std::string_view rest, TimelineLine& line) {
        if (rest.front() == '"') {
            const size_t close = rest.find('"', 1);
            if (close != std::string_view::npos) {
                std::string_view after = trim_blanks(rest.substr(close + 1));
                if (!after.empty() && after.front() == ':') {
                    const std::string_view name = trim_blanks(rest.substr(1, close - 1));
                    if (name.empty()) error(line.number, "a speaker's name in quotes is empty");
                    if (name.find(':') != std::string_view::npos)
                        error(line.number, "a speaker's name holds no colon");
                    speaker_line(name, after.substr(1), line);
                    return;
                }
            }
        }
        const size_t colon = find_unescaped(rest, ':');
        if (colon == std::string_view::npos) {
            line.kind = LineKind::NARRATION;
            line.text = unescape_timeline_text(rest);
            return;
        }
        const std::string_view head = trim_blanks(rest.substr(0, colon));
        if (head.empty()) {
            error(line.number, "a line starts with a colon: write \\: for a colon");
        } else if (head.find_first_of(" \t\"\\") != std::string_view::npos) {
            error(line.number,
                  "a colon in narration: write \\: for a colon, or a speaker's name with a "
                  "space in double quotes");
        }
        // Only the first unescaped colon splits the line: Anna: at 5:30 gives the text "at 5:30".
        // After an error above, the line is still kept as a speaker's, so reading goes on.
        speaker_line(head, rest.substr(colon + 1), line);
    }

    void speaker_line(std::string_view name, std::string_view text, TimelineLine& line) {
        line.kind = LineKind::SPEAKER;
        line.speaker = std::string(name);
        line.text = unescape_timeline_text(trim_blanks(text));
        if (line.text.empty()) error(line.number, "a speaker line needs its text after the colon");
    }

    // Each choice's body runs until the next line that is not deeper than the choice.
    void link_choices() {
        auto& lines = out_.timeline.lines;
        std::vector<size_t> open;
        // The extra round past the last line has depth -1, less than any line's, so it closes the
        // choices still open.
        for (size_t j = 0; j <= lines.size(); ++j) {
            const int depth = j < lines.size() ? lines[j].depth : -1;
            while (!open.empty() && lines[open.back()].depth >= depth) {
                lines[open.back()].body_end = j;
                open.pop_back();
            }
            if (j < lines.size() && lines[j].kind == LineKind::CHOICE) open.push_back(j);
        }
        // A group's end lies past its first choice, so 0 marks a choice not yet grouped.
        for (size_t i = 0; i < lines.size(); ++i) {
            if (lines[i].kind != LineKind::CHOICE || lines[i].group_end != 0) continue;
            // group() walks by body_end, which is why the loop above has to be finished first.
            // Going down the list, the first ungrouped choice met is the first of its group.
            const std::vector<size_t> group = out_.timeline.group(i);
            const size_t end = lines[group.back()].body_end;
            for (size_t c : group) lines[c].group_end = end;
        }
    }

    void link_jumps() {
        for (TimelineLine& line : out_.timeline.lines) {
            // A badly formed name was reported when the line was read, so it gets no second error
            // here.
            if (line.kind != LineKind::JUMP || !is_label_name(line.text)) continue;
            auto it = labels_.find(line.text);
            if (it == labels_.end())
                error(line.number, "jump " + line.text + ", but there is no label " + line.text);
            else
                line.target = it->second;
        }
    }

    TimelineParse out_;
    std::map<std::string, size_t, std::less<>> labels_;
    // The most tabs the next line may have.
    int allowed_depth_ = 0;
};

}  // namespace

std::string TimelineError::to_string() const {
    return source + ":" + std::to_string(line) + ": " + message;
}

TimelineParse parse_timeline(std::string_view text, std::string_view source) {
    return Parser(source).run(text);
}

TimelineParse parse_timeline(std::span<const std::uint8_t> bytes, std::string_view source) {
    // Reads the bytes in place. The result holds strings of its own, so the bytes are not needed
    // after the call.
    return parse_timeline(
        std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()), source);
}

}  // namespace engine
