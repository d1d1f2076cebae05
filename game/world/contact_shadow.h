#pragma once
// The soft shadow under a piece or a character: four copies of an outline, each larger
// and fainter than the last, so it fades toward its rim. It darkens and leans away from
// the point lights near it, re-targeting now and then and easing in between. It draws
// under everything that stands in the room.

#include "engine/core/node_2d.h"
#include "engine/render/texture.h"

#include <memory>
#include <optional>
#include <vector>

namespace engine {
class Image;
}

namespace game {

class SharedShadows;

class ContactShadow : public engine::Node2D {
  public:
    static constexpr const char* NAME = "ContactShadow";
    static constexpr double RETARGET_INTERVAL = 0.4;
    static constexpr double RETARGET_SPREAD = 0.2;
    static constexpr float ALPHA_MIN = 0.6f;
    static constexpr float ALPHA_MAX = 1.35f;
    static constexpr float MAX_LEAN = 6.0f;
    static constexpr float LEAN_PER_PUSH = 8.0f;
    static constexpr float EASE_RATE = 3.0f;
    static constexpr int Z = -1;
    static constexpr engine::Color COLOR{0.09f, 0.06f, 0.04f};
    struct Ring {
        float scale;
        float opacity;
    };
    // Outermost first.
    static constexpr Ring RINGS[] = {
        {1.26f, 0.035f}, {1.17f, 0.05f}, {1.08f, 0.065f}, {1.0f, 0.09f}};

    // The outline in this node's own space, and what the world's shadows share; without
    // it the shadow leans from nothing and draws its rings one by one.
    ContactShadow(std::vector<engine::Vec2> outline, std::shared_ptr<SharedShadows> shared);

    const std::vector<engine::Vec2>& outline() const { return outline_; }
    engine::Vec2 centroid() const { return centroid_; }
    float opacity() const { return opacity_; }
    float target_opacity() const { return target_opacity_; }
    engine::Vec2 target_lean() const { return target_lean_; }

    // Sums the near lights into a darker, leaning target, from this shadow's place.
    void retarget();

    // The four rings as one picture at the darkest opacity (ALPHA_MAX), its top-left
    // corner at `corner` in the outline's space: a shadow draws it faded to its own
    // opacity, far cheaper than four smoothed polygons a frame. None for an outline that
    // is not convex round its centroid; such a shadow draws its rings.
    static std::optional<engine::Image> ring_picture(const std::vector<engine::Vec2>& outline,
                                                     engine::Vec2 centroid, engine::Vec2* corner);
    static constexpr int PICTURE_SAMPLES = 4;  // a side, per pixel

    void process(double dt) override;
    void draw(engine::Canvas& canvas) override;

  protected:
    void enter_tree() override;

  private:
    void draw_rings(engine::Canvas& canvas) const;

    std::vector<engine::Vec2> outline_;
    engine::Vec2 centroid_;
    std::shared_ptr<SharedShadows> shared_;
    engine::Vec2 base_;
    float opacity_ = 1.0f;
    float target_opacity_ = 1.0f;
    engine::Vec2 target_lean_;  // world pixels
    double wait_ = -1.0;        // below 0 until the first wait is drawn
    // The rings' picture, found on the first draw.
    bool picture_sought_ = false;
    engine::TextureRegion picture_;
    engine::Vec2 picture_corner_;
};

}  // namespace game
