#pragma once
// The scene fixtures as content: paths like "scenes/props/chair.json" read from
// tests/fixtures.

#include <cstdlib>
#include <filesystem>

#include "engine/io/content.h"

namespace engine::test {

inline Content fixture_content() {
    const char* root = std::getenv("BW_CONTENT_DIR");
    std::filesystem::path base = root ? root : ".";
    return Content(base / "tests" / "fixtures");
}

}  // namespace engine::test
