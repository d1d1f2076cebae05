#pragma once
// An animation set: named animations, each a list of frame pictures played at
// a speed (frames per second), looping or stopping on the last frame.
//
// File form: {"animations": {"walk_down": {"frames": ["assets/a.png", ...],
// "speed": 8, "loop": true}, ...}}

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/texture.h"

namespace engine {

class TextureCache;

struct SpriteAnimation {
    std::vector<TextureRegion> frames;
    std::vector<TextureRegion> mirrored;  // the same frames mirrored left to right
    // Each frame's content path, for reading its pixels.
    std::vector<std::string> paths;
    float speed = 5.0f;
    bool loop = true;
};

class SpriteFrames {
  public:
    // Animations without any readable frame are left out (and logged).
    static SpriteFrames parse(std::string_view json_text, TextureCache& textures,
                              std::string_view source = "animation set");

    bool has_animation(std::string_view name) const { return animation(name) != nullptr; }
    // Null when there is no such animation.
    const SpriteAnimation* animation(std::string_view name) const;
    std::vector<std::string> animation_names() const;
    void add_animation(std::string name, SpriteAnimation animation);
    bool empty() const { return animations_.empty(); }

  private:
    std::map<std::string, SpriteAnimation, std::less<>> animations_;
};

}  // namespace engine
