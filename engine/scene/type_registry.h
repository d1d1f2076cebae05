#pragma once
// The node types scene files may name: a factory and a typed property table per
// type, properties inherited through the base type. The game fills it:
//   types.add<Node2D>("Node2D", "CanvasItem")
//       .prop("position", &Node2D::set_position, &Node2D::position);
// Registering a name again replaces the earlier type (a real node class can take
// over from a data-only stand-in).

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/node.h"
#include "engine/scene/prop_value.h"

namespace engine {

// BAD_VALUE: the setter refused the value (a shape kind it does not know, a
// negative radius).
enum class SetResult { OK, UNKNOWN_PROPERTY, WRONG_TYPE, OUT_OF_RANGE, BAD_VALUE, WRONG_CLASS };

struct PropertyInfo {
    PropType type;
    std::function<SetResult(Node&, const PropValue&)> set;
    std::function<std::optional<PropValue>(const Node&)> get;
};

class TypeInfo {
  public:
    TypeInfo(std::string name, std::string base, std::function<std::unique_ptr<Node>()> factory)
        : name_(std::move(name)), base_(std::move(base)), factory_(std::move(factory)) {}

    const std::string& name() const { return name_; }
    const std::string& base() const { return base_; }
    bool can_create() const { return static_cast<bool>(factory_); }
    std::unique_ptr<Node> create() const { return factory_ ? factory_() : nullptr; }
    // Only the properties this type adds, not the inherited ones.
    const std::map<std::string, PropertyInfo, std::less<>>& own_props() const { return props_; }
    void add_prop(std::string name, PropertyInfo info) {
        props_[std::move(name)] = std::move(info);
    }

  private:
    std::string name_;
    std::string base_;
    std::function<std::unique_ptr<Node>()> factory_;
    std::map<std::string, PropertyInfo, std::less<>> props_;
};

// Adds properties to one type as it is registered.
template <class T>
class TypeBuilder {
  public:
    explicit TypeBuilder(TypeInfo& info) : info_(info) {}

    // `getter` is a const member function or callable on `const T&`; its result type
    // is the property's type. `setter` takes (T&, value) or is a member function;
    // when it returns bool, false means it refused the value.
    template <class Setter, class Getter>
    TypeBuilder& prop(std::string name, Setter setter, Getter getter) {
        using V = std::remove_cvref_t<std::invoke_result_t<Getter, const T&>>;
        PropertyInfo info;
        info.type = prop_type_of<V>();
        info.set = [setter](Node& node, const PropValue& value) {
            auto* t = dynamic_cast<T*>(&node);
            if (!t) return SetResult::WRONG_CLASS;
            auto v = prop_cast<V>(value);
            if (!v) return SetResult::OUT_OF_RANGE;
            if constexpr (std::is_same_v<std::invoke_result_t<Setter, T&, V>, bool>) {
                if (!std::invoke(setter, *t, std::move(*v))) return SetResult::BAD_VALUE;
            } else {
                std::invoke(setter, *t, std::move(*v));
            }
            return SetResult::OK;
        };
        info.get = [getter](const Node& node) -> std::optional<PropValue> {
            const auto* t = dynamic_cast<const T*>(&node);
            if (!t) return std::nullopt;
            return prop_wrap<V>(std::invoke(getter, *t));
        };
        info_.add_prop(std::move(name), std::move(info));
        return *this;
    }

    // A plain data member as a property.
    template <class V>
    TypeBuilder& field(std::string name, V T::*member) {
        return prop(
            std::move(name), [member](T& t, V v) { t.*member = std::move(v); },
            [member](const T& t) -> const V& { return t.*member; });
    }

  private:
    TypeInfo& info_;
};

class TypeRegistry {
  public:
    // A type with no `base` is a root type. Abstract or non-default-constructible
    // classes register without a factory: they lend their properties but cannot be
    // named as a node's type.
    template <class T>
    TypeBuilder<T> add(std::string name, std::string base = {}) {
        static_assert(std::is_base_of_v<Node, T>);
        std::function<std::unique_ptr<Node>()> factory;
        if constexpr (std::is_default_constructible_v<T> && !std::is_abstract_v<T>)
            factory = [] { return std::unique_ptr<Node>(std::make_unique<T>()); };
        return TypeBuilder<T>(insert(std::move(name), std::move(base), std::move(factory)));
    }
    // A type whose nodes `make` builds (a callable giving std::unique_ptr<T>): for nodes
    // that are handed what the registry's owner holds when they are made.
    template <class T, class Make>
    TypeBuilder<T> add(std::string name, std::string base, Make make) {
        static_assert(std::is_base_of_v<Node, T>);
        std::function<std::unique_ptr<Node>()> factory = [make = std::move(make)] {
            return std::unique_ptr<Node>(make());
        };
        return TypeBuilder<T>(insert(std::move(name), std::move(base), std::move(factory)));
    }

    const TypeInfo* find(std::string_view name) const;
    bool has(std::string_view name) const { return find(name) != nullptr; }
    // True when `type` is `base` or inherits from it.
    bool is_a(std::string_view type, std::string_view base) const;
    // The property as `type` or its nearest base defines it.
    const PropertyInfo* find_prop(std::string_view type, std::string_view prop) const;
    // Every property of `type` with the inherited ones, sorted by name.
    std::vector<std::string> prop_names(std::string_view type) const;

    // A new node of that type (without its name set), or null for an unknown type.
    std::unique_ptr<Node> create(std::string_view type) const;

    SetResult set(Node& node, std::string_view type, std::string_view prop,
                  const Json& value) const;
    std::optional<PropValue> get(const Node& node, std::string_view type,
                                 std::string_view prop) const;

  private:
    TypeInfo& insert(std::string name, std::string base,
                     std::function<std::unique_ptr<Node>()> factory);
    // `type` and its bases, nearest first; stops at an unknown base or a loop.
    std::vector<const TypeInfo*> chain(std::string_view type) const;

    std::map<std::string, std::unique_ptr<TypeInfo>, std::less<>> types_;
};

}  // namespace engine
