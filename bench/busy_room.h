#pragma once
// The busy room later rooms are measured against, built from the game's own
// generated art: a full-screen floor, 40 placed pieces and 12 walking guests
// with shadows in one y-sorted room, 10 speech bubbles with text over them,
// three lamps and the evening tint. `step` moves the guests each frame.

#include <array>
#include <cmath>
#include <string>
#include <vector>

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
        for (int i = 0; i < GUESTS; ++i) {
            auto* body = room_->make_child<Node2D>("Guest" + std::to_string(i));
            auto* shadow = body->make_child<Shape2D>("Shadow");
            shadow->set_kind(Shape2D::Kind::ELLIPSE);
            shadow->radii = {15, 5};
            shadow->color = Color(0.1f, 0.05f, 0.05f, 0.3f);
            auto* sprite = body->make_child<AnimatedSprite>("Sprite");
            sprite->set_sprite_frames(textures.sprite_frames(
                std::string("assets/sprites/guests/") + GUEST_NAMES[i % GUEST_NAMES.size()] + "/" +
                GUEST_NAMES[i % GUEST_NAMES.size()] + ".json"));
            sprite->set_offset({0, -24});
            sprite->play(i % 2 ? "walk-down-left" : "walk-right");
            guests_.push_back(body);
        }
        for (int i = 0; i < BUBBLES; ++i) {
            auto* bubble = guests_[i]->make_child<Node2D>("Bubble");
            bubble->set_position({-60, -112});
            bubble->set_z_index(10);
            auto* box = bubble->make_child<Shape2D>("Box");
            box->set_kind(Shape2D::Kind::ROUNDED_BOX);
            box->rect = Rect2(0, 0, 120, 44);
            box->radius = 10;
            box->color = Color(0.98f, 0.95f, 0.89f, 0.96f);
            box->border_width = 2;
            box->border_color = Color(0.29f, 0.2f, 0.15f);
            auto* text = bubble->make_child<Label2D>("Text");
            text->set_position({10, 8});
            TextStyle style;
            style.font_role = i % 3 == 2 ? "zh_body" : "body";
            style.size = 16;
            style.color = Color(0.23f, 0.16f, 0.16f);
            text->set_style(style);
            text->set_text(BUBBLE_TEXTS[i % BUBBLE_TEXTS.size()]);
        }
        for (int i = 0; i < LAMPS; ++i) {
            auto* lamp = parent.make_child<PointLight>("Lamp" + std::to_string(i));
            lamp->set_texture(textures.get("scenes/tests/art/glow.png"));
            lamp->set_texture_scale(4);
            lamp->set_color(Color(1, 0.85f, 0.6f));
            lamp->set_energy(0.8f);
            lamp->set_position({220.0f + 420.0f * static_cast<float>(i), 320});
        }
        parent.make_child<ScreenTint>("Evening")->set_color(Color(0.7f, 0.62f, 0.78f));
        step();
    }

    // The guests walk a slow loop round the room.
    void step() {
        ++frame_;
        for (size_t i = 0; i < guests_.size(); ++i) {
            const float t = static_cast<float>(frame_) * 0.01f + static_cast<float>(i) * 0.52f;
            guests_[i]->set_position(
                {640.0f + 440.0f * std::cos(t), 430.0f + 200.0f * std::sin(t * 1.3f)});
        }
    }

  private:
    static constexpr std::array<const char*, 10> PIECE_FILES = {
        "cafe_table_oak", "cafe_chair_oak", "bookshelf_oak", "plant_terracotta",
        "counter_oak",    "sofa_rose",      "reading_lamp",  "coffee_machine_copper",
        "pastry_display", "side_table_oak"};
    static constexpr std::array<const char*, 6> GUEST_NAMES = {"bram",  "briar", "clover",
                                                               "hazel", "maple", "juniper"};
    static constexpr std::array<const char*, 5> BUBBLE_TEXTS = {
        "A pot of tea?", "Lovely day!", "蜂蜜拿铁", "Two scones", "Hmm... cocoa"};

    engine::Node2D* room_ = nullptr;
    std::vector<engine::Node2D*> guests_;
    long frame_ = 0;
};

}  // namespace bench
