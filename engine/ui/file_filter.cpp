/*
 * Tests a file name against a filter's patterns in turn, stopping at the first match.
 */
#include "engine/ui/file_filter.h"

#include <algorithm>
#include <cctype>

namespace engine {

namespace {

bool ends_with_nocase(const std::string& s, const std::string& tail) {
    if (tail.size() > s.size()) return false;
    // Compares from the last character backwards; the size check above keeps `s` in bounds.
    return std::equal(tail.rbegin(), tail.rend(), s.rbegin(), [](char a, char b) {
        return std::tolower(static_cast<unsigned char>(a)) ==
               std::tolower(static_cast<unsigned char>(b));
    });
}

}  // namespace

bool FileFilter::matches(const std::string& file_name) const {
    for (const std::string& p : patterns) {
        if (p == "*" || p == "*.*") return true;
        if (p.size() > 1 && p[0] == '*' && ends_with_nocase(file_name, p.substr(1))) return true;
        if (p == file_name) return true;
    }
    // No pattern matched; a filter without patterns takes every file.
    return patterns.empty();
}

}  // namespace engine
