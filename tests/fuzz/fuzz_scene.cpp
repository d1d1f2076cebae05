// A scene file among the game's content (a modded or damaged install): read as stored
// values, then built into nodes of every type the game registers. It may instance the
// shipped scenes, and itself.

#include "engine/io/content.h"
#include "engine/nav/nav_types.h"
#include "engine/physics/physics_types.h"
#include "engine/render/render_types.h"
#include "engine/render/texture_cache.h"
#include "engine/scene/scene_loader.h"
#include "engine/scene/scene_types.h"
#include "engine/ui/ui_types.h"
#include "game/boot/world_types.h"
#include "tests/engine/render/soft_canvas.h"
#include "tests/fuzz/fuzz_support.h"

#include <set>
#include <string>

namespace {

constexpr std::string_view PATH = "scenes/fuzz/hostile.json";

struct Types {
    Types() : content(fuzz::source_path("")), soft(8, 8), textures(soft.canvas(), content) {
        engine::register_scene_types(registry);
        engine::register_physics_types(registry);
        engine::register_nav_types(registry);
        engine::register_render_types(registry, textures);
        engine::register_ui_types(registry);
        game::register_world_types(registry);
    }
    engine::Content content;
    engine::test::SoftCanvas soft;
    engine::TextureCache textures;
    engine::TypeRegistry registry;
};

// The built tree has the stored tree's shape below the children a type makes for
// itself (the avatar's path agent), which come first, and every child's name is one
// that paths reach.
void check_same_shape(const engine::TypeRegistry& registry, const engine::Node& node,
                      const engine::StoredNode& stored) {
    const std::unique_ptr<engine::Node> bare = registry.create(stored.type);
    const size_t own = bare ? bare->child_count() : 0;
    FUZZ_CHECK(node.child_count() == own + stored.children.size());
    std::set<std::string> names;
    for (size_t i = 0; i < node.child_count(); ++i) {
        const engine::Node* child = node.get_child(i);
        FUZZ_CHECK(engine::is_node_name(child->name()));
        FUZZ_CHECK(names.insert(child->name()).second);
        if (i >= own) check_same_shape(registry, *child, stored.children[i - own]);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static fuzz::QuietLog quiet;
    static Types types;
    const std::string text(fuzz::as_text(data, size));
    engine::SceneLoader loader(types.registry, [&](std::string_view path) {
        if (path == PATH) return std::optional<std::string>(text);
        return types.content.read_text(path);
    });
    const std::optional<engine::StoredScene> stored = loader.stored(PATH);
    const std::unique_ptr<engine::Node> built = loader.instance(PATH);
    FUZZ_CHECK(stored.has_value() == (built != nullptr));
    if (!stored) return 0;
    check_same_shape(types.registry, *built, stored->root());
    // A path below the second of two siblings of one name reaches the first (logged).
    for (const engine::StoredScene::Entry& entry : stored->nodes()) {
        (void)stored->rect(entry.path);
        for (const auto& [name, value] : entry.node->props.items())
            (void)stored->prop_as<engine::Vec2>(entry.path, name);
    }
    return 0;
}
