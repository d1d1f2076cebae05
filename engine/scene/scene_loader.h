#pragma once
// Creates node trees from scene files (the format is described in scene_data.h)
// through a TypeRegistry, and reads stored scenes without creating them.
// Problems are logged and skipped, never fatal: a property that is unknown or of
// the wrong shape is skipped, and the node keeps the value the layer beneath
// gave it (the instanced scene's, for an override), else its default; a node of
// an unknown type becomes a plain Node, so the paths below it still hold; an
// instance that cannot be read becomes a plain Node too. Only a missing or
// unreadable top file, or an instance cycle anywhere below it, gives no tree at
// all. Properties are set in name order, before the node gets its children.

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/node.h"
#include "engine/io/content.h"
#include "engine/scene/scene_log.h"
#include "engine/scene/scene_resolver.h"
#include "engine/scene/stored_scene.h"
#include "engine/scene/type_registry.h"

namespace engine {

class SceneLoader {
  public:
    using ReadText = SceneResolver::ReadText;

    SceneLoader(const TypeRegistry& types, ReadText read);
    // Reads through `content`, which must outlive the loader.
    SceneLoader(const TypeRegistry& types, const Content& content);

    // A new tree of the scene at that content path, or null (logged).
    std::unique_ptr<Node> instance(std::string_view path);
    std::unique_ptr<Node> instance(const StoredScene& scene);
    // Null as well when the root is not a T.
    template <class T>
    std::unique_ptr<T> instance_as(std::string_view path) {
        std::unique_ptr<Node> node = instance(path);
        if (node && !dynamic_cast<T*>(node.get())) {
            log_.file_problem(path, "root \"" + node->name() + "\" is not of the class wanted");
            return nullptr;
        }
        return std::unique_ptr<T>(static_cast<T*>(node.release()));
    }

    // The scene's nodes and values without creating it; empty when it cannot be read.
    std::optional<StoredScene> stored(std::string_view path);
    // The stored "position" and "size" of one node of a scene; empty when the scene or
    // the node is missing.
    std::optional<Rect2> stored_rect(std::string_view path, std::string_view node_path);

    // Files are read once; this forgets them (content changed on disk).
    void clear_cache() { resolver_.clear_cache(); }
    const SceneLog& log() const { return log_; }
    void clear_log() { log_.clear(); }

  private:
    std::unique_ptr<Node> build(const StoredNode& data);
    std::unique_ptr<Node> plain_node(const StoredNode& data, std::string_view why);
    void apply_props(Node& node, const StoredNode& data);
    // False (logged at `origin`) when the value cannot be set.
    bool apply_prop(Node& node, const StoredNode& data, const std::string& name, const Json& value,
                    const SceneOrigin& origin);

    const TypeRegistry& types_;
    SceneLog log_;
    SceneResolver resolver_;
};

}  // namespace engine
