#pragma once
// The logical canvas as the app makes it, for a bench: a render target on the software
// renderer over a surface, or on an accelerated renderer in a window, with the game's
// fonts and a texture cache over the shipped content.

#include <SDL.h>

#include <memory>

#include "engine/io/content.h"
#include "engine/render/canvas.h"
#include "engine/render/texture_cache.h"
#include "engine/text/text_engine.h"

namespace bench {

class BenchCanvas {
  public:
    enum class Output { SOFTWARE, ACCELERATED };

    BenchCanvas(int w, int h, Output output, const char* title = "bench")
        : content_(engine::Content::find_root({})) {
        if (output == Output::SOFTWARE) {
            surface_ = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
            renderer_ = surface_ ? SDL_CreateSoftwareRenderer(surface_) : nullptr;
        } else {
            window_ = SDL_CreateWindow(title, SDL_WINDOWPOS_UNDEFINED, SDL_WINDOWPOS_UNDEFINED, w,
                                       h, SDL_WINDOW_OPENGL);
            renderer_ =
                window_ ? SDL_CreateRenderer(window_, -1,
                                             SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE)
                        : nullptr;
        }
        if (!renderer_) return;
        target_ =
            SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, w, h);
        // As the app's screen shows its canvas: copied over the output, not blended.
        SDL_SetTextureBlendMode(target_, SDL_BLENDMODE_NONE);
        canvas_ = std::make_unique<engine::Canvas>(renderer_, target_);
        text_ = engine::TextEngine::from_content(content_.root());
        canvas_->set_text_backend(text_.get());
        textures_ = std::make_unique<engine::TextureCache>(*canvas_, content_);
    }
    // Whatever holds pictures (the scene trees) must be gone before this.
    ~BenchCanvas() {
        textures_.reset();
        if (text_) text_->release_textures();
        canvas_.reset();
        if (target_) SDL_DestroyTexture(target_);
        if (renderer_) SDL_DestroyRenderer(renderer_);
        if (window_) SDL_DestroyWindow(window_);
        if (surface_) SDL_FreeSurface(surface_);
    }
    BenchCanvas(const BenchCanvas&) = delete;
    BenchCanvas& operator=(const BenchCanvas&) = delete;

    bool ready() const { return canvas_ != nullptr; }
    const engine::Content& content() const { return content_; }
    engine::Canvas& canvas() { return *canvas_; }
    engine::TextEngine& text() { return *text_; }
    engine::TextureCache& textures() { return *textures_; }
    SDL_Renderer* renderer() const { return renderer_; }
    SDL_Texture* target() const { return target_; }

    // The canvas shown on the renderer's output, as the app shows each frame;
    // presenting waits for an accelerated renderer to finish the frame.
    void show() {
        canvas_->flush();
        SDL_SetRenderTarget(renderer_, nullptr);
        SDL_RenderCopy(renderer_, target_, nullptr, nullptr);
        SDL_RenderPresent(renderer_);
        SDL_SetRenderTarget(renderer_, target_);
    }

  private:
    engine::Content content_;
    SDL_Surface* surface_ = nullptr;
    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    SDL_Texture* target_ = nullptr;
    std::unique_ptr<engine::Canvas> canvas_;
    std::unique_ptr<engine::TextEngine> text_;
    std::unique_ptr<engine::TextureCache> textures_;
};

}  // namespace bench
