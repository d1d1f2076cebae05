#pragma once
// What a file picker is asked to show: open or save, and the named filters.
// Shared by the in-game picker and the native dialogs.

#include <string>
#include <vector>

namespace engine {

struct FileFilter {
    std::string description;            // translated when shown
    std::vector<std::string> patterns;  // "*.bwick", "*.txt", "*.*"
    // "*" and "*.*" take every file; "*.ext" takes names ending in ".ext", in any case.
    bool matches(const std::string& file_name) const;
};

enum class FileDialogMode { OPEN, SAVE };

}  // namespace engine
