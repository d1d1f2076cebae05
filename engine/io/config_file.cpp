/*
 * Keeps settings as named sections of key and value pairs, read from and written to INI-like text.
 * `load` feeds a file to `parse`, which stores what it can through `set_value` and logs and skips
 * the lines it cannot read. The typed setters go through `set_value` as well, so its checks on
 * names and numbers hold however an entry arrives. Reads go through `find_value` and fall back to
 * the caller's default. Sections and keys keep the order in which they were first added, which is
 * also the order `to_text` writes them in.
 */
#include "engine/io/config_file.h"

#include <algorithm>
#include <cmath>

#include "engine/core/log.h"
#include "engine/io/file_io.h"

namespace engine {
namespace {

// "\r" counts as blank, so lines ending in "\r\n" read the same as those ending in "\n".
constexpr std::string_view SPACE = " \t\r";
constexpr std::string_view UTF8_BOM = "\xEF\xBB\xBF";

std::string_view trim(std::string_view s) {
    std::size_t first = s.find_first_not_of(SPACE);
    if (first == std::string_view::npos) return {};
    return s.substr(first, s.find_last_not_of(SPACE) - first + 1);
}

// Blanks, "=", "[", "]" and the comment marks are left out, which lets `to_text` write names
// without quoting or escaping them.
bool is_name_char(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' ||
           c == '-' || c == '.' || c == '/';
}

}  // namespace

bool ConfigFile::is_valid_name(std::string_view name) {
    return !name.empty() && std::all_of(name.begin(), name.end(), is_name_char);
}

// Earlier contents are gone even when the file cannot be read. True means only that it was read:
// skipped lines show up in the log, not in the result.
bool ConfigFile::load(const std::filesystem::path& path) {
    sections_.clear();
    auto text = read_file(path);
    if (!text) return false;
    parse(*text, path.string());
    return true;
}

// Replaces whatever was held before, and answers how many lines were skipped. Blank lines and
// comments are not counted as skipped.
std::size_t ConfigFile::parse(std::string_view text, std::string_view source) {
    sections_.clear();
    if (text.substr(0, UTF8_BOM.size()) == UTF8_BOM) text.remove_prefix(UTF8_BOM.size());
    std::size_t skipped = 0;
    std::size_t line_number = 0;
    // Empty while no valid header has been seen: such keys have nowhere to go.
    std::string section;
    auto skip = [&](std::string_view why) {
        ++skipped;
        log_warn("ConfigFile", "skipped line " + std::to_string(line_number) + " of " +
                                   std::string(source) + ": " + std::string(why));
    };
    while (!text.empty()) {
        ++line_number;
        std::size_t end = text.find('\n');
        std::string_view line = trim(text.substr(0, end));
        // Takes the line and its line break off the text, or all that remains when no break
        // follows, so each pass shortens the text and the loop ends.
        text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
        // A comment mark counts here only as the first character after blanks. One further along
        // stays in the line for the header check or the value parser to deal with.
        if (line.empty() || line.front() == ';' || line.front() == '#') continue;
        if (line.front() == '[') {
            std::size_t close = line.find(']');
            bool closed = close != std::string_view::npos;
            std::string_view name = closed ? trim(line.substr(1, close - 1)) : std::string_view{};
            std::string_view tail = closed ? trim(line.substr(close + 1)) : std::string_view{};
            // Only a comment may follow the bracket: "[audio] ; note" opens `audio`, while
            // "[audio] x" is malformed.
            bool tail_ok = closed && (tail.empty() || tail.front() == ';' || tail.front() == '#');
            if (!tail_ok || !is_valid_name(name)) {
                // Forgetting the previous section keeps the keys under a broken header from
                // landing in it; they are skipped until a valid header comes.
                section.clear();
                skip("malformed section header");
                continue;
            }
            section = std::string(name);
            // Added at once, so a section without keys still exists and is saved. A header seen
            // before goes on filling the section it first made.
            section_for(section);
            continue;
        }
        // The first "=" splits the line, so any later ones belong to the value.
        std::size_t eq = line.find('=');
        if (eq == std::string_view::npos) {
            skip("no \"=\"");
            continue;
        }
        std::string_view key = trim(line.substr(0, eq));
        auto value = parse_config_value(line.substr(eq + 1));
        // The tests form one chain, so a line with several faults is counted and logged once, with
        // the first reason that fits.
        if (section.empty()) {
            skip("key outside a valid section");
        } else if (!is_valid_name(key)) {
            skip("malformed key");
        } else if (!value) {
            skip("malformed value");
        } else {
            set_value(section, key, std::move(*value));
        }
    }
    return skipped;
}

bool ConfigFile::save(const std::filesystem::path& path) const {
    AtomicWriteOptions options;
    // Saving replaces the file without asking for a backup of the old one.
    options.keep_backup = false;
    return atomic_write(path, to_text(), options);
}

std::string ConfigFile::to_text() const {
    std::string out;
    for (const Section& section : sections_) {
        // Puts an empty line between sections, but none before the first.
        if (!out.empty()) out += '\n';
        out += "[" + section.name + "]\n";
        for (const auto& [key, value] : section.entries) {
            out += key + " = " + format_config_value(value) + "\n";
        }
    }
    return out;
}

// Everything is checked before `section_for` runs, so a refused call does not leave a new empty
// section behind. Infinities and NaN are refused. Setting an existing key replaces its value, even
// with one of another type, and keeps its place in the order; in a parsed text the last of several
// equal keys therefore wins.
bool ConfigFile::set_value(std::string_view section, std::string_view key, ConfigValue value) {
    if (!is_valid_name(section) || !is_valid_name(key)) return false;
    if (const double* d = std::get_if<double>(&value); d != nullptr && !std::isfinite(*d)) {
        return false;
    }
    auto& entries = section_for(section).entries;
    auto it = std::find_if(entries.begin(), entries.end(),
                           [&](const auto& entry) { return entry.first == key; });
    if (it != entries.end()) {
        it->second = std::move(value);
    } else {
        entries.emplace_back(std::string(key), std::move(value));
    }
    return true;
}

bool ConfigFile::set_string(std::string_view section, std::string_view key,
                            std::string_view value) {
    // The text is copied into a `std::string`, the type `get_string` looks for.
    return set_value(section, key, ConfigValue(std::string(value)));
}
bool ConfigFile::set_int(std::string_view section, std::string_view key, std::int64_t value) {
    return set_value(section, key, ConfigValue(value));
}
bool ConfigFile::set_float(std::string_view section, std::string_view key, double value) {
    return set_value(section, key, ConfigValue(value));
}
bool ConfigFile::set_bool(std::string_view section, std::string_view key, bool value) {
    return set_value(section, key, ConfigValue(value));
}

// False when the section or the key is not there. A section that loses its last key stays, and is
// still listed and written.
bool ConfigFile::erase_key(std::string_view section, std::string_view key) {
    auto it = std::find_if(sections_.begin(), sections_.end(),
                           [&](const Section& s) { return s.name == section; });
    if (it == sections_.end()) return false;
    auto& entries = it->entries;
    auto entry =
        std::find_if(entries.begin(), entries.end(), [&](const auto& e) { return e.first == key; });
    if (entry == entries.end()) return false;
    entries.erase(entry);
    return true;
}

// Answers a copy in its stored type, which lets a caller tell a missing key from one that holds
// the default.
std::optional<ConfigValue> ConfigFile::get_value(std::string_view section,
                                                 std::string_view key) const {
    const ConfigValue* value = find_value(section, key);
    if (value == nullptr) return std::nullopt;
    return *value;
}

std::string ConfigFile::get_string(std::string_view section, std::string_view key,
                                   std::string_view def) const {
    const ConfigValue* value = find_value(section, key);
    // No conversion takes place: a number or a bool stored under this key gives `def`, not its
    // text.
    const auto* s = value != nullptr ? std::get_if<std::string>(value) : nullptr;
    return s != nullptr ? *s : std::string(def);
}

std::int64_t ConfigFile::get_int(std::string_view section, std::string_view key,
                                 std::int64_t def) const {
    const ConfigValue* value = find_value(section, key);
    // A stored double gives `def` even when it is whole, such as 2.0; nothing is rounded or cut
    // off.
    const auto* n = value != nullptr ? std::get_if<std::int64_t>(value) : nullptr;
    return n != nullptr ? *n : def;
}

double ConfigFile::get_float(std::string_view section, std::string_view key, double def) const {
    const ConfigValue* value = find_value(section, key);
    if (value == nullptr) return def;
    if (const double* d = std::get_if<double>(value)) return *d;
    // The one getter that converts: a key stored as the integer 2 reads as 2.0. Integers beyond
    // 2^53 may lose their lowest digits.
    if (const auto* n = std::get_if<std::int64_t>(value)) return static_cast<double>(*n);
    return def;
}

bool ConfigFile::get_bool(std::string_view section, std::string_view key, bool def) const {
    const ConfigValue* value = find_value(section, key);
    // Integers do not stand in for bools, so a stored 1 gives `def`.
    const bool* b = value != nullptr ? std::get_if<bool>(value) : nullptr;
    return b != nullptr ? *b : def;
}

bool ConfigFile::has_section(std::string_view section) const {
    return find_section(section) != nullptr;
}

bool ConfigFile::has_section_key(std::string_view section, std::string_view key) const {
    return find_value(section, key) != nullptr;
}

std::vector<std::string> ConfigFile::sections() const {
    std::vector<std::string> names;
    for (const Section& section : sections_) names.push_back(section.name);
    return names;
}

// An unknown section gives an empty list, just as one without keys does; `has_section` tells them
// apart.
std::vector<std::string> ConfigFile::keys(std::string_view section) const {
    std::vector<std::string> names;
    if (const Section* found = find_section(section)) {
        for (const auto& entry : found->entries) names.push_back(entry.first);
    }
    return names;
}

// Names are compared exactly, so "Audio" and "audio" are two sections.
const ConfigFile::Section* ConfigFile::find_section(std::string_view name) const {
    auto it = std::find_if(sections_.begin(), sections_.end(),
                           [&](const Section& s) { return s.name == name; });
    return it == sections_.end() ? nullptr : &*it;
}

// Finds or creates, without checking the name; callers validate it first.
ConfigFile::Section& ConfigFile::section_for(std::string_view name) {
    auto it = std::find_if(sections_.begin(), sections_.end(),
                           [&](const Section& s) { return s.name == name; });
    if (it != sections_.end()) return *it;
    sections_.push_back(Section{std::string(name), {}});
    return sections_.back();
}

// The pointer leads into the stored entry and is good only until that entry is changed or removed,
// so the getters copy the value out before returning.
const ConfigValue* ConfigFile::find_value(std::string_view section, std::string_view key) const {
    const Section* found = find_section(section);
    if (found == nullptr) return nullptr;
    for (const auto& entry : found->entries) {
        if (entry.first == key) return &entry.second;
    }
    return nullptr;
}

}  // namespace engine
