/*
 * Walks and queries a tree of StoredNode values held by a shared, read-only root. Path lookups
 * descend one child name at a time, while name lookups flatten the whole tree first. The pointers
 * handed out refer into that tree and stay valid only while something keeps the root alive.
 */
#include "engine/scene/stored_scene.h"

#include <algorithm>

#include "engine/scene/scene_data.h"

namespace engine {

const StoredNode* StoredNode::child(std::string_view child_name) const {
    for (const auto& c : children)
        if (c.name == child_name) return &c;
    return nullptr;
}

StoredNode* StoredNode::child(std::string_view child_name) {
    // std::as_const selects the const overload; without it this function would call itself
    // forever. Casting const away is legal because *this is not const here.
    return const_cast<StoredNode*>(std::as_const(*this).child(child_name));
}

const StoredNode* StoredNode::find(std::string_view path) const {
    const StoredNode* at = this;
    while (at && !path.empty()) {
        // "A/B" gives part "A" and leaves "B"; the next round finds no slash, takes "B" and leaves
        // nothing. Empty parts and "." are skipped, so "A//B/" reaches the same node. ".." has no
        // special meaning and is looked up as a child's name.
        size_t slash = path.find('/');
        std::string_view part = path.substr(0, slash);
        path = slash == path.npos ? std::string_view{} : path.substr(slash + 1);
        if (part.empty() || part == ".") continue;
        at = at->child(part);
    }
    return at;
}

StoredNode* StoredNode::find(std::string_view path) {
    return const_cast<StoredNode*>(std::as_const(*this).find(path));
}

bool StoredNode::in_group(std::string_view group) const {
    return std::find(groups.begin(), groups.end(), group) != groups.end();
}

StoredScene::StoredScene(std::string file, std::shared_ptr<const StoredNode> root)
    : file_(std::move(file)), root_(std::move(root)) {}

namespace {

void collect(const StoredNode& node, const std::string& path,
             std::vector<StoredScene::Entry>& out) {
    out.push_back({path, &node});
    for (const auto& c : node.children) collect(c, child_path(path, c.name), out);
}

}  // namespace

std::vector<StoredScene::Entry> StoredScene::nodes() const {
    std::vector<Entry> out;
    collect(*root_, ".", out);
    return out;
}

std::optional<std::string> StoredScene::path_of(std::string_view name) const {
    // Builds the full node list on each call, so a caller with many names should keep one nodes()
    // result.
    for (const auto& e : nodes())
        if (e.node->name == name) return e.path;
    return std::nullopt;
}

const Json* StoredScene::prop(std::string_view path, std::string_view name) const {
    const StoredNode* node = find(path);
    return node ? find_member(node->props, name) : nullptr;
}

std::vector<const Json*> StoredScene::replaced(std::string_view path, std::string_view name) const {
    std::vector<const Json*> out;
    const StoredNode* node = find(path);
    if (!node) return out;
    auto it = node->replaced.find(name);
    if (it == node->replaced.end()) return out;
    // Layers are stored oldest first; walking backwards lets prop_as meet the most recently hidden
    // value first.
    for (auto layer = it->second.rbegin(); layer != it->second.rend(); ++layer)
        out.push_back(&layer->value);
    return out;
}

std::optional<Rect2> StoredScene::rect(std::string_view path) const {
    if (!find(path)) return std::nullopt;
    return Rect2{prop_as<Vec2>(path, "position").value_or(Vec2{}),
                 prop_as<Vec2>(path, "size").value_or(Vec2{})};
}

}  // namespace engine
