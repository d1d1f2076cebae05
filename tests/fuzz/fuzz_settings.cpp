// "settings.cfg" in the user folder, as the settings panel and the language read it at
// start-up and rewrite it when one value changes.

#include "engine/io/config_file.h"
#include "tests/fuzz/fuzz_support.h"

#include <cmath>
#include <vector>

namespace {

using engine::ConfigFile;

bool same_value(const engine::ConfigValue& a, const engine::ConfigValue& b) {
    const double* x = std::get_if<double>(&a);
    const double* y = std::get_if<double>(&b);
    if (x && y) return *x == *y || (std::isnan(*x) && std::isnan(*y));
    return a == b;
}

// Every key of `a` reads the same in `b`, but those of `except`.
void check_same_keys(const ConfigFile& a, const ConfigFile& b, std::string_view except_section = {},
                     std::string_view except_key = {}) {
    for (const std::string& section : a.sections()) {
        for (const std::string& key : a.keys(section)) {
            if (section == except_section && key == except_key) continue;
            const auto was = a.get_value(section, key);
            const auto is = b.get_value(section, key);
            FUZZ_CHECK(was && is && same_value(*was, *is));
        }
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static fuzz::QuietLog quiet;
    static fuzz::Scratch user_dir;
    const std::filesystem::path path = user_dir.file("settings.cfg");
    FUZZ_CHECK(engine::atomic_write(path, fuzz::as_text(data, size), {.keep_backup = false}));

    ConfigFile config;
    FUZZ_CHECK(config.load(path));
    // What the settings panel and the language read.
    for (const char* key : {"master", "music", "effects"})
        (void)config.get_float("audio", key, 0.8);
    (void)config.get_int("display", "resolution", 0);
    (void)config.get_bool("display", "portrait", false);
    (void)config.get_string("general", "language", "en");
    FUZZ_CHECK(engine::read_file(path) == fuzz::as_text(data, size));

    // What was kept writes out as text that reads back whole and the same.
    const std::string text = config.to_text();
    ConfigFile reread;
    FUZZ_CHECK(reread.parse(text) == 0);
    FUZZ_CHECK(reread.to_text() == text);
    check_same_keys(config, reread);
    check_same_keys(reread, config);

    // Changing one value keeps every other one, as the panel stores them.
    FUZZ_CHECK(config.set_float("audio", "master", 0.5));
    FUZZ_CHECK(config.save(path));
    ConfigFile stored;
    FUZZ_CHECK(stored.load(path));
    FUZZ_CHECK(stored.get_float("audio", "master", 0.0) == 0.5);
    check_same_keys(reread, stored, "audio", "master");
    return 0;
}
