/*
 * Formats scene problems into lines and passes each distinct one to the engine log once.
 */
#include "engine/scene/scene_log.h"

#include "engine/core/log.h"

namespace engine {

namespace {
constexpr std::string_view COMPONENT = "SceneLoader";
}

void SceneLog::file_problem(std::string_view file, std::string_view message) {
    std::string text(file);
    text.append(": ").append(message);
    emit(std::move(text));
}

void SceneLog::node_problem(std::string_view file, std::string_view node_path,
                            std::string_view message) {
    std::string text(file);
    text.append(": ").append(node_path).append(": ").append(message);
    emit(std::move(text));
}

void SceneLog::clear() {
    lines_.clear();
    seen_.clear();
}

void SceneLog::emit(std::string message) {
    // The text includes file and place, so the same fault at two nodes gives two lines. clear()
    // empties seen_ too, after which a repeated problem is logged again.
    if (!seen_.insert(message).second) return;
    log_warn(COMPONENT, message);
    lines_.push_back(std::string(COMPONENT) + ": " + message);
}

}  // namespace engine
