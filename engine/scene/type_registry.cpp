/*
 * Stores node types by name and answers questions about them by walking from a type to its bases.
 * Property lookup, inheritance tests and name listing share that walk, and set and get build on
 * the property lookup before calling the stored accessors.
 */
#include "engine/scene/type_registry.h"

#include <algorithm>

namespace engine {

namespace {
// No real hierarchy is this deep; a longer chain means two types name each other.
constexpr size_t MAX_BASE_CHAIN = 64;
}  // namespace

TypeInfo& TypeRegistry::insert(std::string name, std::string base,
                               std::function<std::unique_ptr<Node>()> factory) {
    // The name is copied here because it is still needed as the map key. The reference outlives
    // the move since the map owns the TypeInfo through a pointer. Registering the name again
    // destroys the old TypeInfo, so pointers from find() must not be kept across that.
    auto info = std::make_unique<TypeInfo>(name, std::move(base), std::move(factory));
    TypeInfo& ref = *info;
    types_[std::move(name)] = std::move(info);
    return ref;
}

const TypeInfo* TypeRegistry::find(std::string_view name) const {
    auto it = types_.find(name);
    return it == types_.end() ? nullptr : it->second.get();
}

std::vector<const TypeInfo*> TypeRegistry::chain(std::string_view type) const {
    std::vector<const TypeInfo*> out;
    // An unknown base makes find() return null and ends the walk. If A names B and B names A, the
    // result is A, B: the repeat stops it.
    for (const TypeInfo* t = find(type); t && out.size() < MAX_BASE_CHAIN; t = find(t->base())) {
        if (std::find(out.begin(), out.end(), t) != out.end()) break;
        out.push_back(t);
        if (t->base().empty()) break;
    }
    return out;
}

bool TypeRegistry::is_a(std::string_view type, std::string_view base) const {
    for (const TypeInfo* t : chain(type))
        if (t->name() == base) return true;
    return false;
}

const PropertyInfo* TypeRegistry::find_prop(std::string_view type, std::string_view prop) const {
    // Nearest type first, so a derived type's property hides a base's property of the same name.
    for (const TypeInfo* t : chain(type)) {
        const auto& props = t->own_props();
        if (auto it = props.find(prop); it != props.end()) return &it->second;
    }
    return nullptr;
}

std::vector<std::string> TypeRegistry::prop_names(std::string_view type) const {
    std::vector<std::string> out;
    for (const TypeInfo* t : chain(type))
        for (const auto& [name, info] : t->own_props()) out.push_back(name);
    // A property redefined by a derived type was collected twice; std::unique drops only
    // neighbours, hence the sort before it.
    std::sort(out.begin(), out.end());
    out.erase(std::unique(out.begin(), out.end()), out.end());
    return out;
}

std::unique_ptr<Node> TypeRegistry::create(std::string_view type) const {
    const TypeInfo* t = find(type);
    return t ? t->create() : nullptr;
}

SetResult TypeRegistry::set(Node& node, std::string_view type, std::string_view prop,
                            const Json& value) const {
    const PropertyInfo* info = find_prop(type, prop);
    if (!info) return SetResult::UNKNOWN_PROPERTY;
    // The JSON is converted to the declared type first; the stored setter then checks the node's
    // class and the value's range, so each failure has its own result.
    auto v = prop_from_json(value, info->type);
    if (!v) return SetResult::WRONG_TYPE;
    return info->set(node, *v);
}

std::optional<PropValue> TypeRegistry::get(const Node& node, std::string_view type,
                                           std::string_view prop) const {
    const PropertyInfo* info = find_prop(type, prop);
    return info ? info->get(node) : std::nullopt;
}

}  // namespace engine
