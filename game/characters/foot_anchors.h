#pragma once
// How far a guest's art is lifted so that the guest stands on its origin: the lowest
// opaque row of an animation's first frame moves onto the origin. Each frame picture is
// scanned once; one of these is shared by every body of a run.

#include <map>
#include <string>
#include <string_view>

namespace engine {
struct SpriteAnimation;
class Image;
class TextureCache;
}  // namespace engine

namespace game {

// The vertical offset for art drawn centred on the origin: half the frame's height minus
// the bottom of its opaque area; minus half the height when nothing in it is opaque.
float feet_offset(const engine::Image& frame);

class FootAnchors {
  public:
    // The offset for the animation's first frame, kept under "set path::animation name".
    // A frame that cannot be read counts as one without opaque pixels.
    float offset(std::string_view frames_path, std::string_view animation_name,
                 const engine::SpriteAnimation& animation, engine::TextureCache& textures);

  private:
    std::map<std::string, float, std::less<>> offsets_;
};

}  // namespace game
