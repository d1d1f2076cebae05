#pragma once
// One scene file as written, before any instance in it is resolved.
//
// A scene file is one JSON object, the root node:
//   { "type": "Node2D", "name": "Table", "groups": ["tables"],
//     "props": { "position": [10, 20], "modulate": "#ffeeddff" },
//     "children": [ { ... }, ... ] }
// A node may instead stand for another scene:
//   { "instance": "scenes/props/chair.json", "name": "Chair",
//     "props": { ... }, "overrides": { "Seat": { "facing": "down-left" } },
//     "children": [ ... ] }
// Its "props" go over the instanced root's, each "overrides" entry goes over the
// props of the instanced node at that path (relative to the instanced root,
// "A/B"; "." is the root), its "groups" are added to the root's, and its
// "children" are added after the instanced ones. Without a "name", a node is
// named after its type, an instance after the instanced root. Names cannot
// hold "/". Property value forms are those of prop_value.h.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/io/json_util.h"

namespace engine {

struct SceneNodeData {
    std::string type;  // empty on an instance
    std::string name;  // empty: the default name
    std::vector<std::string> groups;
    Json props = Json::object();
    std::string instance;
    Json overrides = Json::object();  // node path -> props object
    std::vector<SceneNodeData> children;
};

// A problem found while reading a file; `node_path` is where in the file.
struct SceneIssue {
    std::string node_path;
    std::string message;
};

// Deeper nesting than this is refused rather than risking the stack.
constexpr int MAX_SCENE_DEPTH = 128;

// Parses a scene file. Empty (with the reason in `issues`) when the text is not
// JSON or its root is not a node; problems inside nodes are listed in `issues`
// and the offending part skipped.
std::optional<SceneNodeData> parse_scene(std::string_view text, std::vector<SceneIssue>& issues);

// "Parent/Child" from a parent path ("." for the root) and a child name.
std::string child_path(std::string_view parent_path, std::string_view name);

// A name that node paths can reach: not empty, not "." or "..", without "/".
bool is_node_name(std::string_view name);

}  // namespace engine
