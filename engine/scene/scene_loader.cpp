/*
 * Builds live node trees from the resolver's StoredNode trees. A path goes through resolver_,
 * which reads files and merges instances; build() then creates each node from its registered type,
 * sets its props, name and groups, and recurses into the children. Values the registry refuses are
 * logged and replaced by the next older layer. Resolver and builder write to the same log_, so one
 * list holds the problems of both steps.
 */
#include "engine/scene/scene_loader.h"

namespace engine {
namespace {

// A value short enough for a log line.
std::string brief_dump(const Json& value) {
    // Compact output stays on one line, and the replace handler substitutes invalid UTF-8, where
    // the default one would throw.
    std::string text = value.dump(-1, ' ', false, Json::error_handler_t::replace);
    // The limit is in bytes, and text[cut] is the first byte dropped. If a three-byte character
    // fills bytes 39 to 41, byte 40 is a continuation byte, so the cut moves back to 39 and the
    // character is left out whole.
    size_t cut = 40;
    if (text.size() <= cut) return text;
    // Never split a UTF-8 sequence.
    while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80) --cut;
    text = text.substr(0, cut) + "...";
    return text;
}

}  // namespace

// `types` is kept by reference and must outlive the loader.
SceneLoader::SceneLoader(const TypeRegistry& types, ReadText read)
    : types_(types), resolver_(std::move(read), log_) {}

SceneLoader::SceneLoader(const TypeRegistry& types, const Content& content)
    : SceneLoader(types, [&content](std::string_view path) { return content.read_text(path); }) {}

std::unique_ptr<Node> SceneLoader::instance(std::string_view path) {
    auto root = resolver_.resolve(path);
    return root ? build(*root) : nullptr;
}

std::unique_ptr<Node> SceneLoader::instance(const StoredScene& scene) {
    return build(scene.root());
}

// The result can be passed to instance() later, which then builds from it without resolving the
// path again.
std::optional<StoredScene> SceneLoader::stored(std::string_view path) {
    auto root = resolver_.resolve(path);
    if (!root) return std::nullopt;
    return StoredScene(std::string(path), std::move(root));
}

std::optional<Rect2> SceneLoader::stored_rect(std::string_view path, std::string_view node_path) {
    auto scene = stored(path);
    return scene ? scene->rect(node_path) : std::nullopt;
}

// Never returns null: a type that is unknown or yields no object becomes a plain node. The parent
// can therefore add every child unchecked, and a bad type does not lose the subtree below it.
std::unique_ptr<Node> SceneLoader::build(const StoredNode& data) {
    const TypeInfo* type = types_.find(data.type);
    std::unique_ptr<Node> node;
    if (!type)
        node = plain_node(data, "unknown type \"" + data.type + "\"");
    else if (!(node = type->create()))
        node = plain_node(data, "type \"" + data.type + "\" cannot be instanced");
    else
        apply_props(*node, data);
    node->set_name(data.name);
    for (const auto& g : data.groups) node->add_to_group(g);
    for (const auto& child : data.children) node->add_child(build(child));
    return node;
}

std::unique_ptr<Node> SceneLoader::plain_node(const StoredNode& data, std::string_view why) {
    std::string message(why);
    message += data.props.empty() ? "; made a plain Node" : "; made a plain Node, props ignored";
    log_.node_problem(data.origin.file ? *data.origin.file : "?", data.origin.node_path, message);
    auto node = types_.create("Node");
    // The registry's own "Node" is preferred; the direct construction covers a registry that gives
    // none.
    return node ? std::move(node) : std::make_unique<Node>();
}

// The merged value is tried first, then the values it replaced.
void SceneLoader::apply_props(Node& node, const StoredNode& data) {
    for (const auto& [name, value] : data.props.items()) {
        auto origin = data.prop_origins.find(name);
        if (apply_prop(node, data, name, value,
                       origin != data.prop_origins.end() ? origin->second : data.origin))
            continue;
        // Layers were pushed oldest first, so they are walked backwards. With 1 in the base scene,
        // 2 in one that instances it and "x" on top for a number, "x" is refused and logged, 2 is
        // set and 1 is not tried. If no layer is accepted, the property is left alone.
        auto below = data.replaced.find(name);
        if (below == data.replaced.end()) continue;
        for (auto layer = below->second.rbegin(); layer != below->second.rend(); ++layer)
            if (apply_prop(node, data, name, layer->value, layer->origin)) break;
    }
}

bool SceneLoader::apply_prop(Node& node, const StoredNode& data, const std::string& name,
                             const Json& value, const SceneOrigin& origin) {
    std::string problem;
    switch (types_.set(node, data.type, name, value)) {
        case SetResult::OK:
            return true;
        case SetResult::UNKNOWN_PROPERTY:
            problem = "unknown to \"" + data.type + "\"";
            break;
        case SetResult::WRONG_TYPE: {
            const PropertyInfo* info = types_.find_prop(data.type, name);
            problem = std::string(info->type == PropType::Int ? "wants an " : "wants a ") +
                      prop_type_name(info->type) + ", not " + describe_json(value);
            break;
        }
        case SetResult::OUT_OF_RANGE:
            problem = "out of range";
            break;
        case SetResult::BAD_VALUE:
            problem = "value " + brief_dump(value) + " not accepted";
            break;
        case SetResult::WRONG_CLASS:
            problem = "the node's class does not match \"" + data.type + "\" as registered";
            break;
    }
    // The place logged is where this value was written, which may be another file than the node's
    // own.
    log_.node_problem(origin.file ? *origin.file : "?", origin.node_path,
                      "property \"" + name + "\" " + problem + "; skipped");
    return false;
}

}  // namespace engine
