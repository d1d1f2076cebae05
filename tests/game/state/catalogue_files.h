#pragma once
// In-memory content folders for the catalogue tests: relative path to file text.

#include "game/state/item_catalogue.h"

#include <map>
#include <string>

namespace game::test {

using Files = std::map<std::string, std::string>;

inline ContentAccess memory_content(const Files& files) {
    ContentAccess access;
    access.read_text = [files](const std::string& path) -> std::optional<std::string> {
        auto it = files.find(path);
        if (it == files.end()) return std::nullopt;
        return it->second;
    };
    access.exists = [files](const std::string& path) { return files.count(path) > 0; };
    return access;
}

}  // namespace game::test
