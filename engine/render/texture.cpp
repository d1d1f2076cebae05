#include "engine/render/texture.h"

#include <SDL.h>

namespace engine {

Texture::Texture(SDL_Texture* texture, int width, int height)
    : texture_(texture), width_(width), height_(height) {}

Texture::~Texture() {
    if (texture_) SDL_DestroyTexture(texture_);
}

TextureRegion TextureRegion::whole(std::shared_ptr<Texture> texture) {
    if (!texture) return {};
    Rect2 src{Vec2{}, texture->size()};
    return {std::move(texture), src};
}

TextureRegion TextureRegion::sub(Rect2 part) const {
    if (!valid()) return {};
    Rect2 local = Rect2(Vec2{}, src.size).intersection(part);
    return {texture, Rect2(src.position + local.position, local.size)};
}

}  // namespace engine
