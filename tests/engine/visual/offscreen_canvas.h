#pragma once
// The logical canvas as the app makes it, without a window: a render target on
// a software renderer, with the game's fonts and a texture cache over the
// content folder. Pixels come back byte-identical on every machine.

#include <SDL.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <ostream>

#include "engine/io/content.h"
#include "engine/render/canvas.h"
#include "engine/render/texture_cache.h"
#include "engine/text/text_engine.h"

namespace engine::test {

inline std::filesystem::path env_path(const char* name) {
    const char* v = std::getenv(name);
    return v ? v : ".";
}

// One picture a gallery writes for people to look at: its file, the canvas
// size and whether the texts are in Chinese.
struct Shot {
    const char* file;
    int w, h;
    bool zh;
};

inline void PrintTo(const Shot& shot, std::ostream* os) {
    *os << shot.file;
}

class OffscreenCanvas {
  public:
    OffscreenCanvas(int width, int height) : content_(env_path("BW_CONTENT_DIR")) {
        SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
        surface_ = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
        renderer_ = SDL_CreateSoftwareRenderer(surface_);
        target_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET,
                                    width, height);
        canvas_ = std::make_unique<Canvas>(renderer_, target_);
        text_ = TextEngine::from_content(content_.root());
        canvas_->set_text_backend(text_.get());
        textures_ = std::make_unique<TextureCache>(*canvas_, content_);
    }
    // Whatever holds pictures (the scene tree) must be gone before this.
    ~OffscreenCanvas() {
        textures_.reset();
        text_->release_textures();
        canvas_.reset();
        SDL_DestroyTexture(target_);
        SDL_DestroyRenderer(renderer_);
        SDL_FreeSurface(surface_);
    }
    OffscreenCanvas(const OffscreenCanvas&) = delete;
    OffscreenCanvas& operator=(const OffscreenCanvas&) = delete;

    const Content& content() const { return content_; }
    Canvas& canvas() { return *canvas_; }
    TextEngine& text() { return *text_; }
    TextureCache& textures() { return *textures_; }

  private:
    Content content_;
    SDL_Surface* surface_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    SDL_Texture* target_ = nullptr;
    std::unique_ptr<Canvas> canvas_;
    std::unique_ptr<TextEngine> text_;
    std::unique_ptr<TextureCache> textures_;
};

}  // namespace engine::test
