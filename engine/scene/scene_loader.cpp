#include "engine/scene/scene_loader.h"

namespace engine {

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

std::optional<StoredScene> SceneLoader::stored(std::string_view path) {
    auto root = resolver_.resolve(path);
    if (!root) return std::nullopt;
    return StoredScene(std::string(path), std::move(root));
}

std::optional<Rect2> SceneLoader::stored_rect(std::string_view path, std::string_view node_path) {
    auto scene = stored(path);
    return scene ? scene->rect(node_path) : std::nullopt;
}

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
    return node ? std::move(node) : std::make_unique<Node>();
}

void SceneLoader::apply_props(Node& node, const StoredNode& data) {
    for (const auto& [name, value] : data.props.items()) {
        switch (types_.set(node, data.type, name, value)) {
            case SetResult::OK: break;
            case SetResult::UNKNOWN_PROPERTY:
                prop_problem(data, name, "\"" + data.type + "\" has no such property; skipped");
                break;
            case SetResult::WRONG_TYPE: {
                const PropertyInfo* info = types_.find_prop(data.type, name);
                prop_problem(data, name,
                             std::string("wants a ") + prop_type_name(info->type) + ", not " +
                                 describe_json(value) + "; skipped");
                break;
            }
            case SetResult::OUT_OF_RANGE: prop_problem(data, name, "out of range; skipped"); break;
            case SetResult::WRONG_CLASS:
                prop_problem(data, name, "the node's class does not match \"" + data.type +
                                             "\" as registered; skipped");
                break;
        }
    }
}

void SceneLoader::prop_problem(const StoredNode& data, const std::string& prop,
                               std::string_view message) {
    auto it = data.prop_origins.find(prop);
    const SceneOrigin& origin = it != data.prop_origins.end() ? it->second : data.origin;
    std::string text = "property \"" + prop + "\" ";
    text.append(message);
    log_.node_problem(origin.file ? *origin.file : "?", origin.node_path, text);
}

}  // namespace engine
