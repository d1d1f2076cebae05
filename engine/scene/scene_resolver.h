#pragma once
// Reads scene files and resolves their instances into StoredNode trees: the
// instanced scene's nodes with the instancing node's props, groups, overrides
// and children laid over them. Both trees and failures are cached per file.

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/scene_data.h"
#include "engine/scene/scene_log.h"
#include "engine/scene/stored_scene.h"

namespace engine {

class SceneResolver {
  public:
    // Text of a content file, empty when it does not exist.
    using ReadText = std::function<std::optional<std::string>(std::string_view path)>;

    // Instances nested deeper than this are refused like a cycle.
    static constexpr int MAX_INSTANCE_DEPTH = 32;

    SceneResolver(ReadText read, SceneLog& log);

    // Null when the file is missing, is not a scene, or instances itself.
    std::shared_ptr<const StoredNode> resolve(std::string_view path);
    void clear_cache() { resolved_.clear(); }

    // `path` without "." parts or doubled slashes; empty when it is absolute, climbs
    // with "..", or holds characters content paths cannot hold.
    static std::optional<std::string> normalise(std::string_view path);

  private:
    struct Resolved {
        std::shared_ptr<const StoredNode> root;
        bool cyclic = false;
    };
    using File = std::shared_ptr<const std::string>;
    // Where a node being built sits in its file.
    struct Where {
        std::string parent_path;
        bool is_root;
        std::string path_for(std::string_view name) const {
            return is_root ? std::string(".") : child_path(parent_path, name);
        }
    };

    Resolved resolve_file(const std::string& path);
    std::optional<SceneNodeData> read(const std::string& path);
    // False when an instance below closes a cycle; the whole file is refused then.
    bool build(const SceneNodeData& data, const File& file, const Where& where, StoredNode& out);
    // Sets `path` to the instance's path in its file.
    bool build_instance(const SceneNodeData& data, const File& file, const Where& where,
                        StoredNode& out, std::string& path);
    void apply_overrides(const SceneNodeData& data, const File& file, const std::string& path,
                         StoredNode& out);
    void warn_duplicate_names(const StoredNode& node, const File& file, const std::string& path);
    std::string cycle_text(const std::string& again) const;

    ReadText read_;
    SceneLog& log_;
    std::map<std::string, Resolved, std::less<>> resolved_;
    std::vector<std::string> stack_;
};

}  // namespace engine
