#pragma once
// The main room as the game builds it, furnished: the world's own scene with the room
// scenes and their art, the global services over the shipped content, and 40 placed
// pieces of every kind (tables with cups on them, side tables with vases, chairs, sofas,
// lamps, shelves, rugs), at an evening hour so the tint and the lamps are on.

#include <stdlib.h>

#include <array>
#include <filesystem>
#include <memory>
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
#include "game/decor/decoration_system.h"
#include "game/state/game_state.h"
#include "game/world/world.h"

namespace bench {

class FurnishedMainRoom {
  public:
    static constexpr int STANDING = 32, ON_SURFACES = 8;
    static constexpr double EVENING = 20.5;

    FurnishedMainRoom(engine::SceneTree& tree, engine::TextureCache& textures,
                      const engine::Content& content) {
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
        furnish();
        services_->game_state().current_hour = EVENING;
        engine::SceneLoader loader(types_, content);
        world_ = static_cast<game::World*>(
            tree.root()->add_child(loader.instance_as<game::World>(game::World::SCENE_PATH)));
    }
    ~FurnishedMainRoom() {
        std::error_code ec;
        if (!user_dir_.empty()) std::filesystem::remove_all(user_dir_, ec);
    }
    FurnishedMainRoom(const FurnishedMainRoom&) = delete;
    FurnishedMainRoom& operator=(const FurnishedMainRoom&) = delete;

    bool ready() const { return world_ && room(); }
    const engine::TypeRegistry& types() const { return types_; }
    game::Services& services() const { return *services_; }
    game::CafeRoom* room() const {
        return world_ ? world_->current_scene()->get_node_as<game::CafeRoom>("MainRoom") : nullptr;
    }

  private:
    // A grid over the floor in front of the fixtures, the kinds in turn; a cup on every
    // café table and a vase on every side table.
    void furnish() {
        game::DecorationSystem& decor = services_->decoration_system();
        int placed = 0, surfaces = 0;
        for (float y = 430; y <= 690 && placed < STANDING; y += 52) {
            for (float x = 230; x <= 1060 && placed < STANDING; x += 80) {
                if (!on_floor({x, y})) continue;
                const Kind& kind = KINDS[placed % KINDS.size()];
                decor.place_decor(kind.item, {x, y}, placed % 3 == 1);
                if (kind.surface && surfaces < ON_SURFACES) {
                    decor.place_decor(kind.surface, {x, y - kind.plane});
                    ++surfaces;
                }
                ++placed;
            }
        }
    }
    // Inside the floor with room to spare, and clear of the fixtures along the back wall.
    static bool on_floor(engine::Vec2 p) {
        const float reach = std::abs(p.x - 640.0f) / 544.0f + std::abs(p.y - 504.0f) / 272.0f;
        return reach < 0.88f && p.y < 700.0f && !(p.y < 450.0f && p.x > 580.0f);
    }

    struct Kind {
        const char* item;
        const char* surface;  // what stands on it, or null
        float plane;
    };
    static constexpr std::array<Kind, 8> KINDS = {{{"cafe_table", "teacup_stack", 34},
                                                   {"cafe_chair", nullptr, 0},
                                                   {"sofa", nullptr, 0},
                                                   {"reading_lamp", nullptr, 0},
                                                   {"side_table", "flower_vase", 26},
                                                   {"velvet_chair", nullptr, 0},
                                                   {"bookshelf", nullptr, 0},
                                                   {"woven_rug", nullptr, 0}}};

    std::string user_dir_;
    engine::TestClock clock_;
    engine::Rng rng_{7};
    engine::TypeRegistry types_;
    game::Services* services_ = nullptr;
    game::World* world_ = nullptr;
};

}  // namespace bench
