#pragma once

// The sectioned settings file:
//
//     [audio]
//     master = 0.8
//     ; a comment
//     [general]
//     language = "en"
//
// Values are written as config_value.h spells them. Sections and keys keep the order
// in which they were read or first set. A line that does not fit is skipped with a log
// line, and so are the keys under a malformed section header; a repeated key keeps its
// last value.
//
// Typed reads return the default for a missing or wrong-typed value. A real read of an
// integer is fine; an integer read of a real is a wrong type and gives the default.

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/io/config_value.h"

namespace engine {

class ConfigFile {
  public:
    // Replaces the contents with the file's. False, with the contents left empty, when the
    // file is missing or unreadable.
    bool load(const std::filesystem::path& path);
    // Replaces the contents with those of `text`; answers the number of lines skipped.
    std::size_t parse(std::string_view text, std::string_view source = "settings");
    bool save(const std::filesystem::path& path) const;
    std::string to_text() const;

    // False, leaving the file unchanged, for a section or key name outside letters, digits
    // and "_-./", or a real that is not finite.
    bool set_value(std::string_view section, std::string_view key, ConfigValue value);
    bool set_string(std::string_view section, std::string_view key, std::string_view value);
    bool set_int(std::string_view section, std::string_view key, std::int64_t value);
    bool set_float(std::string_view section, std::string_view key, double value);
    bool set_bool(std::string_view section, std::string_view key, bool value);
    bool erase_key(std::string_view section, std::string_view key);

    std::optional<ConfigValue> get_value(std::string_view section, std::string_view key) const;
    std::string get_string(std::string_view section, std::string_view key,
                           std::string_view def = {}) const;
    std::int64_t get_int(std::string_view section, std::string_view key,
                         std::int64_t def = 0) const;
    double get_float(std::string_view section, std::string_view key, double def = 0.0) const;
    bool get_bool(std::string_view section, std::string_view key, bool def = false) const;

    bool has_section(std::string_view section) const;
    bool has_section_key(std::string_view section, std::string_view key) const;
    std::vector<std::string> sections() const;
    std::vector<std::string> keys(std::string_view section) const;

    static bool is_valid_name(std::string_view name);

  private:
    struct Section {
        std::string name;
        std::vector<std::pair<std::string, ConfigValue>> entries;
    };

    const Section* find_section(std::string_view name) const;
    Section& section_for(std::string_view name);
    const ConfigValue* find_value(std::string_view section, std::string_view key) const;

    std::vector<Section> sections_;
};

}  // namespace engine
