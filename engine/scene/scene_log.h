#pragma once
// The problems found while loading scenes, as "SceneLoader: <file>: <node path>:
// <message>" lines. Each distinct line is logged once, so a broken prop used a
// hundred times does not flood the log; the lines are also kept for tools and
// tests that want every problem of a scene.

#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class SceneLog {
  public:
    void file_problem(std::string_view file, std::string_view message);
    void node_problem(std::string_view file, std::string_view node_path, std::string_view message);

    const std::vector<std::string>& lines() const { return lines_; }
    void clear();

  private:
    void emit(std::string line);

    std::vector<std::string> lines_;
    std::set<std::string, std::less<>> seen_;
};

}  // namespace engine
