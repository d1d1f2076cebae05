#pragma once
// Guests of the game's own art walking a slow loop round a room's floor, each with its
// soft shadow and the first ones with a speech bubble over them: the crowd the busy
// frames are measured with (the real guest bodies stand in later).

#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "engine/core/node_2d.h"
#include "engine/render/animated_sprite.h"
#include "engine/render/label_2d.h"
#include "engine/render/shape_2d.h"
#include "engine/render/texture_cache.h"

namespace bench {

class WalkingGuests {
  public:
    // Into the room's depth-sorted layer; `bubbles` of them talk. They walk round an
    // ellipse of those radii about the centre.
    WalkingGuests(engine::Node& layer, engine::TextureCache& textures, int count, int bubbles,
                  engine::Vec2 centre, engine::Vec2 radii)
        : centre_(centre), radii_(radii) {
        using namespace engine;
        for (int i = 0; i < count; ++i) {
            auto* body = layer.make_child<Node2D>("Guest" + std::to_string(i));
            auto* shadow = body->make_child<Shape2D>("Shadow");
            shadow->set_kind(Shape2D::Kind::ELLIPSE);
            shadow->radii = {15, 5};
            shadow->color = Color(0.1f, 0.05f, 0.05f, 0.3f);
            const std::string guest = GUEST_NAMES[i % GUEST_NAMES.size()];
            auto* sprite = body->make_child<AnimatedSprite>("Sprite");
            sprite->set_sprite_frames(
                textures.sprite_frames("assets/sprites/guests/" + guest + "/" + guest + ".json"));
            sprite->set_offset({0, -24});
            sprite->play(i % 2 ? "walk-down-left" : "walk-right");
            if (i < bubbles) add_bubble(*body, i);
            guests_.push_back(body);
        }
        step();
    }

    void step() {
        ++frame_;
        for (size_t i = 0; i < guests_.size(); ++i) {
            const float t = static_cast<float>(frame_) * 0.01f + static_cast<float>(i) * 0.52f;
            guests_[i]->set_position(
                {centre_.x + radii_.x * std::cos(t), centre_.y + radii_.y * std::sin(t * 1.3f)});
        }
    }

  private:
    static void add_bubble(engine::Node2D& body, int i) {
        using namespace engine;
        auto* bubble = body.make_child<Node2D>("Bubble");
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

    static constexpr std::array<const char*, 6> GUEST_NAMES = {"bram",  "briar", "clover",
                                                               "hazel", "maple", "juniper"};
    static constexpr std::array<const char*, 5> BUBBLE_TEXTS = {
        "A pot of tea?", "Lovely day!", "蜂蜜拿铁", "Two scones", "Hmm... cocoa"};

    engine::Vec2 centre_, radii_;
    std::vector<engine::Node2D*> guests_;
    long frame_ = 0;
};

}  // namespace bench
