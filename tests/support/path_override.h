#pragma once

// Sets PATH for a test, so a fake helper program is found first; puts it back afterwards.

#include <stdlib.h>

#include <string>

namespace engine::test {

class PathOverride {
  public:
    explicit PathOverride(const std::string& path) {
        if (const char* old = getenv("PATH")) old_ = old;
        setenv("PATH", path.c_str(), 1);
    }
    PathOverride(const PathOverride&) = delete;
    PathOverride& operator=(const PathOverride&) = delete;
    ~PathOverride() { setenv("PATH", old_.c_str(), 1); }

  private:
    std::string old_;
};

}  // namespace engine::test
