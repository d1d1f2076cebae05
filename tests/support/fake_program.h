#pragma once

// A stand-in for a helper program (a file dialog) in a folder the test puts first on
// PATH: a shell script that notes its arguments, one a line, then runs `body`.

#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

namespace engine::test {

inline void write_fake_program(const std::filesystem::path& program, const std::string& body,
                               const std::filesystem::path& args_file) {
    std::ofstream(program) << "#!/bin/sh\nfor a in \"$@\"; do printf '%s\\n' \"$a\"; done > '"
                           << args_file.string() << "'\n"
                           << body << "\n";
    std::filesystem::permissions(program, std::filesystem::perms::owner_all);
}

// What the fake was given, or nothing when it never ran.
inline std::optional<std::vector<std::string>> fake_program_arguments(
    const std::filesystem::path& args_file) {
    std::ifstream in(args_file);
    if (!in) return std::nullopt;
    std::vector<std::string> args;
    for (std::string line; std::getline(in, line);) args.push_back(line);
    return args;
}

}  // namespace engine::test
