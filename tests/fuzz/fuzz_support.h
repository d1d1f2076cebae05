#pragma once
// What every fuzz target shares: quiet logs, a hard failure that libFuzzer keeps as a
// crash, a scratch folder emptied between inputs, and the folder's files for "nothing
// was written" checks.

#include "engine/core/log.h"
#include "engine/io/file_io.h"
#include "tests/support/temp_dir.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <system_error>

namespace fuzz {

// Thousands of inputs a second would otherwise bury the findings in log lines.
class QuietLog : public engine::LogSink {
  public:
    QuietLog() { engine::set_log_sink(this); }
    void write(engine::LogLevel, std::string_view, std::string_view) override {}
};

[[noreturn]] inline void fail(const char* what, const char* file, int line) {
    std::fprintf(stderr, "fuzz check failed at %s:%d: %s\n", file, line, what);
    std::abort();
}

inline std::string_view as_text(const std::uint8_t* data, std::size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}

// The repository's own files: shipped content, the seed corpora.
inline std::filesystem::path source_path(std::string_view rel) {
    return std::filesystem::path(BW_SOURCE_DIR) / rel;
}

// A folder that lives as long as the process and starts every input empty.
class Scratch {
  public:
    const std::filesystem::path& path() const { return dir_.path(); }
    std::filesystem::path file(std::string_view name) const { return path() / name; }
    void clear() const {
        std::error_code ec;
        for (const auto& entry : std::filesystem::directory_iterator(path(), ec))
            std::filesystem::remove_all(entry.path(), ec);
    }

  private:
    engine::test::TempDir dir_;
};

// Every regular file directly in `dir`, by name, with its text.
inline std::map<std::string, std::string> files_in(const std::filesystem::path& dir) {
    std::map<std::string, std::string> out;
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator(dir, ec))
        out[entry.path().filename().string()] = engine::read_file(entry.path()).value_or("");
    return out;
}

}  // namespace fuzz

#define FUZZ_CHECK(cond) ((cond) ? void() : ::fuzz::fail(#cond, __FILE__, __LINE__))
