#pragma once
// The plain colour behind a room, reaching far past the room's 1280 x 720 picture, so
// that whatever the camera shows beyond the picture continues its colour: the colour
// the scene gives, or the edge colour of the room's picture when the scene names one.

#include "engine/core/node_2d.h"

#include <optional>
#include <string>

namespace engine {
class Image;
}

namespace game {

class RoomBackdrop : public engine::Node2D {
  public:
    static constexpr engine::Vec2 ROOM_SIZE{1280.0f, 720.0f};
    static constexpr float DEFAULT_MARGIN = 3000.0f;
    // Behind everything the room draws.
    static constexpr int Z = -100;

    explicit RoomBackdrop(std::string name = "RoomBackdrop");

    float margin = DEFAULT_MARGIN;
    engine::Color color{0.0f, 0.0f, 0.0f, 1.0f};
    // The room's picture, as the scene names it, and its pixels; none by default.
    void set_source_sprite(std::string path, const engine::Image* pixels);
    const std::string& source_sprite_path() const { return source_path_; }

    // The corner colour most of the four corners share, the first on a tie (top-left,
    // top-right, bottom-left, bottom-right); none for an empty picture.
    static std::optional<engine::Color> edge_color(const engine::Image& image);
    engine::Rect2 covered() const;

    void draw(engine::Canvas& canvas) override;

  protected:
    void enter_tree() override;

  private:
    std::string source_path_;
    const engine::Image* source_ = nullptr;
};

}  // namespace game
