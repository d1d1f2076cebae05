#pragma once
// A scene file's nodes and stored values with every instance resolved, read
// without creating any node: the game reads markers and layout rectangles of
// scenes it never shows this way.

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"
#include "engine/io/json_util.h"
#include "engine/scene/prop_value.h"

namespace engine {

// Where something was written: a scene file and a node path inside it.
struct SceneOrigin {
    std::shared_ptr<const std::string> file;
    std::string node_path;
};

struct StoredNode {
    std::string type;
    std::string name;
    std::vector<std::string> groups;
    Json props = Json::object();
    std::vector<StoredNode> children;
    SceneOrigin origin;                                            // where the node was written
    std::map<std::string, SceneOrigin, std::less<>> prop_origins;  // where each prop was
    // Values that an instancing node or an override replaced, oldest first: a
    // replacement that turns out unusable falls back to the value beneath it.
    struct Layer {
        Json value;
        SceneOrigin origin;
    };
    std::map<std::string, std::vector<Layer>, std::less<>> replaced;

    // The first child of that name, or null.
    const StoredNode* child(std::string_view child_name) const;
    StoredNode* child(std::string_view child_name);
    // The node at a path relative to this one ("A/B"; "" or "." is this node).
    const StoredNode* find(std::string_view path) const;
    StoredNode* find(std::string_view path);
    bool in_group(std::string_view group) const;
};

class StoredScene {
  public:
    struct Entry {
        std::string path;  // "." for the root
        const StoredNode* node;
    };

    StoredScene(std::string file, std::shared_ptr<const StoredNode> root);

    const std::string& file() const { return file_; }
    const StoredNode& root() const { return *root_; }

    // Every node in tree order (a node before its children, children in order).
    std::vector<Entry> nodes() const;
    const StoredNode* find(std::string_view path) const { return root_->find(path); }
    // Path of the first node in tree order with that name.
    std::optional<std::string> path_of(std::string_view name) const;

    // The stored JSON of one property, or null when the node or the value is absent.
    const Json* prop(std::string_view path, std::string_view name) const;
    // The stored value read as V; empty when absent or of another shape. Like
    // instancing, a replacement of another shape gives way to the value beneath.
    template <class V>
    std::optional<V> prop_as(std::string_view path, std::string_view name) const {
        const Json* j = prop(path, name);
        if (!j) return std::nullopt;
        if (auto v = prop_from_json_as<V>(*j)) return v;
        for (const Json* below : replaced(path, name))
            if (auto v = prop_from_json_as<V>(*below)) return v;
        return std::nullopt;
    }
    // The node's stored "position" and "size" (each zero when absent or malformed);
    // empty when there is no such node.
    std::optional<Rect2> rect(std::string_view path) const;

  private:
    // The values a property's replacements hid, newest first.
    std::vector<const Json*> replaced(std::string_view path, std::string_view name) const;

    std::string file_;
    std::shared_ptr<const StoredNode> root_;
};

}  // namespace engine
