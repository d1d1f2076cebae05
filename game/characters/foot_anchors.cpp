#include "game/characters/foot_anchors.h"

#include "engine/render/image.h"
#include "engine/render/sprite_frames.h"
#include "engine/render/texture_cache.h"

namespace game {

float feet_offset(const engine::Image& frame) {
    const float half = frame.height() * 0.5f;
    const engine::PixelRect opaque = frame.opaque_bounds();
    if (opaque.empty()) return -half;
    return half - static_cast<float>(opaque.y + opaque.h);
}

float FootAnchors::offset(std::string_view frames_path, std::string_view animation_name,
                          const engine::SpriteAnimation& animation,
                          engine::TextureCache& textures) {
    std::string key = std::string(frames_path) + "::" + std::string(animation_name);
    if (auto it = offsets_.find(key); it != offsets_.end()) return it->second;
    const engine::Image* frame =
        animation.paths.empty() ? nullptr : textures.image(animation.paths.front());
    float offset = 0.0f;
    if (frame)
        offset = feet_offset(*frame);
    else if (!animation.frames.empty())
        offset = -animation.frames.front().size().y * 0.5f;
    offsets_.emplace(std::move(key), offset);
    return offset;
}

}  // namespace game
