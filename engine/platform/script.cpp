/*
 * Turns the text of an automation script into commands and errors, without running anything.
 * parse_script cuts the text into lines and split_script_words cuts a line into words; the first
 * word picks an entry of the grammar table, whose reader fills a ScriptCommand from the words
 * left. Readers report by returned message, where an empty string means success, and they build on
 * the small word readers for targets, numbers, keys and fingers. A bad line is recorded with its
 * number and parsing goes on, so one pass collects the errors of the whole script.
 */
#include "engine/platform/script.h"

#include <SDL.h>

#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <map>
#include <optional>

#include "engine/platform/command_line.h"

namespace engine {

namespace {

// read_finger spells this range out in its message ("0 to 9"), so the two have to change together.
constexpr int MAX_FINGERS = 10;

using Words = std::vector<std::string>;
// Fills the command from the words after the command's name; returns an
// error message or "".
using Reader = std::function<std::string(const Words&, ScriptCommand&)>;

// The whole word has to be a finite number: "1.5" gives 1.5, while "1.5s", an empty word and a
// value too large for a double give nothing.
std::optional<double> to_number(const std::string& s) {
    double v = 0;
    const char* end = s.data() + s.size();
#ifdef __EMSCRIPTEN__
    // The web build's libc++ has no from_chars for doubles. Its C library always runs in
    // the "C" locale; what strtod takes beyond from_chars (a sign, hex) is refused first.
    if (s.empty() || s.find_first_not_of("0123456789.-eE") != std::string::npos)
        return std::nullopt;
    // strtod stops at the first character it cannot use, so comparing `p` with the end refuses
    // words such as "1-2", which pass the character test above.
    char* p = nullptr;
    v = std::strtod(s.c_str(), &p);
    if (p != end || !std::isfinite(v)) return std::nullopt;
#else
    // from_chars also reads "inf" and "nan" as numbers; isfinite keeps those out of coordinates
    // and times.
    auto [p, ec] = std::from_chars(s.data(), end, v);
    if (s.empty() || ec != std::errc() || p != end || !std::isfinite(v)) return std::nullopt;
#endif
    return v;
}

// Takes whole numbers only: for "3.0" the reading stops at the dot, short of the end, and the word
// is refused. A value outside int's range is refused through `ec`.
std::optional<int> to_int(const std::string& s) {
    int v = 0;
    const char* end = s.data() + s.size();
    auto [p, ec] = std::from_chars(s.data(), end, v);
    if (s.empty() || ec != std::errc() || p != end) return std::nullopt;
    return v;
}

// A comma anywhere makes the word a point: "640,360" becomes (640, 360), and "1,2,3" is an error
// because "2,3" is no number. A node path that holds a comma can therefore not be written. Whether
// a node exists at the path is only found out when the command runs.
std::string read_target(const std::string& word, ScriptTarget& t) {
    auto comma = word.find(',');
    if (comma != std::string::npos) {
        auto x = to_number(word.substr(0, comma));
        auto y = to_number(word.substr(comma + 1));
        if (!x || !y) return "\"" + word + "\" is neither a node path nor X,Y coordinates";
        t.is_point = true;
        t.point = Vec2(float(*x), float(*y));
        return {};
    }
    if (word.empty() || word == "/") return "an empty node path";
    t.is_point = false;
    t.path = word;
    return {};
}

// For commands that need a node. `t` is already filled when a point is refused, which does no harm
// as parse_script drops a command whose reader fails.
std::string read_path(const std::string& word, ScriptTarget& t) {
    std::string err = read_target(word, t);
    if (err.empty() && t.is_point) return "wants a node path, not coordinates";
    return err;
}

std::string read_button(const std::string& word, int& button) {
    static const std::map<std::string, int> buttons = {
        {"left", SDL_BUTTON_LEFT}, {"middle", SDL_BUTTON_MIDDLE}, {"right", SDL_BUTTON_RIGHT}};
    auto it = buttons.find(word);
    if (it == buttons.end()) return "unknown button \"" + word + "\" (left, middle, right)";
    button = it->second;
    return {};
}

// `out` is written only on success, so a default the caller put there stays until a valid number
// replaces it. Zero is accepted.
std::string read_seconds(const std::string& word, double& out) {
    auto v = to_number(word);
    if (!v || *v < 0) return "wants seconds (a number from 0 up), not \"" + word + "\"";
    out = *v;
    return {};
}

std::string read_finger(const std::string& word, int& finger) {
    auto v = to_int(word);
    if (!v || *v < 0 || *v >= MAX_FINGERS) return "finger must be 0 to 9, not \"" + word + "\"";
    finger = *v;
    return {};
}

// Peels modifiers off the front until the key's name is left: "ctrl+shift+Z" adds ctrl, then
// shift, and looks up "Z". Modifiers are matched in lower case, so "Ctrl" works too.
std::string read_key(const std::string& word, ScriptKey& key) {
    static const std::map<std::string, uint16_t> modifiers = {
        {"ctrl", KMOD_CTRL}, {"shift", KMOD_SHIFT}, {"alt", KMOD_ALT}, {"gui", KMOD_GUI}};
    std::string rest = word;
    key.mods = 0;
    // A plus at the very end is the key itself, not a separator: "ctrl++" takes off "ctrl+",
    // leaves "+" and stops there because nothing follows it.
    for (auto plus = rest.find('+'); plus != std::string::npos && plus + 1 < rest.size();
         plus = rest.find('+')) {
        std::string mod = rest.substr(0, plus);
        for (char& c : mod) c = char(std::tolower(static_cast<unsigned char>(c)));
        auto it = modifiers.find(mod);
        if (it == modifiers.end())
            return "unknown modifier \"" + mod + "\" (ctrl, shift, alt, gui)";
        key.mods = uint16_t(key.mods | it->second);
        rest = rest.substr(plus + 1);
    }
    SDL_Keycode code = SDL_GetKeyFromName(rest.c_str());
    if (code == SDLK_UNKNOWN) return "unknown key \"" + rest + "\"";
    key.keycode = code;
    // Names of keys a layout moves ("+") have no scancode name; the runner
    // asks the keyboard map for those once video is up.
    key.scancode = SDL_GetScancodeFromName(rest.c_str());
    return {};
}

// Arguments that must be present, and how many may follow.
bool arity(const Words& w, size_t least, size_t most, std::string& err) {
    // `most` is the total allowed, the required words included: 1 and 2 mean one word with an
    // optional second.
    if (w.size() < least || w.size() > most) {
        err = least == most
                  ? "wants " + std::to_string(least) + " argument(s)"
                  : "wants " + std::to_string(least) + " to " + std::to_string(most) + " arguments";
        return false;
    }
    return true;
}

// Without a button word the command keeps its default, the left button. The lambda copies
// `takes_button`, since it outlives this call inside the grammar table.
Reader pointer_reader(bool takes_button) {
    return [takes_button](const Words& w, ScriptCommand& c) {
        std::string err;
        if (!arity(w, 1, takes_button ? 2 : 1, err)) return err;
        err = read_target(w[0], c.target);
        if (err.empty() && w.size() > 1) err = read_button(w[1], c.button);
        return err;
    };
}

// The finger stays 0 when no second word names one.
Reader finger_reader() {
    return [](const Words& w, ScriptCommand& c) {
        std::string err;
        if (!arity(w, 1, 2, err)) return err;
        err = read_target(w[0], c.target);
        if (err.empty() && w.size() > 1) err = read_finger(w[1], c.finger);
        return err;
    };
}

Reader text_reader() {
    return [](const Words& w, ScriptCommand& c) {
        std::string err;
        if (!arity(w, 1, 1, err)) return err;
        c.text = w[0];
        return std::string();
    };
}

// `extra` is the exact number of words after the path: none, one for a text, or two for a
// property's name and its value. The exact arity check has to come first, because the indexing
// below relies on those words being there.
Reader path_reader(size_t extra) {
    return [extra](const Words& w, ScriptCommand& c) {
        std::string err;
        if (!arity(w, 1 + extra, 1 + extra, err)) return err;
        err = read_path(w[0], c.target);
        if (extra == 1) c.text = w[1];
        if (extra == 2) {
            c.name = w[1];
            c.text = w[2];
        }
        return err;
    };
}

// The action's name and argument are stored before the path is checked; if the path is bad, the
// whole command is dropped with them.
std::string read_call(const Words& w, ScriptCommand& c) {
    std::string err;
    if (!arity(w, 2, 3, err)) return err;
    c.name = w[1];
    if (w.size() > 2) c.text = w[2];
    return read_path(w[0], c.target);
}

// Takes a pointer to a member, so one reader can fill whichever field of type double the table
// entry names.
Reader seconds_reader(double ScriptCommand::*field) {
    return [field](const Words& w, ScriptCommand& c) {
        std::string err;
        if (!arity(w, 1, 1, err)) return err;
        return read_seconds(w[0], c.*field);
    };
}

// The second word can only be the literal "repeat"; it sets `flag`, which the runner passes on
// with the key press.
Reader key_reader(bool takes_repeat) {
    return [takes_repeat](const Words& w, ScriptCommand& c) {
        std::string err;
        if (!arity(w, 1, takes_repeat ? 2 : 1, err)) return err;
        if (w.size() > 1) {
            if (w[1] != "repeat") return "\"" + w[1] + "\" is not \"repeat\"";
            c.flag = true;
        }
        return read_key(w[0], c.key);
    };
}

// The default glide time has to be set here, since `seconds` starts at 0 in a new command and that
// would mean an instant drag. A third word replaces it, and an explicit 0 is kept.
std::string read_drag(const Words& w, ScriptCommand& c) {
    std::string err;
    if (!arity(w, 2, 3, err)) return err;
    c.seconds = 0.25;
    if (!(err = read_target(w[0], c.target)).empty()) return err;
    if (!(err = read_target(w[1], c.to)).empty()) return err;
    return w.size() > 2 ? read_seconds(w[2], c.seconds) : std::string();
}

std::string read_hold(const Words& w, ScriptCommand& c) {
    std::string err;
    if (!arity(w, 2, 2, err)) return err;
    if (!(err = read_target(w[0], c.target)).empty()) return err;
    return read_seconds(w[1], c.seconds);
}

// Steps may be negative or fractional, so "wheel 640,360 0 -0.5" is valid.
std::string read_wheel(const Words& w, ScriptCommand& c) {
    std::string err;
    if (!arity(w, 3, 3, err)) return err;
    if (!(err = read_target(w[0], c.target)).empty()) return err;
    auto dx = to_number(w[1]), dy = to_number(w[2]);
    if (!dx || !dy) return "wheel steps must be numbers";
    c.amount = Vec2(float(*dx), float(*dy));
    return std::string();
}

// The factor is the end distance of the fingers divided by the start distance. The lower bound
// keeps the fingers from meeting or changing sides, and is itself refused, while 20 is accepted.
std::string read_pinch(const Words& w, ScriptCommand& c) {
    std::string err;
    if (!arity(w, 2, 3, err)) return err;
    c.seconds = 0.25;
    if (!(err = read_target(w[0], c.target)).empty()) return err;
    auto f = to_number(w[1]);
    if (!f || *f <= 0.05 || *f > 20) return "pinch factor must be above 0.05 and at most 20";
    c.factor = *f;
    return w.size() > 2 ? read_seconds(w[2], c.seconds) : std::string();
}

// Width and height travel in the two general counters, `count` and `count2`, where the runner
// reads them back in the same order.
std::string read_resize(const Words& w, ScriptCommand& c) {
    std::string err;
    if (!arity(w, 1, 1, err)) return err;
    auto size = parse_size(w[0]);
    if (!size) return "wants WIDTHxHEIGHT, not \"" + w[0] + "\"";
    c.count = size->width;
    c.count2 = size->height;
    return std::string();
}

std::string read_portrait(const Words& w, ScriptCommand& c) {
    std::string err;
    if (!arity(w, 1, 1, err)) return err;
    if (w[0] != "on" && w[0] != "off") return "wants on or off";
    c.flag = w[0] == "on";
    return std::string();
}

// 0 is accepted and makes the runner go straight on to the next command.
std::string read_wait_frames(const Words& w, ScriptCommand& c) {
    std::string err;
    if (!arity(w, 1, 1, err)) return err;
    auto n = to_int(w[0]);
    if (!n || *n < 0) return "wants a whole number of frames";
    c.count = *n;
    return std::string();
}

// The result of arity is not needed here: `err` stays empty exactly when the count is right.
std::string read_nothing(const Words& w, ScriptCommand&) {
    std::string err;
    arity(w, 0, 0, err);
    return err;
}

// Pairs a command's op with the reader that fills the fields the runner will look at for that op.
struct Grammar {
    ScriptOp op;
    Reader read;
};

// Built once, on the first call. A new command needs an entry here, a value in ScriptOp and a case
// in ScriptRunner::run, and its reader must fill the fields the runner's handler uses.
const std::map<std::string, Grammar, std::less<>>& grammar() {
    using O = ScriptOp;
    static const std::map<std::string, Grammar, std::less<>> table = {
        {"click", {O::CLICK, pointer_reader(true)}},
        {"double_click", {O::DOUBLE_CLICK, pointer_reader(true)}},
        {"press", {O::PRESS, pointer_reader(true)}},
        {"release", {O::RELEASE, pointer_reader(true)}},
        {"move", {O::MOVE, pointer_reader(false)}},
        {"drag", {O::DRAG, read_drag}},
        {"hold", {O::HOLD, read_hold}},
        {"wheel", {O::WHEEL, read_wheel}},
        {"touch", {O::TOUCH, pointer_reader(false)}},
        {"touch_down", {O::TOUCH_DOWN, finger_reader()}},
        {"touch_move", {O::TOUCH_MOVE, finger_reader()}},
        {"touch_up", {O::TOUCH_UP, finger_reader()}},
        {"pinch", {O::PINCH, read_pinch}},
        {"type", {O::TYPE, text_reader()}},
        {"key", {O::KEY, key_reader(true)}},
        {"key_down", {O::KEY_DOWN, key_reader(true)}},
        {"key_up", {O::KEY_UP, key_reader(false)}},
        {"clipboard_set", {O::CLIPBOARD_SET, text_reader()}},
        {"assert_clipboard", {O::ASSERT_CLIPBOARD, text_reader()}},
        {"resize", {O::RESIZE, read_resize}},
        {"portrait", {O::PORTRAIT, read_portrait}},
        {"background", {O::BACKGROUND, seconds_reader(&ScriptCommand::seconds)}},
        {"wait", {O::WAIT, seconds_reader(&ScriptCommand::seconds)}},
        {"wait_frames", {O::WAIT_FRAMES, read_wait_frames}},
        {"assert_visible", {O::ASSERT_VISIBLE, path_reader(0)}},
        {"assert_hidden", {O::ASSERT_HIDDEN, path_reader(0)}},
        {"assert_text", {O::ASSERT_TEXT, path_reader(1)}},
        {"assert_prop", {O::ASSERT_PROP, path_reader(2)}},
        {"call", {O::CALL, read_call}},
        {"screenshot", {O::SCREENSHOT, text_reader()}},
        {"close_window", {O::CLOSE_WINDOW, read_nothing}},
        {"quit", {O::QUIT, read_nothing}},
    };
    return table;
}

// `word` is left untouched when the escape is unknown; the caller turns the false into its error.
bool read_escape(char c, std::string& word) {
    switch (c) {
        case '"':
            word += '"';
            return true;
        case '\\':
            word += '\\';
            return true;
        case 'n':
            word += '\n';
            return true;
        case 't':
            word += '\t';
            return true;
        default:
            return false;
    }
}

// Gives the line as failure reports show it. The carriage return counts as a blank, so files with
// Windows line ends leave no stray character; a comment at the end of the line is kept.
std::string trimmed(std::string_view line) {
    const char* blanks = " \t\r";
    size_t first = line.find_first_not_of(blanks);
    if (first == std::string_view::npos) return {};
    size_t last = line.find_last_not_of(blanks);
    return std::string(line.substr(first, last - first + 1));
}

}  // namespace

// On failure `words` still holds the words read before the fault, so a caller should look at it
// only after true. An empty quoted text counts as a word, which lets a script assert or type an
// empty text.
bool split_script_words(std::string_view line, std::vector<std::string>& words,
                        std::string& error) {
    words.clear();
    size_t i = 0;
    while (i < line.size()) {
        char c = line[i];
        if (c == ' ' || c == '\t' || c == '\r') {
            ++i;
            continue;
        }
        // Only a `#` where a word would begin starts a comment: "a#b" is one word, and a `#`
        // inside quotes is plain text.
        if (c == '#') break;
        std::string word;
        if (c != '"') {
            // An unquoted word runs to the next blank. Quotes and backslashes inside it are
            // ordinary characters, so a\n stays three characters.
            while (i < line.size() && line[i] != ' ' && line[i] != '\t' && line[i] != '\r') {
                word += line[i++];
            }
            words.push_back(word);
            continue;
        }
        // Steps over the opening quote. The word ends at the closing one, and no blank is needed
        // before the next word.
        ++i;
        bool closed = false;
        while (i < line.size()) {
            char q = line[i++];
            if (q == '"') {
                closed = true;
                break;
            }
            if (q != '\\') {
                word += q;
                continue;
            }
            // The length test has to come first, as a backslash may be the line's last character
            // and reading on would pass its end.
            if (i >= line.size() || !read_escape(line[i++], word)) {
                error = "bad escape in a quoted text (\\\" \\\\ \\n \\t)";
                return false;
            }
        }
        if (!closed) {
            error = "a quoted text is not closed";
            return false;
        }
        words.push_back(word);
    }
    return true;
}

Script parse_script(std::string_view text) {
    Script script;
    int line_no = 0;
    size_t start = 0;
    // `<=` lets the text after the last newline count as a line, even when it is empty. For "a\nb"
    // `start` goes 0, 2, 4 and the loop ends after two lines; a final newline merely adds a blank
    // line, which is skipped.
    while (start <= text.size()) {
        size_t end = text.find('\n', start);
        if (end == std::string_view::npos) end = text.size();
        std::string_view line = text.substr(start, end - start);
        start = end + 1;
        // Counted before anything can skip the line, so blank and faulty lines keep the numbers
        // true to the file.
        ++line_no;
        std::vector<std::string> words;
        std::string error;
        if (!split_script_words(line, words, error)) {
            script.errors.push_back({line_no, error});
            continue;
        }
        if (words.empty()) continue;
        auto it = grammar().find(words[0]);
        if (it == grammar().end()) {
            script.errors.push_back({line_no, "unknown command \"" + words[0] + "\""});
            continue;
        }
        ScriptCommand command;
        command.op = it->second.op;
        command.line = line_no;
        command.source = trimmed(line);
        // The list has at least the command's name here, so begin() + 1 is valid; a command
        // without arguments gives an empty list.
        Words args(words.begin() + 1, words.end());
        std::string err = it->second.read(args, command);
        if (!err.empty()) {
            script.errors.push_back({line_no, words[0] + ": " + err});
            continue;
        }
        script.commands.push_back(std::move(command));
    }
    return script;
}

}  // namespace engine
