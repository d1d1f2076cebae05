#pragma once
// The game's command line: what a run is asked to do, parsed without side
// effects so the caller decides how to report a mistake.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace engine {

struct ScreenSize {
    int width = 0;
    int height = 0;
    bool operator==(const ScreenSize&) const = default;
};

struct CommandLine {
    bool headless = false;
    std::optional<int> frames;  // quit after this many frames
    std::string screenshot;     // PNG of the last frame, written on quit
    std::optional<uint64_t> seed;
    std::string user_dir;
    std::string content_dir;
    ScreenSize screen{1920, 1080};  // what a headless run reports as its screen
    std::string script;
    bool portrait = false;  // start with the 720 × 1280 canvas
    bool check_content = false;
    bool help = false;
    // Whole days of a story played by the pilot, undrawn (needs --headless).
    std::optional<int> simulate_days;
    int slot = 0;
    std::string report;  // one JSON line per simulated day, written here too
};

struct CommandLineResult {
    CommandLine options;
    std::string error;  // empty when the line was understood
    bool ok() const { return error.empty(); }
};

CommandLineResult parse_command_line(const std::vector<std::string>& args);
CommandLineResult parse_command_line(int argc, const char* const* argv);

// "WxH" with both sides from 1 to 16384.
std::optional<ScreenSize> parse_size(const std::string& text);

const char* command_line_usage();

}  // namespace engine
