#pragma once
// The world as the game builds it, for the benches of its rooms: the world's own scene
// with the room scenes and their art, the global services over the shipped content and a
// story folder of its own (removed again). A bench furnishes the story before the world
// loads, so each room starts with its pieces.

#include <stdlib.h>

#include <filesystem>
#include <functional>
#include <string>
#include <system_error>

#include "engine/core/clock.h"
#include "engine/core/rng.h"
#include "engine/core/scene_tree.h"
#include "engine/io/content.h"
#include "engine/nav/nav_types.h"
#include "engine/physics/physics_types.h"
#include "engine/render/render_types.h"
#include "engine/render/texture_cache.h"
#include "engine/scene/scene_loader.h"
#include "engine/scene/scene_types.h"
#include "engine/ui/ui_types.h"
#include "game/boot/service_root.h"
#include "game/boot/world_types.h"
#include "game/cafe/cafe_room.h"
#include "game/state/services.h"
#include "game/world/world.h"

namespace bench {

class GameWorld {
  public:
    GameWorld(engine::SceneTree& tree, engine::TextureCache& textures,
              const engine::Content& content, uint64_t seed,
              const std::function<void(game::Services&)>& furnish)
        : rng_(seed) {
        std::string pattern = (std::filesystem::temp_directory_path() / "bw_bench_XXXXXX").string();
        if (mkdtemp(pattern.data()) != nullptr) user_dir_ = pattern;
        engine::register_scene_types(types_);
        engine::register_ui_types(types_);
        engine::register_physics_types(types_);
        engine::register_nav_types(types_);
        engine::register_render_types(types_, textures);
        game::register_world_types(types_, &textures);
        services_ = tree.root()->make_child<game::ServiceRoot>(
            game::ServiceContext{clock_, rng_, &content, engine::UserDir(user_dir_)});
        furnish(*services_);
        engine::SceneLoader loader(types_, content);
        world_ = static_cast<game::World*>(
            tree.root()->add_child(loader.instance_as<game::World>(game::World::SCENE_PATH)));
    }
    ~GameWorld() {
        std::error_code ec;
        if (!user_dir_.empty()) std::filesystem::remove_all(user_dir_, ec);
    }
    GameWorld(const GameWorld&) = delete;
    GameWorld& operator=(const GameWorld&) = delete;

    const engine::TypeRegistry& types() const { return types_; }
    game::Services& services() const { return *services_; }
    game::World* world() const { return world_; }
    game::CafeRoom* room(const char* name) const {
        return world_ ? world_->current_scene()->get_node_as<game::CafeRoom>(name) : nullptr;
    }
    engine::TestClock& clock() { return clock_; }

  private:
    std::string user_dir_;
    engine::TestClock clock_;
    engine::Rng rng_;
    engine::TypeRegistry types_;
    game::Services* services_ = nullptr;
    game::World* world_ = nullptr;
};

}  // namespace bench
