#pragma once
// The main room as the game builds it, furnished: the world's own scene with the room
// scenes and their art, the global services over the shipped content, and 40 placed
// pieces of every kind (tables with cups on them, side tables with vases, chairs, sofas,
// lamps, shelves, rugs), at an evening hour so the tint and the lamps are on.

#include <array>
#include <cmath>

#include "bench/game_world.h"
#include "game/decor/decoration_system.h"
#include "game/state/game_state.h"

namespace bench {

class FurnishedMainRoom {
  public:
    static constexpr int STANDING = 32, ON_SURFACES = 8;
    static constexpr double EVENING = 20.5;

    FurnishedMainRoom(engine::SceneTree& tree, engine::TextureCache& textures,
                      const engine::Content& content)
        : world_(tree, textures, content, 7, [](game::Services& services) {
              furnish(services.decoration_system());
              services.game_state().current_hour = EVENING;
          }) {}

    bool ready() const { return room(); }
    const engine::TypeRegistry& types() const { return world_.types(); }
    game::Services& services() const { return world_.services(); }
    game::CafeRoom* room() const { return world_.room("MainRoom"); }

  private:
    // A grid over the floor in front of the fixtures, the kinds in turn; a cup on every
    // café table and a vase on every side table.
    static void furnish(game::DecorationSystem& decor) {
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

    GameWorld world_;
};

}  // namespace bench
