/*
 * Turns a scene path into one merged StoredNode tree. resolve_file() reads a file and build()
 * walks its nodes; an instance leads through build_instance() back to resolve_file() for the other
 * file. stack_ lists the files open along that chain and is what reveals a cycle, while resolved_
 * keeps finished results, failures included. Two kinds of failure stay apart: an unreadable
 * instance becomes a plain node, but a cycle or too deep a chain makes build() return false all
 * the way up.
 */
#include "engine/scene/scene_resolver.h"

#include <algorithm>
#include <set>

#include "engine/io/content.h"

namespace engine {
namespace {

// Lays `props` over the node's, remembering where each value came from.
void merge_props(StoredNode& node, const Json& props, const SceneOrigin& origin) {
    for (const auto& [key, value] : props.items()) {
        // The old value and its origin are saved before the lines below overwrite them. `replaced`
        // thus grows oldest first, the order in which the loader reads it from the back.
        if (auto old = node.props.find(key); old != node.props.end())
            node.replaced[key].push_back({*old, node.prop_origins[key]});
        node.props[key] = value;
        node.prop_origins[key] = origin;
    }
}

void add_groups(StoredNode& node, const std::vector<std::string>& groups) {
    for (const auto& g : groups)
        if (!node.in_group(g)) node.groups.push_back(g);
}

// The name an instance gets when its scene cannot be read: the file's stem.
std::string stem_of(std::string_view path) {
    // Cuts at the first dot, so "scenes/chair.v2.json" gives "chair"; a base name that begins with
    // a dot is kept whole.
    size_t slash = path.rfind('/');
    std::string_view base = slash == path.npos ? path : path.substr(slash + 1);
    size_t dot = base.find('.');
    return std::string(dot == base.npos || dot == 0 ? base : base.substr(0, dot));
}

// An unnamed node's name from its type or its file's stem, which need not be one
// that paths can reach ("Marker/2D", "..").
std::string default_name(std::string candidate) {
    return is_node_name(candidate) ? candidate : "Node";
}

}  // namespace

SceneResolver::SceneResolver(ReadText read, SceneLog& log) : read_(std::move(read)), log_(log) {}

// Gives each file one spelling, "a//./b.json" becoming "a/b.json". The cache keys and the cycle
// check compare these strings, so two spellings of one file would pass for two files.
std::optional<std::string> SceneResolver::normalise(std::string_view path) {
    if (path.empty() || path.front() == '/') return std::nullopt;
    std::string out;
    while (!path.empty()) {
        size_t slash = path.find('/');
        std::string_view part = path.substr(0, slash);
        path = slash == path.npos ? std::string_view{} : path.substr(slash + 1);
        // ".." is not dropped here; it stays in the result for the check at the end to refuse.
        if (part.empty() || part == ".") continue;
        if (!out.empty()) out += '/';
        out.append(part);
    }
    if (!Content::is_safe_relative(out)) return std::nullopt;
    return out;
}

std::shared_ptr<const StoredNode> SceneResolver::resolve(std::string_view path) {
    auto norm = normalise(path);
    if (!norm) {
        log_.file_problem(path, "not a content path");
        return nullptr;
    }
    return resolve_file(*norm).root;
}

// Returns the cached result or resolves the file and caches it. A null root with `cyclic` unset
// means the file could not be read or parsed, which an instancing scene survives; with `cyclic`
// set, that scene is refused too.
SceneResolver::Resolved SceneResolver::resolve_file(const std::string& path) {
    if (auto it = resolved_.find(path); it != resolved_.end()) return it->second;
    stack_.push_back(path);
    Resolved result;
    if (auto data = read(path)) {
        auto root = std::make_shared<StoredNode>();
        // One shared string that the origins of this file's nodes and props all refer to.
        auto file = std::make_shared<const std::string>(path);
        // The tree is stored in the result once build() has succeeded, so a half-built one is not
        // cached.
        if (build(*data, file, Where{".", true}, *root))
            result.root = std::move(root);
        else
            result.cyclic = true;
    }
    // Reached on success and failure alike; a path left on the stack would make later uses of the
    // file look like a cycle.
    stack_.pop_back();
    resolved_[path] = result;
    return result;
}

std::optional<SceneNodeData> SceneResolver::read(const std::string& path) {
    // An empty reader function counts as a missing file, since calling it would throw.
    std::optional<std::string> text = read_ ? read_(path) : std::nullopt;
    if (!text) {
        log_.file_problem(path, "no such scene file");
        return std::nullopt;
    }
    std::vector<SceneIssue> issues;
    auto data = parse_scene(*text, issues);
    for (const auto& issue : issues) log_.node_problem(path, issue.node_path, issue.message);
    return data;
}

// Fills `out` from one node of `file`, then appends the children written there. Paths in messages
// and origins are relative to that file's root, so a child of an instance named "Chair" is
// "Chair/Seat" here, whatever its path in the final tree.
bool SceneResolver::build(const SceneNodeData& data, const File& file, const Where& where,
                          StoredNode& out) {
    std::string path;
    if (!data.instance.empty()) {
        if (!build_instance(data, file, where, out, path)) return false;
    } else {
        out.type = data.type;
        out.name = data.name.empty() ? default_name(data.type) : data.name;
        path = where.path_for(out.name);
        out.origin = {file, path};
        add_groups(out, data.groups);
        merge_props(out, data.props, out.origin);
    }
    for (const auto& child_data : data.children) {
        StoredNode child;
        if (!build(child_data, file, Where{path, false}, child)) return false;
        out.children.push_back(std::move(child));
    }
    // Runs after the children are added, so it also catches a clash between an instanced child and
    // one added here.
    warn_duplicate_names(out, file, path);
    return true;
}

bool SceneResolver::build_instance(const SceneNodeData& data, const File& file, const Where& where,
                                   StoredNode& out, std::string& path) {
    auto target = normalise(data.instance);
    // Until the instanced root's name is known, problems are placed by the file's stem.
    path = where.path_for(data.name.empty() ? default_name(stem_of(data.instance)) : data.name);
    Resolved sub;
    if (!target) {
        log_.node_problem(*file, path, "instance \"" + data.instance + "\" is not a content path");
    } else if (std::find(stack_.begin(), stack_.end(), *target) != stack_.end()) {
        log_.node_problem(*file, path, "instance cycle refused: " + cycle_text(*target));
        // Also refuses the files that led here, as each caller passes the false on.
        return false;
    } else if (stack_.size() >= static_cast<size_t>(MAX_INSTANCE_DEPTH)) {
        log_.node_problem(*file, path,
                          "instances nested deeper than " + std::to_string(MAX_INSTANCE_DEPTH));
        return false;
    } else {
        sub = resolve_file(*target);
        if (sub.cyclic) return false;
    }
    if (!sub.root) {
        log_.node_problem(
            *file, path, "instance \"" + data.instance + "\" could not be read; made a plain Node");
        out.type = "Node";
        out.name = data.name.empty() ? default_name(stem_of(data.instance)) : data.name;
        out.origin = {file, path};
        add_groups(out, data.groups);
        return true;
    }
    // A deep copy, because the cached tree is shared by every user of that file and the changes
    // below belong to this instance alone.
    out = *sub.root;
    if (!data.name.empty()) out.name = data.name;
    // Worked out again because an unnamed instance takes the instanced root's name: the stem may
    // have given "chair" where the root is called "Chair".
    path = where.path_for(out.name);
    add_groups(out, data.groups);
    merge_props(out, data.props, {file, path});
    // Overrides come after props, so for the same key on the root an override of "." wins.
    apply_overrides(data, file, path, out);
    return true;
}

// Called before this node's own children are added, so a target can match nodes of the instanced
// scene and not those added here. An unmatched target is logged and the rest still apply.
void SceneResolver::apply_overrides(const SceneNodeData& data, const File& file,
                                    const std::string& path, StoredNode& out) {
    for (const auto& [target, props] : data.overrides.items()) {
        StoredNode* node = out.find(target);
        if (!node) {
            log_.node_problem(
                *file, path,
                "override of \"" + target + "\": no such node in \"" + data.instance + "\"");
            continue;
        }
        merge_props(*node, props, {file, child_path(path, target)});
    }
}

void SceneResolver::warn_duplicate_names(const StoredNode& node, const File& file,
                                         const std::string& path) {
    std::set<std::string_view> names;
    for (const auto& c : node.children)
        if (!names.insert(c.name).second)
            log_.node_problem(*file, path,
                              "two children named \"" + c.name + "\"; paths reach the first");
}

// Expects `again` to be on the stack. With a, b and c open and b met again, the result is "b -> c
// -> b"; a led to the cycle but is not part of it.
std::string SceneResolver::cycle_text(const std::string& again) const {
    std::string out;
    auto first = std::find(stack_.begin(), stack_.end(), again);
    for (auto it = first; it != stack_.end(); ++it) out += *it + " -> ";
    return out + again;
}

}  // namespace engine
