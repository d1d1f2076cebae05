#pragma once
// The empty glass a served lounge guest leaves where it sat, until the avatar picks it
// up: the bar art's "empty_glass.png" bottom-centred on its point, or without that
// picture a small pale tumbler with an amber trace at the bottom.

#include "engine/core/automatable.h"
#include "engine/core/node_2d.h"
#include "engine/render/texture.h"

namespace engine {
class TextureCache;
}

namespace game {

class EmptyGlass : public engine::Node2D, public engine::Automatable {
  public:
    static constexpr const char* PICTURE = "assets/sprites/bar/empty_glass.png";
    static constexpr float FALLBACK_WIDTH = 10.0f;
    static constexpr float FALLBACK_HEIGHT = 14.0f;

    // Without textures the glass is drawn.
    EmptyGlass(std::string name, engine::TextureCache* textures);

    bool has_picture() const { return picture_.valid(); }
    void draw(engine::Canvas& canvas) override;
    // Scripts click the glass a little above its point, well within a pick-up's reach.
    engine::Rect2 automation_rect() const override {
        return canvas_rect(
            {-FALLBACK_WIDTH / 2, -FALLBACK_HEIGHT, FALLBACK_WIDTH, FALLBACK_HEIGHT});
    }

  private:
    engine::TextureRegion picture_;
};

}  // namespace game
