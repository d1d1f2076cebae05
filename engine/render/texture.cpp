/*
 * Releases the SDL texture it owns, remembers which parts of it are opaque, and cuts regions out
 * of regions.
 */
#include "engine/render/texture.h"

#include <SDL.h>

namespace engine {

Texture::Texture(SDL_Texture* texture, int width, int height)
    : texture_(texture), width_(width), height_(height) {}

Texture::~Texture() {
    if (texture_) SDL_DestroyTexture(texture_);
}

void Texture::set_opaque(Rect2 part, bool opaque) {
    // Even a partial overlap drops the whole older record.
    std::erase_if(opaque_, [&part](const Rect2& r) { return r.intersects(part); });
    if (opaque) opaque_.push_back(part);
}

bool Texture::is_opaque(Rect2 part) const {
    // One record must contain the whole part; two that only cover it together don't count.
    for (const Rect2& r : opaque_)
        if (part.position.x >= r.position.x && part.position.y >= r.position.y &&
            part.end().x <= r.end().x && part.end().y <= r.end().y)
            return true;
    return false;
}

TextureRegion TextureRegion::whole(std::shared_ptr<Texture> texture) {
    if (!texture) return {};
    Rect2 src{Vec2{}, texture->size()};
    return {std::move(texture), src};
}

TextureRegion TextureRegion::sub(Rect2 part) const {
    if (!valid()) return {};
    // A 32 x 32 region at (100, 50) asked for 16 x 16 at (24, 0) yields 8 x 16 at (124, 50).
    Rect2 local = Rect2(Vec2{}, src.size).intersection(part);
    return {texture, Rect2(src.position + local.position, local.size)};
}

}  // namespace engine
