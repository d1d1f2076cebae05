#pragma once
// The busy room later rooms are measured against, built from the game's own
// generated art: a full-screen floor, 40 placed pieces and 12 walking guests
// with shadows in one y-sorted room, 10 speech bubbles with text over them,
// three lamps and the evening tint. `step` moves the guests each frame.

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "bench/walking_guests.h"
#include "engine/core/node_2d.h"
#include "engine/render/animated_sprite.h"
#include "engine/render/label_2d.h"
#include "engine/render/point_light.h"
#include "engine/render/screen_tint.h"
#include "engine/render/shape_2d.h"
#include "engine/render/sprite.h"
#include "engine/render/texture_cache.h"

namespace bench {

class BusyRoom {
  public:
    static constexpr int PIECES = 40, GUESTS = 12, BUBBLES = 10, LAMPS = 3;

    BusyRoom(engine::Node& parent, engine::TextureCache& textures) {
        using namespace engine;
        auto* backdrop = parent.make_child<Sprite>("Backdrop");
        backdrop->set_texture(textures.get("assets/sprites/skins/floor_timber_natural.png"));
        backdrop->set_centered(false);

        room_ = parent.make_child<Node2D>("Room");
        room_->set_y_sort_enabled(true);
        for (int i = 0; i < PIECES; ++i) {
            const std::string path = std::string("assets/sprites/furniture/") +
                                     PIECE_FILES[i % PIECE_FILES.size()] + ".png";
            auto* piece = room_->make_child<Sprite>("Piece" + std::to_string(i));
            piece->set_texture(textures.get(path));
            if (i % 3 == 1) {
                piece->set_flip_h(true);
                piece->set_mirrored_texture(textures.get_mirrored(path));
            }
            piece->set_offset({0, -piece->get_rect().size.y * 0.5f});
            piece->set_position({80.0f + static_cast<float>((i * 151) % 1120),
                                 200.0f + static_cast<float>((i * 89) % 480)});
        }
        guests_ = std::make_unique<WalkingGuests>(*room_, textures, GUESTS, BUBBLES, Vec2{640, 430},
                                                  Vec2{440, 200});
        for (int i = 0; i < LAMPS; ++i) {
            auto* lamp = parent.make_child<PointLight>("Lamp" + std::to_string(i));
            lamp->set_texture(textures.get("scenes/tests/art/glow.png"));
            lamp->set_texture_scale(4);
            lamp->set_color(Color(1, 0.85f, 0.6f));
            lamp->set_energy(0.8f);
            lamp->set_position({220.0f + 420.0f * static_cast<float>(i), 320});
        }
        parent.make_child<ScreenTint>("Evening")->set_color(Color(0.7f, 0.62f, 0.78f));
    }

    // The guests walk a slow loop round the room.
    void step() { guests_->step(); }

  private:
    static constexpr std::array<const char*, 10> PIECE_FILES = {
        "cafe_table_oak", "cafe_chair_oak", "bookshelf_oak", "plant_terracotta",
        "counter_oak",    "sofa_rose",      "reading_lamp",  "coffee_machine_copper",
        "pastry_display", "side_table_oak"};
    engine::Node2D* room_ = nullptr;
    std::unique_ptr<WalkingGuests> guests_;
};

}  // namespace bench
