#pragma once
// The bees of a placed beehive: a few bees from the furniture sheet that circle the hive
// while a honey plant blooms and the hive stands at full opacity (not held or previewed
// in edit mode). The garden is asked only now and then; the bees move every frame.

#include "engine/core/math.h"
#include "engine/core/node_2d.h"

#include <vector>

namespace engine {
class Sprite;
class TextureCache;
}  // namespace engine

namespace game {

class Services;

class Beehive : public engine::Node2D {
  public:
    static constexpr const char* BEE_SHEET = "assets/sprites/furniture/bee_spritesheet.png";
    static constexpr int BEE_FRAMES = 8;
    static constexpr double BEE_FPS = 14.0;
    static constexpr double CHECK_EVERY = 0.5;
    static constexpr float MIN_ALPHA = 0.9f;
    static constexpr engine::Vec2 DEFAULT_CENTRE{0.0f, -30.0f};

    explicit Beehive(engine::TextureCache* textures = nullptr);

    int bee_count = 3;

    void ready() override;
    void process(double dt) override;

    // Where bee i of n flies at time t around the centre, and whether it faces back.
    static engine::Vec2 bee_offset(double t, int i, int n);
    static bool bee_mirrored(double t, int i, int n);
    static int bee_frame(double t, int i);

    bool bees_on() const { return on_; }

  private:
    engine::Vec2 swarm_centre() const;
    bool should_fly() const;
    void place_bees();

    engine::TextureCache* textures_;
    Services* services_ = nullptr;
    std::vector<engine::Sprite*> bees_;
    engine::Vec2 frame_size_;
    double t_ = 0.0;
    double since_check_ = CHECK_EVERY;
    bool on_ = false;
};

}  // namespace game
