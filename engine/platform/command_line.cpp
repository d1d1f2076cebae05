/*
 * Turns the program's arguments into a `CommandLine`, stopping at the first one it can't accept.
 * Plain switches are handled inside the parsing loop; options with a value go through a table that
 * maps the flag to a setter. A setter checks the text, stores it and returns an empty string, or
 * returns the message that becomes the result's error. A new valued option therefore needs a
 * setter and a table entry, plus a line in the usage text, which is kept by hand.
 */
#include "engine/platform/command_line.h"

#include <charconv>
#include <functional>
#include <map>
#include <optional>

namespace engine {

namespace {

// Largest width or height `parse_size` accepts, inclusive.
constexpr int MAX_SIDE = 16384;

// Accepts the text only if all of it is one number that fits `T`. "12" passes; "12a" stops before
// the end, " 12" and "+12" don't start with a digit, and an overflowing value sets `ec`. A minus
// sign is read for signed types alone, so "-1" fails as a `uint64_t`.
template <class T>
std::optional<T> parse_number(const std::string& text) {
    T value{};
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, value);
    if (ec != std::errc() || ptr != end || text.empty()) return std::nullopt;
    return value;
}

using Setter = std::function<std::string(CommandLine&, const std::string&)>;

std::string set_frames(CommandLine& o, const std::string& v) {
    auto n = parse_number<int>(v);
    if (!n || *n < 1) return "--frames wants a whole number of at least 1, not \"" + v + "\"";
    o.frames = *n;
    return {};
}

std::string set_days(CommandLine& o, const std::string& v) {
    auto n = parse_number<int>(v);
    if (!n || *n < 1)
        return "--simulate-days wants a whole number of at least 1, not \"" + v + "\"";
    o.simulate_days = *n;
    return {};
}

// Zero is a valid slot here, unlike the counts above, which start at 1.
std::string set_slot(CommandLine& o, const std::string& v) {
    auto n = parse_number<int>(v);
    if (!n || *n < 0) return "--slot wants a whole number from 0 up, not \"" + v + "\"";
    o.slot = *n;
    return {};
}

std::string set_seed(CommandLine& o, const std::string& v) {
    auto n = parse_number<uint64_t>(v);
    if (!n) return "--seed wants a whole number from 0 up, not \"" + v + "\"";
    o.seed = *n;
    return {};
}

std::string set_screen(CommandLine& o, const std::string& v) {
    auto s = parse_size(v);
    if (!s) return "--screen wants WIDTHxHEIGHT, such as 1920x1080, not \"" + v + "\"";
    o.screen = *s;
    return {};
}

// Shared by the path options: the table binds the member pointer and flag name, leaving the usual
// setter signature. It rejects an empty path but doesn't look at the disk.
std::string set_path(std::string CommandLine::*field, const char* flag, CommandLine& o,
                     const std::string& v) {
    if (v.empty()) return std::string(flag) + " wants a path";
    o.*field = v;
    return {};
}

const std::map<std::string, Setter>& valued_flags() {
    using namespace std::placeholders;
    // Built on the first call and kept for the whole run, so the returned reference and iterators
    // into it stay valid.
    static const std::map<std::string, Setter> flags = {
        {"--frames", set_frames},
        {"--seed", set_seed},
        {"--screen", set_screen},
        {"--screenshot", std::bind(set_path, &CommandLine::screenshot, "--screenshot", _1, _2)},
        {"--user-dir", std::bind(set_path, &CommandLine::user_dir, "--user-dir", _1, _2)},
        {"--content-dir", std::bind(set_path, &CommandLine::content_dir, "--content-dir", _1, _2)},
        {"--script", std::bind(set_path, &CommandLine::script, "--script", _1, _2)},
        {"--simulate-days", set_days},
        {"--slot", set_slot},
        {"--report", std::bind(set_path, &CommandLine::report, "--report", _1, _2)},
    };
    return flags;
}

}  // namespace

// Splits at the first lowercase x. "1920x1080" gives 1920 and 1080; "x1080" fails on its empty
// width, and "1x2x3" fails because "2x3" isn't a whole number.
std::optional<ScreenSize> parse_size(const std::string& text) {
    auto x = text.find('x');
    if (x == std::string::npos) return std::nullopt;
    auto w = parse_number<int>(text.substr(0, x));
    auto h = parse_number<int>(text.substr(x + 1));
    if (!w || !h || *w < 1 || *h < 1 || *w > MAX_SIDE || *h > MAX_SIDE) return std::nullopt;
    return ScreenSize{*w, *h};
}

CommandLineResult parse_command_line(const std::vector<std::string>& args) {
    CommandLineResult result;
    CommandLine& o = result.options;
    for (size_t i = 0; i < args.size(); ++i) {
        std::string flag = args[i];
        std::optional<std::string> inline_value;
        // Splits at the first equals sign, so "--user-dir=a=b" keeps "a=b" as its value.
        // "--frames=" yields an empty value rather than none, and the setter then judges it.
        if (auto eq = flag.find('='); flag.rfind("--", 0) == 0 && eq != std::string::npos) {
            inline_value = flag.substr(eq + 1);
            flag = flag.substr(0, eq);
        }
        // A switch given a value, such as "--headless=1", skips this branch, isn't found in the
        // table and ends as an unknown option.
        if (!inline_value && (flag == "--headless" || flag == "--portrait" ||
                              flag == "--check-content" || flag == "--help" || flag == "-h")) {
            if (flag == "--headless")
                o.headless = true;
            else if (flag == "--portrait")
                o.portrait = true;
            else if (flag == "--check-content")
                o.check_content = true;
            else
                o.help = true;
            continue;
        }
        auto it = valued_flags().find(flag);
        if (it == valued_flags().end()) {
            // Quotes the whole argument, since `flag` may have lost its value part by now.
            result.error = "unknown option \"" + args[i] + "\"";
            return result;
        }
        std::string value;
        if (inline_value) {
            value = *inline_value;
        } else if (i + 1 < args.size()) {
            // Advancing `i` consumes the value so the loop won't read it as an option. It is taken
            // even if it starts with dashes.
            value = args[++i];
        } else {
            result.error = flag + " wants a value";
            return result;
        }
        result.error = it->second(o, value);
        // Options stored before the failure stay in the result, so callers must check `ok()`
        // before using them. When a flag is repeated, the later value overwrites the earlier one.
        if (!result.ok()) return result;
    }
    return result;
}

CommandLineResult parse_command_line(int argc, const char* const* argv) {
    std::vector<std::string> args;
    // Starts at 1 because `argv[0]` holds the program name.
    for (int i = 1; i < argc; ++i) args.emplace_back(argv[i]);
    return parse_command_line(args);
}

const char* command_line_usage() {
    return "usage: bramblewick [options]\n"
           "  --headless            no visible window, software drawing, fixed frame time\n"
           "  --frames N            quit after N frames\n"
           "  --screenshot FILE     write the last frame as a PNG on quit\n"
           "  --seed N              seed for the game's random numbers\n"
           "  --user-dir DIR        per-user folder (saves, settings)\n"
           "  --content-dir DIR     folder holding data/, scenes/, assets/\n"
           "  --screen WxH          screen size a headless run reports (1920x1080)\n"
           "  --script FILE         drive the game from an automation script\n"
           "  --portrait            start with the portrait canvas (720x1280)\n"
           "  --check-content       check the content files and quit\n"
           "  --simulate-days DAYS  with --headless: play DAYS whole days of a story by the\n"
           "                        pilot, undrawn, one JSON line per day on stdout\n"
           "  --slot K              the story slot --simulate-days plays (0)\n"
           "  --report FILE         also write --simulate-days' lines to FILE\n";
}

}  // namespace engine
