#pragma once
// A picture on the graphics side, and the part of one that a sprite shows
// (a whole texture or one entry of an atlas page).

#include <memory>
#include <vector>

#include "engine/core/math.h"

struct SDL_Texture;

namespace engine {

class Texture {
  public:
    // Takes ownership of `texture`.
    Texture(SDL_Texture* texture, int width, int height);
    ~Texture();
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;

    SDL_Texture* sdl() const { return texture_; }
    int width() const { return width_; }
    int height() const { return height_; }
    Vec2 size() const { return {static_cast<float>(width_), static_cast<float>(height_)}; }

    // Counts changes to the pixels, so copies made from them know when they are stale.
    unsigned version() const { return version_; }
    void pixels_changed() { ++version_; }

    // Parts (texture pixels) whose every pixel is fully opaque: drawn without
    // blending, they look the same and a fill-bound GPU skips reading behind them.
    void set_opaque(Rect2 part, bool opaque);
    bool is_opaque(Rect2 part) const;

    // Per row, the columns [first, end) holding any pixel not fully clear, where
    // the canvas knows them (pictures it uploaded, its enlarged copies); empty otherwise.
    struct Ink {
        int first = 0, end = 0;
    };
    std::vector<Ink> ink;

    // The white-with-alpha copy light masks draw with; the canvas makes it when first needed.
    std::shared_ptr<Texture> silhouette;
    unsigned silhouette_version = 0;

  private:
    SDL_Texture* texture_;
    int width_;
    int height_;
    unsigned version_ = 0;
    std::vector<Rect2> opaque_;
};

struct TextureRegion {
    std::shared_ptr<Texture> texture;
    Rect2 src;  // texture pixels

    static TextureRegion whole(std::shared_ptr<Texture> texture);
    bool valid() const { return texture && src.size.x > 0.0f && src.size.y > 0.0f; }
    Vec2 size() const { return valid() ? src.size : Vec2{}; }
    // A part of this region, in the region's own pixels, cut to its bounds.
    TextureRegion sub(Rect2 part) const;
    bool operator==(const TextureRegion&) const = default;
};

}  // namespace engine
